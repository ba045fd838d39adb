#include "app/environment.h"
#include "app/start_up.h"
#include "core/command_line.h"
#include "core/messages.h"
#include "gui/main_window.h"
#include "gui/platform.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    // The messages' language, from the locale, before anything is printed.
    kazetori::chooseMessageLanguage();
    if (const auto status = kazetori::answerCommandLine(argc, argv))
        return *status;
    if (const auto status = kazetori::prepareEnvironment())
        return *status;
    kazetori::prepareStartUp();

    // Qt gets the program's name alone, which X11 takes as the window's instance name, and none of the
    // arguments: its own options would let a command line restyle the window or make it read a style sheet.
    char fallbackName[] = "kazetori";
    char *qtArgv[] = {argc > 0 ? argv[0] : fallbackName, nullptr};
    int qtArgc = 1;
    QApplication app(qtArgc, qtArgv);
    kazetori::configureApplication(app);

    kazetori::QtPlatform platform;
    kazetori::MainWindow window(platform);
    window.centreOnScreen();
    window.show();
    return QApplication::exec();
}
