/*
 * Spells each Face as the family name the window asks for. It also lists, for each face, the
 * families that may stand in for it, best first, with the Debian package of the first.
 */
#include "faces/faces.h"

namespace kazetori {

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
    // Built once on the first call and kept for the program's life, so callers may keep the
    // returned reference.
    static const std::array<FaceStandIn, 4> standIns{{
        {Face::Gothic, {QStringLiteral("IPAPGothic"), QStringLiteral("IPAGothic")}, "fonts-ipafont-gothic"},
        {Face::Arial, {QStringLiteral("Liberation Sans")}, "fonts-liberation2"},
        {Face::HeavyGothic, {QStringLiteral("M PLUS 1 Black"), QStringLiteral("IPAPGothic")}, "fonts-mplus"},
        {Face::Decorative, {QStringLiteral("MotoyaLMaru"), QStringLiteral("IPAPGothic")}, "fonts-motoya-l-maruberi"},
    }};
    return standIns;
}

} // namespace kazetori
