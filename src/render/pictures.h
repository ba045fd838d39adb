// The window's small pictures: the icon, the boat button faces and the 50 x 50 marks of the mark boxes.
// All are drawn in code in logical pixels, so they stay sharp at any device pixel ratio; the build also draws
// them at the sizes the window usually needs, so start-up shows them without drawing (see
// prebuilt_pictures.h). The charts live in chart_painter.h. Drawing only: nothing here knows the window.
#pragma once

#include "render/faces.h"

#include <QImage>
#include <QList>
#include <QSize>
#include <array>

class QPainter;

namespace kazetori {

enum class Picture {
    WindowIcon,
    Face1,
    Face2,
    Face3,
    Face4,
    Face5,
    Face6,
    FaceAny,
    Mark1,
    Mark2,
    Mark3,
    Mark4,
    Mark5,
    Mark6,
    IdleMark1,
    IdleMark2,
    IdleMark3,
    AnyMark,
    WarningMark,
};
inline constexpr int pictureCount = static_cast<int>(Picture::WarningMark) + 1;

Picture boatFace(int boat);
Picture boatMark(int boat);

QSize pictureSize(Picture picture);
// The picture's name in file names, such as "face-1" or "idle-mark-2".
QString pictureName(Picture picture);
// The faces whose glyphs the pictures draw.
inline constexpr std::array<Face, 2> pictureFaces{Face::Arial, Face::Gothic};
// The sizes in device pixels at which the build draws the picture for the window to show without drawing
// (draw_pictures.cpp, prebuilt_pictures.h): its own size at 1x and 2x, and for the window icon also
// the sizes a desktop asks for when the window maps.
QList<QSize> prebuiltSizes(Picture picture);
// Draws the picture into the rectangle (0, 0, pictureSize) of the painter's logical coordinates.
void paintPicture(QPainter &painter, Picture picture);
QImage renderPicture(Picture picture, qreal devicePixelRatio = 1.0);
// The picture stretched over an image of the given size in device pixels, at a device pixel ratio of 1.
QImage renderAtPixels(Picture picture, QSize pixels);

} // namespace kazetori
