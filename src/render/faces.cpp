#include "render/faces.h"

#include "core/messages.h"

#include <QFontDatabase>
#include <QSet>
#include <algorithm>
#ifdef KAZETORI_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

namespace kazetori {

namespace {

struct FamilyChoice
{
    QString family; // empty: not chosen yet
    bool fallback = true;
};

std::array<FamilyChoice, 4> &familyChoices()
{
    static std::array<FamilyChoice, 4> choices;
    return choices;
}

FamilyChoice &choiceOf(Face face)
{
    return familyChoices()[static_cast<std::size_t>(face)];
}

} // namespace

QString faceName(Face face)
{
    switch (face) {
    case Face::Gothic:
        return QStringLiteral("ＭＳ Ｐゴシック");
    case Face::Arial:
        return QStringLiteral("Arial");
    case Face::HeavyGothic:
        return QStringLiteral("HGP重ね角ｺﾞｼｯｸH");
    case Face::Decorative:
        return QStringLiteral("CRPＣ＆Ｇブーケ");
    }
    return {};
}

const std::array<FaceStandIn, 4> &faceStandIns()
{
    static const std::array<FaceStandIn, 4> standIns = [] {
        struct Listed
        {
            Face face;
            const char *family;
            const char *package;
        };
        // The list the build reads from stand_in_fonts.txt, one line a font file.
#define KAZETORI_STAND_IN(face, family, package) {Face::face, family, package},
        static constexpr Listed listed[] = {
#include "render/stand_in_fonts.inc"
        };
#undef KAZETORI_STAND_IN
        std::array<FaceStandIn, 4> faces{
            {{Face::Gothic, {}, ""}, {Face::Arial, {}, ""}, {Face::HeavyGothic, {}, ""}, {Face::Decorative, {}, ""}}};
        for (const Listed &font : listed) {
            FaceStandIn &entry = faces[static_cast<std::size_t>(font.face)];
            const QString family = QString::fromUtf8(font.family);
            if (entry.standIns.isEmpty())
                entry.package = font.package;
            if (!entry.standIns.contains(family))
                entry.standIns.append(family);
        }
        return faces;
    }();
    return standIns;
}

void loadFontconfig()
{
#ifdef KAZETORI_FONTCONFIG
    FcInit();
#endif
}

QStringList installedFamilies()
{
#ifdef KAZETORI_FONTCONFIG
    FcPattern *anyFont = FcPatternCreate();
    FcObjectSet *familyOnly = FcObjectSetBuild(FC_FAMILY, nullptr);
    FcFontSet *fonts = FcFontList(nullptr, anyFont, familyOnly);
    FcObjectSetDestroy(familyOnly);
    FcPatternDestroy(anyFont);
    if (fonts) {
        QStringList names;
        for (int i = 0; i < fonts->nfont; ++i) {
            FcChar8 *name = nullptr;
            for (int k = 0; FcPatternGetString(fonts->fonts[i], FC_FAMILY, k, &name) == FcResultMatch; ++k)
                names.append(QString::fromUtf8(reinterpret_cast<const char *>(name)));
        }
        FcFontSetDestroy(fonts);
        return names;
    }
#endif
#ifdef Q_OS_WIN
    // Windows lists a family once, by its name in the system's language (ＭＳ Ｐゴシック is "MS PGothic" on
    // an English Windows), while Qt finds it by either name.
    QStringList families = QFontDatabase::families();
    for (const FaceStandIn &entry : faceStandIns()) {
        const QString name = faceName(entry.face);
        if (!families.contains(name) && QFontDatabase::hasFamily(name))
            families.append(name);
        // GDI, like fontconfig, knows a font by its full name, "M PLUS 1 Black"; Qt's FreeType database (the
        // offscreen platform's here) knows it only by its typographic family and style, "M PLUS 1" and "Black".
        // There the full name is made to lead to that family, so the stand-in is found and drawn as anywhere else.
        for (const QString &standIn : entry.standIns) {
            const qsizetype space = standIn.lastIndexOf(QLatin1Char(' '));
            if (space < 0 || families.contains(standIn) || QFontDatabase::hasFamily(standIn))
                continue;
            const QString family = standIn.left(space);
            if (QFontDatabase::styles(family).contains(standIn.mid(space + 1))) {
                QFont::insertSubstitution(standIn, family);
                families.append(standIn);
            }
        }
    }
    return families;
#else
    return QFontDatabase::families();
#endif
}

QSet<QString> familyNames(const QStringList &installedFamilies)
{
    QSet<QString> names;
    for (const QString &family : installedFamilies) {
        const qsizetype foundry = family.indexOf(QLatin1String(" ["));
        names.insert(foundry < 0 ? family : family.left(foundry));
    }
    return names;
}

void chooseFaceFamilies(const QStringList &installedFamilies)
{
    const QSet<QString> installed = familyNames(installedFamilies);
    for (const FaceStandIn &entry : faceStandIns()) {
        FamilyChoice &choice = choiceOf(entry.face);
        const QString name = faceName(entry.face);
        const auto standIn = std::find_if(entry.standIns.begin(), entry.standIns.end(),
            [&](const QString &family) { return installed.contains(family); });
        if (installed.contains(name))
            choice = {name, true};
        else if (standIn != entry.standIns.end())
            choice = {*standIn, standIn != entry.standIns.begin()};
        else
            choice = {name, true};
    }
}

QString faceFamily(Face face)
{
    const FamilyChoice &choice = choiceOf(face);
    return choice.family.isEmpty() ? faceName(face) : choice.family;
}

QFont faceFont(Face face)
{
    QFont font(faceFamily(face));
    if (!choiceOf(face).fallback)
        font.setStyleStrategy(QFont::NoFontMerging);
    return font;
}

QFont digitFont(int pixelSize)
{
    QFont font = faceFont(Face::Arial);
    font.setPixelSize(pixelSize);
    font.setBold(true);
    return font;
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
        //: %1 is the font to install, %2 the face of the window it stands in for, %3 its Debian package.
        warnings.append(translate("Faces", "kazetori: font %1 (for %2) is not installed; install the Debian package %3")
                            .arg(best, face, package));
    }
    return warnings;
}

} // namespace kazetori
