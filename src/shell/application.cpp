#include "shell/application.h"

#include "faces/faces.h"
#include "shell/picture_icon.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QSet>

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
    registerFontSubstitutes();
    QFont font = windowFont(Face::Gothic);
    font.setPointSize(9);
    app.setFont(font);
    app.setWindowIcon(windowIcon());
}

} // namespace kazetori
