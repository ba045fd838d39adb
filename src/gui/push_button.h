// The window's push buttons: pressed by Return and keypad Enter as by Space, as on the desktop the window's design
// comes from.
#pragma once

#include <QPushButton>

namespace kazetori {

class PushButton : public QPushButton
{
public:
    using QPushButton::QPushButton;

protected:
    void keyPressEvent(QKeyEvent *event) override;
};

} // namespace kazetori
