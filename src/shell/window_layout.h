// The window as data: every control with its kind, container, twip rectangle, text, font, colours, enabled
// state, start visibility, picture and tab index, one row a control. The control factory builds the window
// from this table and a test can walk the layout; the stacking order inside each container is the table's
// order (topmost first).
#pragma once

#include "faces/faces.h"
#include "predict/pair_reading.h"
#include "shell/pictures/pictures.h"

#include <QRect>
#include <QRgb>
#include <optional>
#include <span>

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
    std::optional<Face> face; // none: the window's own font
    qreal pointSize = 0;
    bool bold = false;
};

// What an image control shows: a small picture, the chart of a pair, or the blank chart.
struct ImageSource
{
    enum Kind { None, Small, Chart, BlankChart };
    Kind kind = None;
    Picture picture = Picture::WindowIcon; // Small only
    OrderedPair pair; // Chart only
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
    int place = 0; // 1 to 3 for the controls of an entry column: its boat buttons, mark box and marks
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

// Every control, each container's contents topmost first.
std::span<const ControlDef> windowControls();

// The 25 entries of the stadium list.
std::span<const char *const> stadiumNames();

struct MenuItemDef
{
    const char *name;
    const char *caption; // null for a separator
};
struct MenuDef
{
    const char *name;
    const char *caption;
    std::span<const MenuItemDef> items;
};
std::span<const MenuDef> menuBarDefs();

} // namespace kazetori
