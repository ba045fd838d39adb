#include "shell/application.h"

#include "faces/faces.h"
#include "shell/era_date.h"
#include "shell/picture_icon.h"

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

void registerFontSubstitutes(const QStringList &installedFamilies)
{
    chooseFaceFamilies(installedFamilies);
    for (const FaceStandIn &entry : faceStandIns()) {
        // For the texts that name a face itself, as the charts do. Qt tries a face itself before its
        // substitutes, so an installed face still wins.
        QFont::insertSubstitutions(faceName(entry.face), entry.standIns);
    }
}

QStringList missingFontWarnings(const std::function<bool(const QString &family)> &isInstalled)
{
    QStringList warnings;
    QStringList packages;
    for (const FaceStandIn &entry : faceStandIns()) {
        const QString face = faceName(entry.face);
        const QString &best = entry.standIns.first();
        const QString package = QString::fromLatin1(entry.package);
        if (isInstalled(face) || isInstalled(best) || packages.contains(package))
            continue;
        packages.append(package);
        warnings.append(QStringLiteral("kazetori: font %1 (for %2) is not installed; install the Debian package %3")
                            .arg(best, face, package));
    }
    return warnings;
}

void installQtTranslation(QCoreApplication &app, const QString &directory)
{
    auto *translator = new QTranslator(&app);
    if (translator->load(QStringLiteral("qtbase_ja"), directory)) {
        QCoreApplication::installTranslator(translator);
        return;
    }
    delete translator;
    qWarning().noquote() << QStringLiteral("kazetori: Qt's Japanese texts (qtbase_ja.qm) are not installed, so "
                                           "its buttons read in English; install the Debian package "
                                           "qt6-translations-l10n");
}

QFont windowFont(Face face)
{
    return faceFont(face);
}

void configureApplication(QApplication &app)
{
    // On X11 the application name is the class of every window, which docks and task bars match against the
    // desktop entry's StartupWMClass, so it is the ASCII desktop file id. No display name: Qt would append it
    // to every window title.
    QApplication::setApplicationName(QStringLiteral("org.kazetori.Kazetori"));
    QApplication::setApplicationVersion(QStringLiteral(KAZETORI_VERSION));
    QApplication::setOrganizationName(QStringLiteral("kazetori"));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.kazetori.Kazetori"));
    // Before any box is built: a standard button takes its caption when it is created.
    installQtTranslation(app, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    // Fontconfig must be ready before Qt looks up a font, or Qt would read its configuration a second time.
    if (preparation().joinable())
        preparation().join();
    // One look at the list of installed families, by exact name: hasFamily() would ask fontconfig, which sorts
    // every installed font as a fallback for a face that is missing.
    const QStringList listed = installedFamilies();
    registerFontSubstitutes(listed);
    const QSet<QString> installed = familyNames(listed);
    for (const QString &warning :
        missingFontWarnings([&](const QString &family) { return installed.contains(family); }))
        qWarning().noquote() << warning;
    QFont font = windowFont(Face::Gothic);
    font.setPointSize(9);
    app.setFont(font);
    app.setWindowIcon(windowIcon());
}

} // namespace kazetori
