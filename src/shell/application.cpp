#include "application.h"

#include "pictures.h"

#include <QApplication>
#include <QFont>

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

void registerFontSubstitutes()
{
    // Qt tries a face itself before its substitutes, so an installed face still wins; not asking the font
    // database here keeps its scan of every installed font off the start-up path.
    for (const auto &[face, standIns] : fontSubstitutes())
        QFont::insertSubstitutions(face, standIns);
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
    app.setFont(QFont(QStringLiteral("ＭＳ Ｐゴシック"), 9));
    app.setWindowIcon(windowIcon());
}

} // namespace kazetori
