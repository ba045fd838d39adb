// The window as data: every control with its kind, container, twip rectangle, text, font, colours, enabled
// state, start visibility, tab index and role, one row a control. The control factory builds the window from
// this table and a test can walk the layout; the stacking order inside each container is the table's order
// (topmost first). A control's role says what the window does with it (the mark of a boat, the chart of a
// pair, the tip button …), so the window takes its controls in one pass over the table, and the pictures and
// names that follow from a role are not written twice.
#pragma once

#include "core/boats.h"
#include "core/order_entry.h"
#include "render/faces.h"

#include <QRect>
#include <QRgb>
#include <optional>
#include <span>
#include <string_view>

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

// What the window does with a control; None for the many that only stand there.
struct ControlRole
{
    enum Kind {
        None,
        MarkBox, // of a row
        BoatMark, // of a row and boat
        IdleMark, // of a row
        WarningMark, // of a row
        AnyMark, // the third row's
        BoatButton, // of a row and boat
        AnyBoatButton, // the third row's
        ClearButton,
        QuitButton,
        TipButton,
        ChartButton,
        FirstCode,
        SecondCode,
        DateLabel,
        ClockLabel,
        TipLabel,
        ResultArea,
        BlankChart,
        Chart, // of a pair
    };
    Kind kind = None;
    PlaceRow row = PlaceRow::FirstPlace;
    int boat = 0;
    OrderedPair pair{};

    constexpr bool operator==(const ControlRole &) const = default;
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
    ControlRole role;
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
    enum Action { Nothing, Quit };
    const char *name;
    const char *caption; // null for a separator
    Action action = Nothing;
};
struct MenuDef
{
    const char *name;
    const char *caption;
    std::span<const MenuItemDef> items;
};
std::span<const MenuDef> menuBarDefs();

// The widget kind a role needs.
constexpr ControlKind kindFor(ControlRole::Kind role)
{
    switch (role) {
    case ControlRole::MarkBox:
    case ControlRole::ResultArea:
        return ControlKind::PictureBox;
    case ControlRole::BoatMark:
    case ControlRole::IdleMark:
    case ControlRole::WarningMark:
    case ControlRole::AnyMark:
    case ControlRole::BlankChart:
    case ControlRole::Chart:
        return ControlKind::Image;
    case ControlRole::BoatButton:
    case ControlRole::AnyBoatButton:
    case ControlRole::ClearButton:
    case ControlRole::QuitButton:
    case ControlRole::TipButton:
    case ControlRole::ChartButton:
        return ControlKind::Button;
    case ControlRole::FirstCode:
    case ControlRole::SecondCode:
        return ControlKind::TextField;
    case ControlRole::None:
    case ControlRole::DateLabel:
    case ControlRole::ClockLabel:
    case ControlRole::TipLabel:
        break;
    }
    return ControlKind::Label;
}

// Whether a table gives the window every role it needs exactly once, each on a control of the kind the role
// needs, with every mark in its own row's mark box and the tip and pictures of the result area in it, and no
// two controls of one name. Checked on the window's own table at compile time.
constexpr bool isSoundControlTable(std::span<const ControlDef> table)
{
    const auto count = [&](const ControlRole &role) {
        int found = 0;
        for (const ControlDef &def : table)
            found += def.role == role;
        return found;
    };
    const auto nameOf = [&](const ControlRole &role) -> std::string_view {
        for (const ControlDef &def : table) {
            if (def.role == role)
                return def.name;
        }
        return {};
    };
    const auto once = [&](const ControlRole &role) { return count(role) == 1; };

    int needed = 0;
    for (PlaceRow row : allPlaceRows) {
        for (ControlRole::Kind kind : {ControlRole::MarkBox, ControlRole::IdleMark, ControlRole::WarningMark}) {
            needed += 1;
            if (!once({kind, row}))
                return false;
        }
        for (int boat = 1; boat <= boatCount; ++boat) {
            needed += 2;
            if (!once({ControlRole::BoatMark, row, boat}) || !once({ControlRole::BoatButton, row, boat}))
                return false;
        }
    }
    for (ControlRole::Kind kind : {ControlRole::ClearButton, ControlRole::QuitButton, ControlRole::TipButton,
             ControlRole::ChartButton, ControlRole::FirstCode, ControlRole::SecondCode, ControlRole::DateLabel,
             ControlRole::ClockLabel, ControlRole::TipLabel, ControlRole::ResultArea, ControlRole::BlankChart}) {
        needed += 1;
        if (!once({kind}))
            return false;
    }
    needed += 2;
    if (!once({ControlRole::AnyMark, PlaceRow::ThirdPlace})
        || !once({ControlRole::AnyBoatButton, PlaceRow::ThirdPlace}))
        return false;
    for (int index = 0; index < orderedPairCount; ++index) {
        needed += 1;
        if (!once({ControlRole::Chart, PlaceRow::FirstPlace, 0, pairAt(index)}))
            return false;
    }

    const std::string_view resultArea = nameOf({ControlRole::ResultArea});
    int roles = 0;
    for (std::size_t i = 0; i < table.size(); ++i) {
        const ControlDef &def = table[i];
        for (std::size_t j = 0; j < i; ++j) {
            if (std::string_view(table[j].name) == def.name && table[j].index == def.index)
                return false;
        }
        if (def.role.kind == ControlRole::None)
            continue;
        ++roles;
        if (def.kind != kindFor(def.role.kind))
            return false;
        switch (def.role.kind) {
        case ControlRole::BoatMark:
        case ControlRole::IdleMark:
        case ControlRole::WarningMark:
        case ControlRole::AnyMark:
            if (def.container != nameOf({ControlRole::MarkBox, def.role.row}))
                return false;
            break;
        case ControlRole::TipLabel:
        case ControlRole::BlankChart:
        case ControlRole::Chart:
            if (def.container != resultArea)
                return false;
            break;
        default:
            break;
        }
    }
    // Nothing else: no role of a row or boat out of range, none twice.
    return roles == needed;
}

} // namespace kazetori
