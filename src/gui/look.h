// The look the program's every surface shares: the faces chosen from the installed families (render/faces.h),
// the default font of the texts that name no face of their own (the menus, the stadium list, the boxes), the
// window icon, a light palette whatever the desktop (window_palette.h) and the focus ring (focus_ring.h).
// Start-up sets it once, before the window is built; the window's tests set it alike.
#pragma once

#include <QStringList>

class QApplication;

namespace kazetori {

void setUpLook(QApplication &app, const QStringList &installedFamilies);

} // namespace kazetori
