#include "application.h"

#include "pictures.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QSet>

namespace kazetori {

const std::vector<std::pair<QString, QStringList>> &fontSubstitutes()
{
    static const std::vector<std::pair<QString, QStringList>> substitutes{
        {QStringLiteral("ＭＳ Ｐゴシック"), {QStringLiteral("IPAPGothic"), QStringLiteral("IPAGothic")}},
        {QStringLiteral("Arial"), {QStringLiteral("Liberation Sans")}},
        {QStringLiteral("HGP重ね角ｺﾞｼｯｸH"), {QStringLiteral("M PLUS 1 Black"), QStringLiteral("IPAPGothic")}},
        {QStringLiteral("CRPＣ＆Ｇブーケ"), {QStringLiteral("MotoyaLMaru"), QStringLiteral("IPAPGothic")}},
    };
    return substitutes;
}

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
    for (const auto &[face, standIns] : fontSubstitutes()) {
        // Qt tries a face itself before its substitutes, so an installed face still wins.
        QFont::insertSubstitutions(face, standIns);
        if (!QFontDatabase::hasFamily(face) && QFontDatabase::hasFamily(standIns.first()))
            coveredFaces().insert(face);
    }
}

QFont windowFont(const QString &face)
{
    QFont font(face);
    // Merging would have fontconfig search every installed font for each script the texts use, which is
    // most of the start-up time; a stand-in known to hold all the window's characters needs no search.
    if (coveredFaces().contains(face))
        font.setStyleStrategy(QFont::NoFontMerging);
    return font;
}

void configureApplication(QApplication &app)
{
    // The name is also what a title-less message box shows. No display name: Qt would append it to every
    // window title.
    QApplication::setApplicationName(QStringLiteral("カゼトリ"));
    QApplication::setApplicationVersion(QStringLiteral(KAZETORI_VERSION));
    QApplication::setOrganizationName(QStringLiteral("kazetori"));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.kazetori.Kazetori"));
    registerFontSubstitutes();
    QFont font = windowFont(QStringLiteral("ＭＳ Ｐゴシック"));
    font.setPointSize(9);
    app.setFont(font);
    app.setWindowIcon(windowIcon());
}

} // namespace kazetori
