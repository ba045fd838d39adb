/*
 * Holds the window's layout as constant data and hands it out: the table of controls, the stadium
 * list's entries, the menu bar's menus and items, and the rectangle form of the twip-to-pixel
 * conversion. The table's roles are written through small builders that turn the window's 1-based
 * place numbers into a PlaceRow and pair them with a boat or a chart pair, so each row reads as
 * place and boat. A static_assert runs isSoundControlTable over the table, so the build fails when
 * a role is missing, doubled, held by the wrong kind of control or put in the wrong container. The
 * accessors return spans over namespace-scope arrays that live as long as the program.
 */
#include "gui/window_layout.h"

#include "core/program.h"

namespace kazetori {

// Rounds x, y, width and height each on its own with the integer overload, so a width keeps its
// own rounding instead of coming from two rounded edges, and a right or bottom edge can land a
// pixel away from the rounded twip edge. Example: the first-place boat button {380, 1800, 540,
// 540} gives x (380 + 7) / 15 = 25, y (1800 + 7) / 15 = 120, and width and height (540 + 7) / 15 =
// 36. Negative twips round symmetrically: -8 gives -1.
QRect twipsToPixels(const QRect &twips)
{
    return {twipsToPixels(twips.x()), twipsToPixels(twips.y()), twipsToPixels(twips.width()),
        twipsToPixels(twips.height())};
}

namespace {

// Colour kinds with no RGB of their own (rgb stays 0): they name desktop colours, so the boxes,
// dash labels and lines that use them follow the palette in use rather than fixed values. Only
// Colour::fixed rows carry an RGB.
constexpr Colour buttonFace{Colour::ButtonFace};
constexpr Colour buttonText{Colour::ButtonText};
constexpr Colour buttonShadow{Colour::ButtonShadow};
constexpr Colour buttonHighlight{Colour::ButtonHighlight};
// Used by the tip label alone, the one label that sits inside the result area.
constexpr Colour transparent{Colour::Transparent};

// The table counts places from 1, as the window shows them: place 1 becomes the enumerator with
// underlying value 0, and place 3 the one with value 2. Nothing here checks the range; a place
// outside the rows yields a role that isSoundControlTable counts but never asks for, so roles
// exceeds needed and the static_assert fails.
constexpr PlaceRow rowOf(int place)
{
    return static_cast<PlaceRow>(place - 1);
}
// The row's picture box; isSoundControlTable requires every mark role of that row (idle, warning,
// boat or any) to name this box's control as its container.
constexpr ControlRole boxOf(int place)
{
    return {ControlRole::MarkBox, rowOf(place)};
}
// Boats run from 1 to boatCount, the range the check's loop asks for; markOf(3, 6) is held by
// Image20 inside Picture3.
constexpr ControlRole markOf(int place, int boat)
{
    return {ControlRole::BoatMark, rowOf(place), boat};
}
// Each row needs exactly one of these and exactly one warning mark for the check to pass.
constexpr ControlRole idleOf(int place)
{
    return {ControlRole::IdleMark, rowOf(place)};
}
constexpr ControlRole warningOf(int place)
{
    return {ControlRole::WarningMark, rowOf(place)};
}
// Shares markOf's place and boat numbering, so a boat's button and its mark in the same row carry
// equal row and boat fields and differ only in kind; buttonOf(2, 3) is held by Command11.
constexpr ControlRole buttonOf(int place, int boat)
{
    return {ControlRole::BoatButton, rowOf(place), boat};
}
// Fixes the row at FirstPlace and the boat at 0, so two chart roles compare equal exactly when
// their pairs do, and each matches the check's lookup {Chart, FirstPlace, 0, pairAt(index)} for
// one of the orderedPairCount pairs.
constexpr ControlRole chartOf(OrderedPair pair)
{
    return {ControlRole::Chart, PlaceRow::FirstPlace, 0, pair};
}
// The check looks this role up with row ThirdPlace; left at the default FirstPlace, the defaulted
// == would not match and the assert would fail. The row also makes the check require this mark to
// sit in the third row's box, Picture3.
constexpr ControlRole anyMark{ControlRole::AnyMark, PlaceRow::ThirdPlace};
// Carries no boat number, so the boat stays 0; the table gives it to Command31, and the check
// looks it up with row ThirdPlace as well.
constexpr ControlRole anyBoatButton{ControlRole::AnyBoatButton, PlaceRow::ThirdPlace};
// Roles built from a kind alone: row FirstPlace, boat 0 and an empty pair, the same defaults the
// check's once({kind}) builds, so each must be held by exactly one row of the table.
constexpr ControlRole clearButton{ControlRole::ClearButton};
// Held by Command21; the file menu's end item carries the Quit action as well.
constexpr ControlRole quitButton{ControlRole::QuitButton};
// Held by Command22, and chartButton by Command24; Command23 and Command8 beside them carry
// captions but no role, and both start disabled.
constexpr ControlRole tipButton{ControlRole::TipButton};
constexpr ControlRole chartButton{ControlRole::ChartButton};
// The hidden text fields Text2 and Text3, both starting at "0"; Text4 beside them carries no role.
constexpr ControlRole firstCode{ControlRole::FirstCode};
constexpr ControlRole secondCode{ControlRole::SecondCode};
constexpr ControlRole dateLabel{ControlRole::DateLabel};
constexpr ControlRole clockLabel{ControlRole::ClockLabel};
constexpr ControlRole tipLabel{ControlRole::TipLabel};
// Held by the picture box Picture4; the tip label, the blank chart and every chart must name it as
// their container for the check to pass.
constexpr ControlRole resultArea{ControlRole::ResultArea};
// Like every chart, it starts hidden.
constexpr ControlRole blankChart{ControlRole::BlankChart};

// clang-format off
constexpr ControlDef controls[] = {
    // Form1, topmost first. Windowed controls lie above the labels and lines drawn on the window itself.
    {.name = "Text4", .kind = ControlKind::TextField, .twips = {5160, 240, 375, 375}, .visible = false, .tabIndex = 37},
    {.name = "Text3", .kind = ControlKind::TextField, .twips = {4560, 240, 375, 375}, .text = "0", .visible = false, .tabIndex = 36, .role = secondCode},
    {.name = "Text2", .kind = ControlKind::TextField, .twips = {3960, 240, 375, 375}, .text = "0", .visible = false, .tabIndex = 35, .role = firstCode},
    {.name = "Picture4", .kind = ControlKind::PictureBox, .twips = {3960, 840, 4815, 4575}, .back = Colour::fixed(255, 255, 192), .tabIndex = 34, .role = resultArea},
    {.name = "Command31", .index = 31, .kind = ControlKind::Button, .twips = {2780, 5520, 540, 540}, .enabled = false, .tabIndex = 30, .role = anyBoatButton},
    {.name = "Combo2", .kind = ControlKind::ComboBox, .twips = {1280, 360, 2175, 300}, .text = "競艇場の選択", .enabled = false, .tabIndex = 29},
    {.name = "Command24", .kind = ControlKind::Button, .twips = {3960, 6240, 2300, 495}, .text = "３着目を予想する", .font = {Face::Gothic, 11.25, true}, .tabIndex = 28, .role = chartButton},
    {.name = "Command23", .kind = ControlKind::Button, .twips = {6480, 5520, 2300, 495}, .text = "３連単の確率を算出", .font = {Face::Gothic, 11.25, true}, .enabled = false, .tabIndex = 27},
    {.name = "Command22", .kind = ControlKind::Button, .twips = {3960, 5520, 2300, 495}, .text = "勝負レースの確認", .font = {Face::Gothic, 11.25, true}, .tabIndex = 26, .role = tipButton},
    {.name = "Command21", .kind = ControlKind::Button, .twips = {7320, 6240, 1455, 495}, .text = "終了", .font = {Face::Gothic, 14.25, true}, .tabIndex = 25, .role = quitButton},
    {.name = "Command20", .index = 20, .kind = ControlKind::Button, .twips = {2780, 4800, 540, 540}, .enabled = false, .tabIndex = 22, .role = buttonOf(3, 6)},
    {.name = "Command19", .index = 19, .kind = ControlKind::Button, .twips = {2780, 4200, 540, 540}, .enabled = false, .tabIndex = 21, .role = buttonOf(3, 5)},
    {.name = "Command18", .index = 18, .kind = ControlKind::Button, .twips = {2780, 3600, 540, 540}, .enabled = false, .tabIndex = 20, .role = buttonOf(3, 4)},
    {.name = "Command17", .index = 17, .kind = ControlKind::Button, .twips = {2780, 3000, 540, 540}, .enabled = false, .tabIndex = 19, .role = buttonOf(3, 3)},
    {.name = "Command16", .index = 16, .kind = ControlKind::Button, .twips = {2780, 2400, 540, 540}, .enabled = false, .tabIndex = 18, .role = buttonOf(3, 2)},
    {.name = "Command15", .index = 15, .kind = ControlKind::Button, .twips = {2780, 1800, 540, 540}, .enabled = false, .tabIndex = 17, .role = buttonOf(3, 1)},
    {.name = "Command14", .index = 14, .kind = ControlKind::Button, .twips = {1580, 4800, 540, 540}, .tabIndex = 16, .role = buttonOf(2, 6)},
    {.name = "Command13", .index = 13, .kind = ControlKind::Button, .twips = {1580, 4200, 540, 540}, .tabIndex = 15, .role = buttonOf(2, 5)},
    {.name = "Command12", .index = 12, .kind = ControlKind::Button, .twips = {1580, 3600, 540, 540}, .tabIndex = 14, .role = buttonOf(2, 4)},
    {.name = "Command11", .index = 11, .kind = ControlKind::Button, .twips = {1580, 3000, 540, 540}, .tabIndex = 13, .role = buttonOf(2, 3)},
    {.name = "Command10", .index = 10, .kind = ControlKind::Button, .twips = {1580, 2400, 540, 540}, .tabIndex = 12, .role = buttonOf(2, 2)},
    {.name = "Command9", .index = 9, .kind = ControlKind::Button, .twips = {1580, 1800, 540, 540}, .tabIndex = 11, .role = buttonOf(2, 1)},
    {.name = "Command8", .kind = ControlKind::Button, .twips = {360, 6240, 2950, 495}, .text = "データ登録 ／ ＥＮＴＥＲ", .font = {Face::Gothic, 12, true}, .enabled = false, .tabIndex = 10},
    {.name = "Command7", .kind = ControlKind::Button, .twips = {360, 5550, 2055, 495}, .text = "クリア", .font = {Face::Gothic, 14.25, true}, .tabIndex = 9, .role = clearButton},
    {.name = "Command6", .index = 6, .kind = ControlKind::Button, .twips = {380, 4800, 540, 540}, .tabIndex = 8, .role = buttonOf(1, 6)},
    {.name = "Command5", .index = 5, .kind = ControlKind::Button, .twips = {380, 4200, 540, 540}, .tabIndex = 7, .role = buttonOf(1, 5)},
    {.name = "Command4", .index = 4, .kind = ControlKind::Button, .twips = {380, 3600, 540, 540}, .tabIndex = 6, .role = buttonOf(1, 4)},
    {.name = "Command3", .index = 3, .kind = ControlKind::Button, .twips = {380, 3000, 540, 540}, .tabIndex = 5, .role = buttonOf(1, 3)},
    {.name = "Command2", .index = 2, .kind = ControlKind::Button, .twips = {380, 2400, 540, 540}, .tabIndex = 4, .role = buttonOf(1, 2)},
    {.name = "Command1", .index = 1, .kind = ControlKind::Button, .twips = {380, 1800, 540, 540}, .tabIndex = 3, .role = buttonOf(1, 1)},
    {.name = "Picture3", .kind = ControlKind::PictureBox, .twips = {2640, 840, 810, 810}, .back = buttonFace, .tabIndex = 2, .role = boxOf(3)},

    // The mark boxes, each with its pictures topmost first: the idle mark over the warning mark over the rest.
    {.name = "Image21", .kind = ControlKind::Image, .container = "Picture3", .twips = {0, 0, 750, 750}, .role = idleOf(3)},
    {.name = "Image23", .kind = ControlKind::Image, .container = "Picture3", .twips = {0, 0, 750, 750}, .role = warningOf(3)},
    {.name = "Image24", .kind = ControlKind::Image, .container = "Picture3", .twips = {0, 0, 750, 750}, .role = anyMark},
    {.name = "Image20", .kind = ControlKind::Image, .container = "Picture3", .twips = {0, 0, 750, 750}, .role = markOf(3, 6)},
    {.name = "Image19", .kind = ControlKind::Image, .container = "Picture3", .twips = {0, 0, 750, 750}, .role = markOf(3, 5)},
    {.name = "Image18", .kind = ControlKind::Image, .container = "Picture3", .twips = {0, 0, 750, 750}, .role = markOf(3, 4)},
    {.name = "Image17", .kind = ControlKind::Image, .container = "Picture3", .twips = {0, 0, 750, 750}, .role = markOf(3, 3)},
    {.name = "Image16", .kind = ControlKind::Image, .container = "Picture3", .twips = {0, 0, 750, 750}, .role = markOf(3, 2)},
    {.name = "Image15", .kind = ControlKind::Image, .container = "Picture3", .twips = {0, 0, 750, 750}, .role = markOf(3, 1)},
    {.name = "Picture2", .kind = ControlKind::PictureBox, .twips = {1440, 840, 810, 810}, .back = buttonFace, .tabIndex = 1, .role = boxOf(2)},
    {.name = "Image14", .kind = ControlKind::Image, .container = "Picture2", .twips = {0, 0, 750, 750}, .role = idleOf(2)},
    {.name = "Image22", .kind = ControlKind::Image, .container = "Picture2", .twips = {0, 0, 750, 750}, .role = warningOf(2)},
    {.name = "Image13", .kind = ControlKind::Image, .container = "Picture2", .twips = {0, 0, 750, 750}, .role = markOf(2, 6)},
    {.name = "Image12", .kind = ControlKind::Image, .container = "Picture2", .twips = {0, 0, 750, 750}, .role = markOf(2, 5)},
    {.name = "Image11", .kind = ControlKind::Image, .container = "Picture2", .twips = {0, 0, 750, 750}, .role = markOf(2, 4)},
    {.name = "Image10", .kind = ControlKind::Image, .container = "Picture2", .twips = {0, 0, 750, 750}, .role = markOf(2, 3)},
    {.name = "Image9", .kind = ControlKind::Image, .container = "Picture2", .twips = {0, 0, 750, 750}, .role = markOf(2, 2)},
    {.name = "Image8", .kind = ControlKind::Image, .container = "Picture2", .twips = {0, 0, 750, 750}, .role = markOf(2, 1)},
    {.name = "Picture1", .kind = ControlKind::PictureBox, .twips = {240, 840, 810, 810}, .back = buttonFace, .tabIndex = 0, .role = boxOf(1)},
    {.name = "Image7", .kind = ControlKind::Image, .container = "Picture1", .twips = {0, 0, 750, 750}, .role = idleOf(1)},
    {.name = "Image25", .kind = ControlKind::Image, .container = "Picture1", .twips = {0, 0, 750, 750}, .role = warningOf(1)},
    {.name = "Image6", .kind = ControlKind::Image, .container = "Picture1", .twips = {0, 0, 750, 750}, .role = markOf(1, 6)},
    {.name = "Image5", .kind = ControlKind::Image, .container = "Picture1", .twips = {0, 0, 750, 750}, .role = markOf(1, 5)},
    {.name = "Image4", .kind = ControlKind::Image, .container = "Picture1", .twips = {0, 0, 750, 750}, .role = markOf(1, 4)},
    {.name = "Image3", .kind = ControlKind::Image, .container = "Picture1", .twips = {0, 0, 750, 750}, .role = markOf(1, 3)},
    {.name = "Image2", .kind = ControlKind::Image, .container = "Picture1", .twips = {0, 0, 750, 750}, .role = markOf(1, 2)},
    {.name = "Image1", .kind = ControlKind::Image, .container = "Picture1", .twips = {0, 0, 750, 750}, .role = markOf(1, 1)},
    {.name = "Label3", .kind = ControlKind::Label, .twips = {2550, 70, 1095, 255}, .font = {Face::Arial, 11.25, true}, .fore = Colour::fixed(64, 64, 64), .back = buttonFace, .tabIndex = 33, .role = clockLabel},

    {.name = "days", .kind = ControlKind::Label, .twips = {300, 100, 2175, 255}, .font = {Face::Gothic, 9.75, true}, .fore = Colour::fixed(0, 0, 255), .back = buttonFace, .tabIndex = 32, .role = dateLabel},
    {.name = "Label2", .kind = ControlKind::Label, .twips = {6000, 135, 2775, 585}, .text = " " KAZETORI_DISPLAY_NAME " 　　　　　   　 zid競艇Ver" KAZETORI_VERSION, .font = {Face::Decorative, 14.25, false}, .fore = Colour::fixed(0, 0, 192), .back = Colour::fixed(192, 255, 192), .tabIndex = 31},
    {.name = "Line4", .kind = ControlKind::Line, .twips = {0, 20, 9480, 15}, .back = buttonHighlight},
    // Lines run past the client area and are cut at its edges; their rectangles are one pixel thick.
    {.name = "Line3", .kind = ControlKind::Line, .twips = {0, 0, 9480, 15}, .back = buttonShadow},
    {.name = "Line2", .kind = ControlKind::Line, .twips = {3730, 120, 15, 7320}, .back = buttonHighlight},
    {.name = "Line1", .kind = ControlKind::Line, .twips = {3720, 120, 15, 7320}, .back = buttonShadow},
    {.name = "Label1", .index = 1, .kind = ControlKind::Label, .twips = {2230, 960, 375, 480}, .text = "-", .font = {Face::HeavyGothic, 27.75, true}, .fore = buttonText, .back = buttonFace, .tabIndex = 24, .alignment = Qt::AlignLeft | Qt::AlignVCenter},
    // The heavy face's line is taller than the dash labels: centring keeps the dashes level with the mark boxes.
    {.name = "Label1", .index = 0, .kind = ControlKind::Label, .twips = {1050, 960, 495, 480}, .text = "-", .font = {Face::HeavyGothic, 27.75, true}, .fore = buttonText, .back = buttonFace, .tabIndex = 23, .alignment = Qt::AlignLeft | Qt::AlignVCenter},
    {.name = "Label4", .kind = ControlKind::Label, .container = "Picture4", .twips = {120, 240, 4455, 2895}, .font = {Face::Gothic, 18, false}, .fore = Colour::fixed(0, 0, 255), .back = transparent, .tabIndex = 38, .role = tipLabel},

    // The result area, topmost first: the tip text, the blank chart, then the charts from the last pair down.
    {.name = "Image56", .kind = ControlKind::Image, .container = "Picture4", .twips = {0, 0, 4500, 4500}, .visible = false, .role = blankChart},
    {.name = "Image55", .kind = ControlKind::Image, .container = "Picture4", .twips = {0, 0, 4500, 4500}, .visible = false, .role = chartOf({6, 5})},
    {.name = "Image54", .kind = ControlKind::Image, .container = "Picture4", .twips = {0, 0, 4500, 4500}, .visible = false, .role = chartOf({6, 4})},
    {.name = "Image53", .kind = ControlKind::Image, .container = "Picture4", .twips = {0, 0, 4500, 4500}, .visible = false, .role = chartOf({6, 3})},
    {.name = "Image52", .kind = ControlKind::Image, .container = "Picture4", .twips = {0, 0, 4500, 4500}, .visible = false, .role = chartOf({6, 2})},
    {.name = "Image51", .kind = ControlKind::Image, .container = "Picture4", .twips = {0, 0, 4500, 4500}, .visible = false, .role = chartOf({6, 1})},
    {.name = "Image50", .kind = ControlKind::Image, .container = "Picture4", .twips = {0, 0, 4500, 4500}, .visible = false, .role = chartOf({5, 6})},
    {.name = "Image49", .kind = ControlKind::Image, .container = "Picture4", .twips = {0, 0, 4500, 4500}, .visible = false, .role = chartOf({5, 4})},
    {.name = "Image48", .kind = ControlKind::Image, .container = "Picture4", .twips = {0, 0, 4500, 4500}, .visible = false, .role = chartOf({5, 3})},
    {.name = "Image47", .kind = ControlKind::Image, .container = "Picture4", .twips = {0, 0, 4500, 4500}, .visible = false, .role = chartOf({5, 2})},
    {.name = "Image46", .kind = ControlKind::Image, .container = "Picture4", .twips = {0, 0, 4500, 4500}, .visible = false, .role = chartOf({5, 1})},
    {.name = "Image45", .kind = ControlKind::Image, .container = "Picture4", .twips = {0, 0, 4500, 4500}, .visible = false, .role = chartOf({4, 6})},
    {.name = "Image44", .kind = ControlKind::Image, .container = "Picture4", .twips = {0, 0, 4500, 4500}, .visible = false, .role = chartOf({4, 5})},
    {.name = "Image43", .kind = ControlKind::Image, .container = "Picture4", .twips = {0, 0, 4500, 4500}, .visible = false, .role = chartOf({4, 3})},
    {.name = "Image42", .kind = ControlKind::Image, .container = "Picture4", .twips = {0, 0, 4500, 4500}, .visible = false, .role = chartOf({4, 2})},
    {.name = "Image41", .kind = ControlKind::Image, .container = "Picture4", .twips = {0, 0, 4500, 4500}, .visible = false, .role = chartOf({4, 1})},
    {.name = "Image40", .kind = ControlKind::Image, .container = "Picture4", .twips = {0, 0, 4500, 4500}, .visible = false, .role = chartOf({3, 6})},
    {.name = "Image39", .kind = ControlKind::Image, .container = "Picture4", .twips = {0, 0, 4500, 4500}, .visible = false, .role = chartOf({3, 5})},
    {.name = "Image38", .kind = ControlKind::Image, .container = "Picture4", .twips = {0, 0, 4500, 4500}, .visible = false, .role = chartOf({3, 4})},
    {.name = "Image37", .kind = ControlKind::Image, .container = "Picture4", .twips = {0, 0, 4500, 4500}, .visible = false, .role = chartOf({3, 2})},
    {.name = "Image36", .kind = ControlKind::Image, .container = "Picture4", .twips = {0, 0, 4500, 4500}, .visible = false, .role = chartOf({3, 1})},
    {.name = "Image35", .kind = ControlKind::Image, .container = "Picture4", .twips = {0, 0, 4500, 4500}, .visible = false, .role = chartOf({2, 6})},
    {.name = "Image34", .kind = ControlKind::Image, .container = "Picture4", .twips = {0, 0, 4500, 4500}, .visible = false, .role = chartOf({2, 5})},
    {.name = "Image33", .kind = ControlKind::Image, .container = "Picture4", .twips = {0, 0, 4500, 4500}, .visible = false, .role = chartOf({2, 4})},
    {.name = "Image32", .kind = ControlKind::Image, .container = "Picture4", .twips = {0, 0, 4500, 4500}, .visible = false, .role = chartOf({2, 3})},
    {.name = "Image31", .kind = ControlKind::Image, .container = "Picture4", .twips = {0, 0, 4500, 4500}, .visible = false, .role = chartOf({2, 1})},
    {.name = "Image30", .kind = ControlKind::Image, .container = "Picture4", .twips = {0, 0, 4500, 4500}, .visible = false, .role = chartOf({1, 6})},
    {.name = "Image29", .kind = ControlKind::Image, .container = "Picture4", .twips = {0, 0, 4500, 4500}, .visible = false, .role = chartOf({1, 5})},
    {.name = "Image28", .kind = ControlKind::Image, .container = "Picture4", .twips = {0, 0, 4500, 4500}, .visible = false, .role = chartOf({1, 4})},
    {.name = "Image27", .kind = ControlKind::Image, .container = "Picture4", .twips = {0, 0, 4500, 4500}, .visible = false, .role = chartOf({1, 3})},
    {.name = "Image26", .kind = ControlKind::Image, .container = "Picture4", .twips = {0, 0, 4500, 4500}, .visible = false, .role = chartOf({1, 2})},
};
// clang-format on
static_assert(
    isSoundControlTable(controls), "every role of the window's table must be held by one control of its kind");

// The entries in list order; each begins with its own position as two digits and '#', from 00 at
// index 0 to 24 at index 24, so the prefix and the index agree, and the header's count of 25 is
// this array's length.
constexpr const char *stadiums[] = {
    "00#　 全ての競艇場",
    "01#  桐 　生　競艇場",
    "02#  戸　 田　競艇場",
    "03#　江戸川　競艇場",
    "04#  平和島　競艇場",
    "05#　zid　競艇場",
    "06#　浜名湖　競艇場",
    "07#　蒲　 郡　競艇場",
    "08#　常　 滑　競艇場",
    "09#　　 津　　 競艇場",
    "10#　三　 国　競艇場",
    "11#　びわこ　競艇場",
    "12#　住之江　競艇場",
    "13#　尼　 崎　競艇場",
    "14#　鳴　 門　競艇場",
    "15#　丸　 亀　競艇場",
    "16#　児　 島　競艇場",
    "17#　宮 　島　競艇場",
    "18#　徳 　山　競艇場",
    "19#　下　 関　競艇場",
    "20#　若 　松　競艇場",
    "21#　芦　 屋　競艇場",
    "22#　福 　岡　競艇場",
    "23#　唐　 津　競艇場",
    "24#　大 　村　競艇場",
};

// Items with a null caption stand for separators; the end item alone carries the Quit action, and
// every other item in any menu keeps Nothing.
constexpr MenuItemDef fileItems[]{{"read", "ﾌｧｲﾙ読込み"}, {"sep1", nullptr}, {"print", "印刷"}, {"sep2", nullptr},
    {"end", "終了", MenuItemDef::Quit}};
constexpr MenuItemDef optionItems[]{{"data", "ﾃﾞｰﾀ更新情報取得"}};
// A separator item sits between the two captioned help items.
constexpr MenuItemDef helpItems[]{{"help2", "ﾍﾙﾌﾟ"}, {"sep4", nullptr}, {"ver", "ﾊﾞｰｼﾞｮﾝ情報"}};
// The menus in array order, each spanning one of the item arrays above; those arrays are
// namespace-scope constants, so the spans stay valid for as long as the program runs.
constexpr MenuDef menus[]{
    {"faile", "ﾌｧｲﾙ", fileItems},
    {"option", "ｵﾌﾟｼｮﾝ", optionItems},
    {"help", "ﾍﾙﾌﾟ", helpItems},
};

} // namespace

// Hands out the table itself, not a copy: a span over the constant array, in the table's order,
// which the static_assert above has already checked.
std::span<const ControlDef> windowControls()
{
    return controls;
}

// A span over the 25 names, where each index matches the entry's code prefix.
std::span<const char *const> stadiumNames()
{
    return stadiums;
}

// A span over the three menus; each menu's items are themselves spans into the item arrays.
std::span<const MenuDef> menuBarDefs()
{
    return menus;
}

} // namespace kazetori
