// A boat button as a screen reader knows it: one of its column's six radio buttons, checked while its boat is
// the column's choice, as the mark box above it shows; to the eye and the mouse it stays a push button.
#pragma once

#include "gui/push_button.h"

namespace kazetori {

class ChoiceButton : public PushButton
{
    Q_OBJECT
public:
    // Not chosen at first.
    explicit ChoiceButton(const QString &text, QWidget *parent = nullptr);

    bool isChosen() const { return m_chosen; }
    // Whether the button's boat is its row's choice; assistive technology is told when this changes.
    void setChosen(bool chosen);

private:
    bool m_chosen = false;
};

} // namespace kazetori
