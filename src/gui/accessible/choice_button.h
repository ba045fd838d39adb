// A boat button as a screen reader knows it: one of its column's six radio buttons, checked while its boat is
// the column's choice, as the mark box above it shows; to the eye and the mouse it stays a push button.
#pragma once

class QPushButton;

namespace kazetori {

// The button reports a checked state from now on, unchecked at first.
void makeChoiceButton(QPushButton *button);
// Whether the button's boat is its row's choice; assistive technology is told when this changes.
void setChosen(QPushButton *button, bool chosen);

} // namespace kazetori
