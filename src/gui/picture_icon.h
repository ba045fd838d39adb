// Icons of the window's small pictures for its buttons and its title bar, at whatever size and scale the
// desktop asks for (prebuilt_pictures.h), greyed by the desktop style when disabled.
#pragma once

#include "render/pictures.h"

#include <QIcon>

namespace kazetori {

QIcon pictureIcon(Picture picture);
// The window icon, scalable to the sizes a desktop asks for.
QIcon windowIcon();

} // namespace kazetori
