/*
 * Chooses the window's palette by relative luminance: a dark desktop palette is swapped for a
 * light grey one that keeps the desktop's highlight colours, and then the active and inactive
 * highlights are shaded until their text stands 4.5:1 apart. contrastRatio uses the same luminance
 * measure.
 */
#include "gui/window_palette.h"

#include <QColor>
#include <algorithm>
#include <cmath>

namespace kazetori {

namespace {

qreal relativeLuminance(const QColor &colour)
{
    const auto linear
        = [](qreal channel) { return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4); };
    const QColor rgb = colour.toRgb();
    return 0.2126 * linear(rgb.redF()) + 0.7152 * linear(rgb.greenF()) + 0.0722 * linear(rgb.blueF());
}

bool isDark(const QPalette &palette)
{
    // Dark when either buttons or windows are less luminous than their text, that is, light text
    // on a dark ground.
    return relativeLuminance(palette.color(QPalette::Button)) < relativeLuminance(palette.color(QPalette::ButtonText))
        || relativeLuminance(palette.color(QPalette::Window)) < relativeLuminance(palette.color(QPalette::WindowText));
}

} // namespace

QPalette windowPalette(const QPalette &desktop)
{
    QPalette palette = desktop;
    if (isDark(desktop)) {
        palette = QPalette(QColor(240, 240, 240));
        for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
            palette.setColor(group, QPalette::Highlight, desktop.color(group, QPalette::Highlight));
            palette.setColor(group, QPalette::HighlightedText, desktop.color(group, QPalette::HighlightedText));
        }
    }
    // A selected menu item reads as well as any other text: Fusion's own white on its blue is 3.7:1.
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        const QColor text = palette.color(group, QPalette::HighlightedText);
        QColor highlight = palette.color(group, QPalette::Highlight);
        const bool darken = relativeLuminance(text) >= relativeLuminance(highlight);
        // Each step scales the highlight by 1.25, at most 16 times, and stops as soon as the ratio
        // reaches 4.5; after 16 steps the highlight keeps whatever ratio it has reached.
        for (int shade = 0; shade < 16 && contrastRatio(text, highlight) < 4.5; ++shade)
            highlight = darken ? highlight.darker(125) : highlight.lighter(125);
        if (highlight != palette.color(group, QPalette::Highlight))
            palette.setColor(group, QPalette::Highlight, highlight);
    }
    return palette;
}

qreal contrastRatio(const QColor &a, const QColor &b)
{
    const qreal la = relativeLuminance(a);
    const qreal lb = relativeLuminance(b);
    // White on black gives (1 + 0.05) / (0 + 0.05) = 21; two equal colours give 1.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

} // namespace kazetori
