// Application-wide set-up shared by main() and the tests: the program's name, the desktop entry it belongs to,
// its icon and default font, and the installed faces that stand in for the faces the window names.
#pragma once

#include <QFont>
#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

class QApplication;

namespace kazetori {

// The faces the window names, each with the Debian-packaged faces that stand in for it, best first.
const std::vector<std::pair<QString, QStringList>> &fontSubstitutes();
// Maps each named face onto its stand-ins, which are used where the face itself is not installed.
void registerFontSubstitutes();
// A named face for the window's texts.
QFont windowFont(const QString &face);
void configureApplication(QApplication &app);

} // namespace kazetori
