#include "gui/look.h"

#include "gui/picture_icon.h"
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
}

} // namespace kazetori
