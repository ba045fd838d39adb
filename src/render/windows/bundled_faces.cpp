#include "render/windows/bundled_faces.h"

#include "render/faces.h"

#include <QByteArray>
#include <QDebug>
#include <QFontDatabase>

// The font files, placed in the program's read-only data by bundled_font_files.cpp.
extern "C" {
extern const char kazetori_font_ipapgothic[], kazetori_font_ipapgothic_end[];
extern const char kazetori_font_mplus1black[], kazetori_font_mplus1black_end[];
extern const char kazetori_font_motoyalmaru[], kazetori_font_motoyalmaru_end[];
}

namespace kazetori {

void registerBundledFaces()
{
    struct Bundled
    {
        Face face;
        const char *begin;
        const char *end;
    };
    const Bundled bundled[] = {
        {Face::Gothic, kazetori_font_ipapgothic, kazetori_font_ipapgothic_end},
        {Face::HeavyGothic, kazetori_font_mplus1black, kazetori_font_mplus1black_end},
        {Face::Decorative, kazetori_font_motoyalmaru, kazetori_font_motoyalmaru_end},
    };
    for (const Bundled &font : bundled) {
        if (QFontDatabase::hasFamily(faceName(font.face)))
            continue;
        // The bytes stay where the program's image holds them; Qt reads them in place.
        if (QFontDatabase::addApplicationFontFromData(QByteArray::fromRawData(font.begin, font.end - font.begin)) < 0)
            qWarning().noquote() << QStringLiteral("kazetori: the font for %1 inside the program cannot be read")
                                        .arg(faceName(font.face));
    }
}

} // namespace kazetori
