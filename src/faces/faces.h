// The four faces the window names, and the faces from Debian's packages that stand in for each where it is
// not installed. The window, its pictures and the charts all name their faces through Face, and start-up maps
// every face onto its stand-ins, so a face is spelt in this one place.
#pragma once

#include <QString>
#include <QStringList>
#include <array>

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

} // namespace kazetori
