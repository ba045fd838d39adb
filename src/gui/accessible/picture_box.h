// A picture box: a container with the platform's sunken 3-D border, two pixels each side, whose client area
// lies inside. Its pictures fill the client area, so when it has the keyboard focus it shows it on its border.
// To assistive technology it is a picture (a mark box) or a pane (the result area), not a window frame.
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

protected:
    void paintEvent(QPaintEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    QAccessible::Role m_role;
};

} // namespace kazetori
