#include "app/start_up.h"

#include "core/era_date.h"
#include "core/messages.h"
#include "core/program.h"
#include "gui/accessible/application_accessible.h"
#include "gui/look.h"
#ifdef Q_OS_WIN
#include "render/windows/bundled_faces.h"
#endif

#include <QApplication>
#include <QDate>
#include <QFont>
#include <QLibraryInfo>
#include <QSet>
#include <QTranslator>
#include <thread>
#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace kazetori {

namespace {
std::jthread &preparation()
{
    static std::jthread thread;
    return thread;
}
} // namespace

void prepareStartUp()
{
#ifdef __GLIBC__
    // One heap for all threads: an arena of the thread's own would keep fontconfig's and ICU's pages apart
    // from the heap that reuses them, some 160 KiB more at the peak.
    mallopt(M_ARENA_MAX, 1);
#endif
    preparation() = std::jthread([] {
        loadFontconfig();
        // The calendar data stays loaded for the date the window shows.
        eraDateText(QDate::currentDate());
    });
}

void installQtTranslation(QCoreApplication &app, const QString &directory)
{
    auto *translator = new QTranslator(&app);
    if (translator->load(QStringLiteral("qtbase_ja"), directory)) {
        QCoreApplication::installTranslator(translator);
        return;
    }
    delete translator;
    qWarning().noquote() << translate("StartUp",
        "kazetori: Qt's Japanese texts (qtbase_ja.qm) are not installed, so its buttons read in English; install "
        "the Debian package qt6-translations-l10n");
}

void configureApplication(QApplication &app, const std::function<QStringList()> &listFamilies)
{
    // Named as KDE's programs are: the application name is the executable's, which X11 makes the class of
    // every window and the desktop entry names as StartupWMClass; the desktop file id is Wayland's app id.
    // No display name for Qt, which would append it to every window title, the exit question's among them;
    // the name a person reads goes to assistive technology, which Qt would tell the application name.
    QApplication::setApplicationName(QString::fromLatin1(applicationName));
    QApplication::setApplicationVersion(QString::fromLatin1(programVersion));
    QApplication::setOrganizationName(QString::fromLatin1(applicationName));
    QGuiApplication::setDesktopFileName(QString::fromLatin1(desktopId));
    nameApplicationAccessible(QString::fromUtf8(displayName));
    // Before any box is built: a standard button takes its caption when it is created.
#ifdef Q_OS_WIN
    // Compiled into the program (src/app/CMakeLists.txt): it has no Qt folders beside it.
    installQtTranslation(app, QStringLiteral(":/qt/translations"));
#else
    installQtTranslation(app, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
#endif
    // Fontconfig must be ready before Qt looks up a font, or Qt would read its configuration a second time.
    if (preparation().joinable())
        preparation().join();
#ifdef Q_OS_WIN
    registerBundledFaces();
#endif
    // One look at the list of installed families, by exact name: hasFamily() would ask fontconfig, which sorts
    // every installed font as a fallback for a face that is missing.
    const QStringList listed = listFamilies();
    const QSet<QString> installed = familyNames(listed);
    for (const QString &warning :
        missingFontWarnings([&](const QString &family) { return installed.contains(family); }))
        qWarning().noquote() << warning;
    setUpLook(app, listed);
}

} // namespace kazetori
