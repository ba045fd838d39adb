// An image control: a fixed-size picture at its place in a picture box, shown or hidden by the handlers. The
// picture is drawn by a function in logical pixels on every paint, which keeps it sharp at any scale. Several
// lie stacked in one box; to a screen reader only the one on top is showing, as to the eye.
#pragma once

#include <QWidget>
#include <functional>

namespace kazetori {

class ImageControl : public QWidget
{
    Q_OBJECT
public:
    using Painter = std::function<void(QPainter &)>;

    explicit ImageControl(QWidget *parent = nullptr);

    void setPainter(Painter painter);
    // Whether a visible sibling above it in the stacking order hides it completely.
    bool isCovered() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Painter m_painter;
};

} // namespace kazetori
