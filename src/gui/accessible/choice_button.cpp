#include "gui/accessible/choice_button.h"

#include "gui/accessible/accessible_factory.h"

#include <QAccessibleWidget>

namespace kazetori {

namespace {

class ChoiceButtonAccessible : public QAccessibleWidget
{
public:
    // A radio button to assistive technology: one of a column's six is its choice, and screen readers say
    // which (Orca says nothing of a checked push button).
    explicit ChoiceButtonAccessible(ChoiceButton *button) : QAccessibleWidget(button, QAccessible::RadioButton) { }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.checkable = true;
        state.checked = static_cast<const ChoiceButton *>(widget())->isChosen();
        return state;
    }

    // Still pressed like any button, by the screen reader's own command too.
    QStringList actionNames() const override { return QStringList{pressAction()} + QAccessibleWidget::actionNames(); }
    void doAction(const QString &actionName) override
    {
        if (actionName == pressAction() && widget()->isEnabled())
            static_cast<ChoiceButton *>(widget())->click();
        else
            QAccessibleWidget::doAction(actionName);
    }
};

} // namespace

ChoiceButton::ChoiceButton(const QString &text, QWidget *parent) : PushButton(text, parent)
{
    installAccessibleInterface<ChoiceButton, ChoiceButtonAccessible>();
}

void ChoiceButton::setChosen(bool chosen)
{
    if (m_chosen == chosen)
        return;
    m_chosen = chosen;
    QAccessible::State changed;
    changed.checked = true;
    QAccessibleStateChangeEvent event(this, changed);
    QAccessible::updateAccessibility(&event);
}

} // namespace kazetori
