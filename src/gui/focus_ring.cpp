#include "gui/focus_ring.h"

#include "gui/window_palette.h"

#include <QApplication>
#include <QFocusFrame>
#include <QPainter>
#include <QPointer>
#include <QRegion>
#include <QStyleOption>

namespace kazetori {

namespace {

// In device-independent pixels: the dark band, then the light line inside it.
constexpr int bandWidth = 2;
constexpr int lineWidth = 1;

QRegion frameBetween(const QRect &rect, int outerInset, int innerInset)
{
    return QRegion(rect.adjusted(outerInset, outerInset, -outerInset, -outerInset))
        .subtracted(QRegion(rect.adjusted(innerInset, innerInset, -innerInset, -innerInset)));
}

QColor lineColour(const QPalette &palette)
{
    return palette.color(QPalette::Base);
}

// The colour the eye sees around a control: that of the nearest container that paints its ground.
QColor groundAround(const QWidget *control)
{
    for (const QWidget *w = control->parentWidget(); w; w = w->parentWidget()) {
        if (w->autoFillBackground() || w->isWindow())
            return w->palette().color(w->backgroundRole());
    }
    return control->palette().color(QPalette::Window);
}

void paintFocusRing(QPainter &painter, const QRect &rect, const QColor &band, const QColor &line)
{
    painter.save();
    // Whole pixels without antialiasing, so both bands keep their width and sharp edges at any scale.
    painter.setRenderHint(QPainter::Antialiasing, false);
    for (const QRect &part : frameBetween(rect, 0, bandWidth))
        painter.fillRect(part, band);
    for (const QRect &part : frameBetween(rect, bandWidth, bandWidth + lineWidth))
        painter.fillRect(part, line);
    painter.restore();
}

// Whether the keyboard has moved the focus in the widget's window, or in the window a box of it was opened from.
bool keyboardMovesFocus(const QWidget *widget)
{
    for (const QWidget *window = widget->window(); window;
         window = window->parentWidget() ? window->parentWidget()->window() : nullptr) {
        if (window->testAttribute(Qt::WA_KeyboardFocusChange))
            return true;
    }
    return false;
}

// Moves the one ring of the application onto each control that takes the focus from the keyboard.
class FocusRingFollower : public QObject
{
public:
    explicit FocusRingFollower(QApplication &app) : QObject(&app)
    {
        connect(&app, &QApplication::focusChanged, this, &FocusRingFollower::follow);
    }

private:
    void follow(QWidget *, QWidget *now)
    {
        if (!now || now->isWindow() || !keyboardMovesFocus(now)) {
            if (m_ring)
                m_ring->setWidget(nullptr);
            return;
        }
        // The ring moves into the window of the control it marks; a box destroyed with it there takes it along.
        if (!m_ring)
            m_ring = new QFocusFrame(now->window());
        m_ring->setWidget(now);
    }

    QPointer<QFocusFrame> m_ring;
};

} // namespace

FocusRingStyle::FocusRingStyle(QStyle *base) : QProxyStyle(base) { }

void FocusRingStyle::drawPrimitive(
    PrimitiveElement element, const QStyleOption *option, QPainter *painter, const QWidget *widget) const
{
    // The ring takes the place of the style's own faint mark.
    if (element == PE_FrameFocusRect)
        return;
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

void FocusRingStyle::drawControl(
    ControlElement element, const QStyleOption *option, QPainter *painter, const QWidget *widget) const
{
    if (element != CE_FocusFrame) {
        QProxyStyle::drawControl(element, option, painter, widget);
        return;
    }
    const auto *frame = qobject_cast<const QFocusFrame *>(widget);
    if (!frame || !frame->widget())
        return;
    const QColor ground = groundAround(frame->widget());
    paintFocusRing(*painter, option->rect, focusRingColour(option->palette, ground), lineColour(option->palette));
}

int FocusRingStyle::pixelMetric(PixelMetric metric, const QStyleOption *option, const QWidget *widget) const
{
    // Over the control itself: a ring outside it would overlap its neighbours, some of which touch it.
    if (metric == PM_FocusFrameHMargin || metric == PM_FocusFrameVMargin)
        return 0;
    return QProxyStyle::pixelMetric(metric, option, widget);
}

int FocusRingStyle::styleHint(
    StyleHint hint, const QStyleOption *option, const QWidget *widget, QStyleHintReturn *returnData) const
{
    switch (hint) {
    case SH_FocusFrame_AboveWidget:
        // Above the control and whatever it holds: a mark box's pictures fill it to its border.
        return true;
    case SH_FocusFrame_Mask:
        // The ring alone, so the frame covers nothing else and repaints only itself.
        if (auto *mask = qstyleoption_cast<QStyleHintReturnMask *>(returnData); mask && option) {
            mask->region = frameBetween(option->rect, 0, bandWidth + lineWidth);
            return true;
        }
        return false;
    default:
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
}

QColor focusRingColour(const QPalette &palette, const QColor &ground)
{
    const QColor line = lineColour(palette);
    QColor band = palette.color(QPalette::Highlight);
    // The desktop's accent where it stands out enough, else a darker shade of it. The window's palette is always
    // a light one, so darkening ends well within the limit; black would stand 3:1 against any light ground.
    for (int shade = 0; shade < 16 && (contrastRatio(band, ground) < 3.0 || contrastRatio(band, line) < 3.0); ++shade)
        band = band.darker(125);
    return band;
}

void showFocusRings(QApplication &app)
{
    Q_ASSERT(qobject_cast<FocusRingStyle *>(QApplication::style()));
    const QString follower = QStringLiteral("focusRingFollower");
    if (!app.findChild<QObject *>(follower, Qt::FindDirectChildrenOnly))
        (new FocusRingFollower(app))->setObjectName(follower);
}

} // namespace kazetori
