// A picture box: a container with the platform's sunken 3-D border, two pixels each side, whose client area
// lies inside. It takes the keyboard focus, which the focus ring (gui/focus_ring.h) shows over its border and
// the pictures that fill it. To assistive technology it is a picture (a mark box) or a pane (the result
// area), not a window frame.
#pragma once

#include <QAccessible>
#include <QFrame>

namespace kazetori {

class PictureBox : public QFrame
{
    Q_OBJECT
public:
    PictureBox(QAccessible::Role role, QWidget *parent = nullptr);

    QAccessible::Role accessibleRole() const { return m_role; }

private:
    QAccessible::Role m_role;
};

} // namespace kazetori
