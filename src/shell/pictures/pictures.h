// The window's small pictures: the icon, the boat button faces and the 50 x 50 marks of the mark boxes.
// All are drawn in code in logical pixels, so they stay sharp at any device pixel ratio and no picture file is
// read at run time. The window's image controls and buttons show them (shell/picture_icon.h makes icons of
// them); the charts live in predict/chart_painter.h. Drawing only: nothing here knows the window.
#pragma once

#include <QImage>
#include <QSize>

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
// Draws the picture into the rectangle (0, 0, pictureSize) of the painter's logical coordinates.
void paintPicture(QPainter &painter, Picture picture);
QImage renderPicture(Picture picture, qreal devicePixelRatio = 1.0);
// The picture stretched over an image of the given size in device pixels, at a device pixel ratio of 1.
QImage renderAtPixels(Picture picture, QSize pixels);

} // namespace kazetori
