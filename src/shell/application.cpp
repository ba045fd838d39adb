#include "shell/application.h"

#include "faces/faces.h"
#include "shell/picture_icon.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QLibraryInfo>
#include <QSet>
#include <QTranslator>

namespace kazetori {

namespace {
// The faces that will be drawn with their first stand-in, which holds every character the window shows.
QSet<QString> &coveredFaces()
{
    static QSet<QString> faces;
    return faces;
}
} // namespace

void registerFontSubstitutes()
{
    coveredFaces().clear();
    for (const FaceStandIn &entry : faceStandIns()) {
        const QString face = faceName(entry.face);
        const QStringList &standIns = entry.standIns;
        // Qt tries a face itself before its substitutes, so an installed face still wins.
        QFont::insertSubstitutions(face, standIns);
        if (!QFontDatabase::hasFamily(face) && QFontDatabase::hasFamily(standIns.first()))
            coveredFaces().insert(face);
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
    QFont font(faceName(face));
    // Merging would have fontconfig search every installed font for each script the texts use, which is
    // most of the start-up time; a stand-in known to hold all the window's characters needs no search.
    if (coveredFaces().contains(font.family()))
        font.setStyleStrategy(QFont::NoFontMerging);
    return font;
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
    registerFontSubstitutes();
    for (const QString &warning : missingFontWarnings(QFontDatabase::hasFamily))
        qWarning().noquote() << warning;
    QFont font = windowFont(Face::Gothic);
    font.setPointSize(9);
    app.setFont(font);
    app.setWindowIcon(windowIcon());
}

} // namespace kazetori
