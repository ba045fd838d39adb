// A boat button as a screen reader knows it: a button that is checked while its boat is its row's choice, as
// the mark box above it shows, without turning into a toggle button to the eye or the mouse.
#pragma once

class QPushButton;

namespace kazetori {

// The button reports a checked state from now on, unchecked at first.
void makeChoiceButton(QPushButton *button);
// Whether the button's boat is its row's choice; assistive technology is told when this changes.
void setChosen(QPushButton *button, bool chosen);

} // namespace kazetori
