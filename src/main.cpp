/*
 * Starts the program: configures the application, builds the main window over a Qt platform
 * object, centres and shows it, then runs Qt's event loop.
 */
#include "shell/application.h"
#include "shell/main_window.h"
#include "shell/platform.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    kazetori::configureApplication(app);

    kazetori::QtPlatform platform;
    kazetori::MainWindow window(platform);
    window.centreOnScreen();
    window.show();
    return QApplication::exec();
}
