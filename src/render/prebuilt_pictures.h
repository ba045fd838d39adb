// The small pictures as the build drew them (draw_pictures.cpp), compiled in: each at 1x and 2x and
// the window icon also at the sizes a desktop asks for when the window maps, so that start-up shows the icon,
// the button faces and the marks without drawing any. Other sizes and scales are drawn by pictures.h as
// they are asked for, as is everything when the faces chosen here are not those the build drew with. The
// icons (picture_icon.h) and the window's image controls show the pictures through here.
#pragma once

#include "render/pictures.h"

#include <QPixmap>

class QPainter;

namespace kazetori {

// The picture as the build drew it at that size in device pixels, or a null image where it did not or
// drew it in other faces.
QImage prebuiltPicture(Picture picture, QSize pixels);
// The picture at that size in device pixels, prebuilt where it can be, else drawn; kept in QPixmapCache.
QPixmap picturePixmap(Picture picture, QSize pixels);
// Paints the picture as paintPicture() does: from the prebuilt image where there is one for the device pixel
// ratio of the painter's device, else drawn, which keeps it sharp at any scale.
void showPicture(QPainter &painter, Picture picture);

} // namespace kazetori
