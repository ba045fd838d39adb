// Application-wide set-up shared by main() and the tests: the program's name, the desktop entry it belongs to,
// its icon and default font, Qt's own texts in Japanese, and the installed faces that stand in for the faces
// the window names.
#pragma once

#include "faces/faces.h"

#include <QFont>
#include <QString>
#include <QStringList>
#include <functional>

class QApplication;
class QCoreApplication;

namespace kazetori {

// Starts, on a thread of its own, start-up work that needs no Qt: fontconfig reads its configuration and
// font caches, and ICU loads the era calendar. Called first thing in main(), it runs while QApplication
// connects to the display; configureApplication() waits for it before the first font is looked up.
void prepareStartUp();
// Chooses, from the installed families as installedFamilies() lists them, the family that draws each
// named face (faces.h), and maps each face onto its stand-ins for the texts that name the face itself.
void registerFontSubstitutes(const QStringList &installedFamilies);
// One line for each package whose face would stand in for a face of the window that is not installed either:
// without it that face's texts fall back to whatever fontconfig finds, boxes at worst.
QStringList missingFontWarnings(const std::function<bool(const QString &family)> &isInstalled);
// Loads Qt's own Japanese texts (qtbase_ja.qm from `directory`, Qt's translations folder in the program), so
// that its standard buttons read はい(Y) and いいえ(N) like the rest of the window, whatever the user's
// locale. Without the file Qt's built-in English stays, with one warning.
void installQtTranslation(QCoreApplication &app, const QString &directory);
// A named face for the window's texts, in the family chosen to draw it.
QFont windowFont(Face face);
void configureApplication(QApplication &app);

} // namespace kazetori
