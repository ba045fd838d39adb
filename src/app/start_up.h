// What main() does around the window: start-up work begun before Qt is, and the application set up as a
// desktop knows it (its names, Qt's own texts in Japanese, the faces and the look, with a word on each font
// package whose face the window would lack).
#pragma once

#include "render/faces.h"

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
// Loads Qt's own Japanese texts (qtbase_ja.qm from `directory`, Qt's translations folder in the program), so
// that its standard buttons read はい(Y) and いいえ(N) like the rest of the window, whatever the user's
// locale. Without the file Qt's built-in English stays, with one warning.
void installQtTranslation(QCoreApplication &app, const QString &directory);
// The application's names, Qt's Japanese, the faces chosen from the families `listFamilies` finds installed
// (one warning for each missing font package), and the look every window shares.
void configureApplication(QApplication &app, const std::function<QStringList()> &listFamilies = installedFamilies);

} // namespace kazetori
