// The window as data: every control with its kind, container, twip rectangle, text, font, colours, enabled
// state, start visibility, picture and tab index. MainWindow builds itself from this table, so a test can
// walk the layout, and the stacking order inside each container is the table's order (topmost first).
#pragma once

#include "pictures.h"

#include <QRect>
#include <QRgb>
#include <vector>

namespace kazetori {

enum class ControlKind { Label, PictureBox, Image, Button, TextField, ComboBox, Line };

// The desktop's own colours, resolved through the palette, or a fixed RGB value.
struct Colour
{
    enum Kind { Default, Rgb, ButtonFace, ButtonText, ButtonShadow, ButtonHighlight, Transparent };
    Kind kind = Default;
    QRgb rgb = 0;

    static constexpr Colour fixed(int r, int g, int b) { return {Rgb, qRgb(r, g, b)}; }
};

struct FontDef
{
    const char *family = nullptr; // null: the window's own font
    qreal pointSize = 0;
    bool bold = false;
};

// What an image control shows: a small picture, a chart of the result area, or the blank chart.
struct ImageSource
{
    enum Kind { None, Small, Chart, BlankChart };
    Kind kind = None;
    Picture picture = Picture::WindowIcon;
    int chart = -1; // index into the chart table
};

struct ControlDef
{
    const char *name = "";
    int index = -1; // member of a control array, or -1
    ControlKind kind = ControlKind::Label;
    const char *container = "Form1"; // or a picture box
    QRect twips; // inside the container's client area
    const char *text = "";
    FontDef font;
    Colour fore;
    Colour back;
    bool enabled = true;
    bool visible = true;
    int tabIndex = -1;
    ImageSource image;
    const char *accessibleName = "";
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop; // labels only
};

// Twips to pixels at 96 dots per inch, rounded to the nearest pixel.
constexpr int twipsToPixels(int twips)
{
    return twips >= 0 ? (twips + 7) / 15 : -((-twips + 7) / 15);
}
QRect twipsToPixels(const QRect &twips);

// The client area below the menu bar, in pixels.
inline constexpr QSize clientSize{603, 466};

// Every control, containers before their contents, each container's contents topmost first.
const std::vector<ControlDef> &windowControls();

// The 25 entries of the stadium list.
const std::vector<const char *> &stadiumNames();

struct MenuItemDef
{
    const char *name;
    const char *caption; // null for a separator
};
struct MenuDef
{
    const char *name;
    const char *caption;
    std::vector<MenuItemDef> items;
};
const std::vector<MenuDef> &menuBarDefs();

} // namespace kazetori
