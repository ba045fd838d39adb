/*
 * Return or keypad Enter, pressed with no other modifier and not auto-repeated, clicks the button
 * once; every other key press goes to QPushButton.
 */
#include "gui/push_button.h"

#include <QKeyEvent>

namespace kazetori {

void PushButton::keyPressEvent(QKeyEvent *event)
{
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && !event->isAutoRepeat()
        && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        click();
        return;
    }
    QPushButton::keyPressEvent(event);
}

} // namespace kazetori
