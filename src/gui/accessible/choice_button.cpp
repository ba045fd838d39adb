#include "gui/accessible/choice_button.h"

#include <QAccessibleWidget>
#include <QPushButton>

namespace kazetori {

namespace {

// On the button itself, so that its accessible interface, made and dropped by Qt as it likes, reads it there.
constexpr char chosenProperty[] = "kazetoriChosen";

class ChoiceButtonAccessible : public QAccessibleWidget
{
public:
    // A radio button to assistive technology: one of a column's six is its choice, and screen readers say
    // which (Orca says nothing of a checked push button).
    explicit ChoiceButtonAccessible(QPushButton *button) : QAccessibleWidget(button, QAccessible::RadioButton) { }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.checkable = true;
        state.checked = widget()->property(chosenProperty).toBool();
        return state;
    }

    // Still pressed like any button, by the screen reader's own command too.
    QStringList actionNames() const override { return QStringList{pressAction()} + QAccessibleWidget::actionNames(); }
    void doAction(const QString &actionName) override
    {
        if (actionName == pressAction() && widget()->isEnabled())
            static_cast<QPushButton *>(widget())->click();
        else
            QAccessibleWidget::doAction(actionName);
    }
};

} // namespace

void makeChoiceButton(QPushButton *button)
{
    static const bool installed = [] {
        QAccessible::installFactory([](const QString &className, QObject *object) -> QAccessibleInterface * {
            // Asked first with the most derived class's name: the program's buttons are QPushButtons to Qt.
            if (className == QLatin1String("QPushButton") && object->property(chosenProperty).isValid())
                return new ChoiceButtonAccessible(static_cast<QPushButton *>(object));
            return nullptr;
        });
        return true;
    }();
    Q_UNUSED(installed)
    button->setProperty(chosenProperty, false);
}

void setChosen(QPushButton *button, bool chosen)
{
    if (button->property(chosenProperty).toBool() == chosen)
        return;
    button->setProperty(chosenProperty, chosen);
    QAccessible::State changed;
    changed.checked = true;
    QAccessibleStateChangeEvent event(button, changed);
    QAccessible::updateAccessibility(&event);
}

} // namespace kazetori
