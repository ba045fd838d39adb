// The keyboard focus as every control of the program shows it: a ring along the control's edge, a dark band two
// device-independent pixels wide with a light line inside it, laid over the control so that nothing moves or
// changes size. The dark band stands at least 3:1 against the ground around the control and against the light
// line, so it shows whatever the control itself has at its edge: a white boat face, a black or red mark.
// Like the style's own focus marks it appears once the keyboard has moved the focus in a window, and in a box
// opened from such a window.
#pragma once

#include <QColor>
#include <QProxyStyle>

class QApplication;
class QPalette;

namespace kazetori {

// The desktop's style with the focus ring in place of its own focus marks. It lays the ring out for the one
// QFocusFrame that follows the focus: over the control, on top of whatever the control holds.
class FocusRingStyle : public QProxyStyle
{
    Q_OBJECT
public:
    // Takes ownership of `base`, which may be the application's current style.
    explicit FocusRingStyle(QStyle *base);

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
        const QWidget *widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
        const QWidget *widget = nullptr) const override;
    int pixelMetric(
        PixelMetric metric, const QStyleOption *option = nullptr, const QWidget *widget = nullptr) const override;
    int styleHint(StyleHint hint, const QStyleOption *option = nullptr, const QWidget *widget = nullptr,
        QStyleHintReturn *returnData = nullptr) const override;
};

// The colour of the ring's dark band beside `ground`: the palette's highlight, darkened until it stands at least
// 3:1 against the ground and against the ring's light line.
QColor focusRingColour(const QPalette &palette, const QColor &ground);

// Has a ring follow the keyboard focus from then on, in the application's style, which must be a FocusRingStyle.
// Called once the application exists, before the first window is built; calling it again changes nothing.
void showFocusRings(QApplication &app);

} // namespace kazetori
