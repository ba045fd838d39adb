#include "gui/look.h"

#include "gui/focus_ring.h"
#include "gui/picture_icon.h"
#include "gui/window_palette.h"
#include "render/faces.h"

#include <QApplication>

namespace kazetori {

namespace {

// The desktop's style with the focus ring, which also makes the desktop's palette the window's (window_palette.h)
// as it polishes it: for the whole application, so the boxes, the menus and the icons drawn for disabled buttons
// share the window's look. Qt still takes the polished palette for the desktop's own, which every widget shares
// and the style's caches of drawn buttons serve alike; a palette set on the application instead is copied into
// each widget, and each button was drawn afresh at start-up.
class LookStyle : public FocusRingStyle
{
    Q_OBJECT
public:
    using FocusRingStyle::FocusRingStyle;
    using FocusRingStyle::polish;

    void polish(QPalette &palette) override
    {
        FocusRingStyle::polish(palette);
        palette = windowPalette(palette);
        // Still the desktop's to Qt: no role of it counts as set by the program.
        palette.setResolveMask(0);
    }
};

} // namespace

void setUpLook(QApplication &app, const QStringList &installedFamilies)
{
    chooseFaceFamilies(installedFamilies);
    QFont font = faceFont(Face::Gothic);
    font.setPointSize(9);
    app.setFont(font);
    app.setWindowIcon(windowIcon());

    if (!qobject_cast<LookStyle *>(QApplication::style()))
        QApplication::setStyle(new LookStyle(QApplication::style()));
    showFocusRings(app);
    // A palette already set on the application outlives any the style polishes, so it is made the window's too.
    if (QCoreApplication::testAttribute(Qt::AA_SetPalette)) {
        const QPalette set = QApplication::palette();
        if (const QPalette light = windowPalette(set); light != set)
            QApplication::setPalette(light);
    }
}

} // namespace kazetori

#include "look.moc"
