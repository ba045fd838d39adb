// The four faces the window names, and the faces from Debian's packages that stand in for each where it is
// not installed. The window, its pictures and the charts all draw in faceFont(), the family start-up chose
// for the face, so a face is spelt in this one place and reached by one route.
#pragma once

#include <QFont>
#include <QSet>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>

namespace kazetori {

enum class Face {
    Gothic, // ＭＳ Ｐゴシック: the window's own face, the tips, the advice lines
    Arial, // the clock and every digit in the pictures and charts
    HeavyGothic, // the dashes between the mark boxes
    Decorative, // the title
};

QString faceName(Face face);

struct FaceStandIn
{
    Face face;
    QStringList standIns; // best first; the first holds every character the window shows in the face
    const char *package; // the Debian package of the first stand-in
};

const std::array<FaceStandIn, 4> &faceStandIns();

// Has fontconfig read its configuration and font caches now, as Qt would when it first looks up a font; a
// start-up thread calls it while Qt connects to the display. Does nothing where Qt does without fontconfig.
void loadFontconfig();
// Every name of every installed family, in each language its fonts give one. QFontDatabase::families() lists
// a family once, by its name in the desktop's language: on a Japanese desktop IPAPGothic is "IPA Pゴシック"
// there, and a stand-in looked for by its own name would seem missing. Qt finds a family by any of them. On
// Windows a stand-in that the font database knows only by its typographic family and style is listed, and
// found, by its full name too.
QStringList installedFamilies();
// Start-up: picks the family that draws each face from the installed families (as installedFamilies() or
// QFontDatabase::families() lists them): the face itself, else its first installed stand-in, else the face's
// own name, left to the font substitutes and glyph fallback. Exact names only: asking fontconfig about a face
// that is not installed has it sort every installed font as a fallback, and its aliases would take Liberation
// Sans for an installed Arial.
void chooseFaceFamilies(const QStringList &installedFamilies);
// The family names in such a list, each once: a family several foundries make is listed as "Family [Foundry]".
QSet<QString> familyNames(const QStringList &installedFamilies);
// The family that draws the face: the one chosen at start-up, or the face's own name before.
QString faceFamily(Face face);
// A font of the face's family. Without glyph fallback where that family is the face's first stand-in, which
// holds every character shown in the face: fallback would have fontconfig search every installed font for
// each script the texts use.
QFont faceFont(Face face);
// The bold Arial every digit of the pictures and the charts is drawn in, at a size in pixels.
QFont digitFont(int pixelSize);

// One line for each package whose face would stand in for a face of the window that is not installed either:
// without it that face's texts fall back to whatever fontconfig finds, boxes at worst.
QStringList missingFontWarnings(const std::function<bool(const QString &family)> &isInstalled);

} // namespace kazetori
