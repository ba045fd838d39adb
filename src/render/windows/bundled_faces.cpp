#include "render/windows/bundled_faces.h"

#include <QByteArray>
#include <QDebug>
#include <QFontDatabase>

namespace kazetori {

void registerBundledFaces()
{
    for (const BundledFont &font : bundledFonts()) {
        if (QFontDatabase::hasFamily(faceName(font.face)))
            continue;
        // The bytes stay where the program's image holds them; Qt reads them in place.
        if (QFontDatabase::addApplicationFontFromData(QByteArray::fromRawData(font.begin, font.end - font.begin)) < 0)
            qWarning().noquote() << QStringLiteral("kazetori: the font for %1 inside the program cannot be read")
                                        .arg(faceName(font.face));
    }
}

} // namespace kazetori
