#include "gui/look.h"

#include "gui/focus_ring.h"
#include "gui/picture_icon.h"
#include "gui/window_palette.h"
#include "render/faces.h"

#include <QApplication>

namespace kazetori {

void setUpLook(QApplication &app, const QStringList &installedFamilies)
{
    chooseFaceFamilies(installedFamilies);
    QFont font = faceFont(Face::Gothic);
    font.setPointSize(9);
    app.setFont(font);
    app.setWindowIcon(windowIcon());

    // The desktop's palette, once its style has been made and had its say in it.
    QApplication::style();
    const QPalette desktop = QApplication::palette();
    showFocusRings(app);
    // For the whole application, so the boxes, the menus and the icons drawn for disabled buttons share the
    // window's light look. Only under a dark desktop: a light one's palette keeps following the desktop.
    if (const QPalette light = windowPalette(desktop); light != desktop)
        QApplication::setPalette(light);
}

} // namespace kazetori
