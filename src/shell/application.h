// Application-wide set-up shared by main() and the tests: the program's name, the desktop entry it belongs to,
// its icon and default font, and the installed faces that stand in for the faces the window names.
#pragma once

#include "faces/faces.h"

#include <QFont>

class QApplication;

namespace kazetori {

// Maps each named face onto its stand-ins, which are used where the face itself is not installed.
void registerFontSubstitutes();
// A named face for the window's texts.
QFont windowFont(Face face);
void configureApplication(QApplication &app);

} // namespace kazetori
