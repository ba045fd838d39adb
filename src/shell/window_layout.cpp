/*
 * Holds the whole window layout as constant tables in an unnamed namespace: the controls, the
 * stadium list and the menu bar. Each table is handed out as a span over its static array, so
 * callers read the rows but cannot change them. Within each container the control rows run topmost
 * first. The Form1 controls come first, then each mark box followed by its marks, then the labels
 * and lines, and last the result area's hidden charts. The small builders and Colour constants
 * below fill each row's image and colour fields, and the rectangles stay in twips until
 * twipsToPixels converts them.
 */
#include "shell/window_layout.h"

namespace kazetori {

// Converts each of the four fields separately with the int overload, so a control's pixel size
// depends only on its twip size. Every 540-twip boat button is 36 pixels wide wherever it sits,
// though its right edge may land one pixel away from where converting x + width would put it.
QRect twipsToPixels(const QRect &twips)
{
    // Command1's {380, 1800, 540, 540} becomes {(387)/15, (1807)/15, (547)/15, (547)/15} = {25,
    // 120, 36, 36}. A mark image's 750 twips become 757/15 = 50 pixels, which is the size of the
    // 50 x 50 marks.
    return {twipsToPixels(twips.x()), twipsToPixels(twips.y()), twipsToPixels(twips.width()),
        twipsToPixels(twips.height())};
}

namespace {

// These colours carry only a kind and leave rgb at 0, because only Colour::fixed sets an RGB
// value; these kinds name the desktop colours that are resolved through the palette. buttonFace
// backs the three mark boxes and most labels.
constexpr Colour buttonFace{Colour::ButtonFace};
// Only the two Label1 dash labels use this as their text colour.
constexpr Colour buttonText{Colour::ButtonText};
// Lines come in shadow and highlight pairs one pixel apart. Line3 at y 0 and Line4 at y 20 convert
// to pixel rows 0 and 1 (27/15 = 1). Line1 at x 3720 and Line2 at x 3730 convert to columns 248
// and 249.
constexpr Colour buttonShadow{Colour::ButtonShadow};
constexpr Colour buttonHighlight{Colour::ButtonHighlight};
// Only Label4 uses this as its background. Label4 is the tip text that sits above the blank chart
// and the charts inside Picture4.
constexpr Colour transparent{Colour::Transparent};

// Builds the image of every mark-box picture and every boat button face. The pair stays
// default-constructed because only a Chart source reads it.
constexpr ImageSource small(Picture picture)
{
    // The brace order follows ImageSource's fields: kind, picture, pair.
    return {ImageSource::Small, picture, {}};
}
// Gives the chart of one ordered pair of first and second boats. For example, chartOf({6, 5}) is
// Image55's chart.
constexpr ImageSource chartOf(OrderedPair pair)
{
    // The picture field is filled with WindowIcon only because aggregate order puts it before the
    // pair; a Chart source never reads it.
    return {ImageSource::Chart, Picture::WindowIcon, pair};
}
// Sets only the kind, leaving picture and pair at their defaults. Image56 uses it, and it sits
// above all thirty chart images in Picture4.
constexpr ImageSource blankChart{ImageSource::BlankChart};

// clang-format off
constexpr ControlDef controls[] = {
    // Form1, topmost first. Windowed controls lie above the labels and lines drawn on the window itself.
    {.name = "Text4", .kind = ControlKind::TextField, .twips = {5160, 240, 375, 375}, .visible = false, .tabIndex = 37},
    {.name = "Text3", .kind = ControlKind::TextField, .twips = {4560, 240, 375, 375}, .text = "0", .visible = false, .tabIndex = 36},
    {.name = "Text2", .kind = ControlKind::TextField, .twips = {3960, 240, 375, 375}, .text = "0", .visible = false, .tabIndex = 35},
    {.name = "Picture4", .kind = ControlKind::PictureBox, .twips = {3960, 840, 4815, 4575}, .back = Colour::fixed(255, 255, 192), .tabIndex = 34, .accessibleName = "予想の結果"},
    {.name = "Command31", .index = 31, .kind = ControlKind::Button, .twips = {2780, 5520, 540, 540}, .enabled = false, .tabIndex = 30, .place = 3, .image = small(Picture::FaceAny), .accessibleName = "3着 全艇"},
    {.name = "Combo2", .kind = ControlKind::ComboBox, .twips = {1280, 360, 2175, 300}, .text = "競艇場の選択", .enabled = false, .tabIndex = 29},
    {.name = "Command24", .kind = ControlKind::Button, .twips = {3960, 6240, 2300, 495}, .text = "３着目を予想する", .font = {Face::Gothic, 11.25, true}, .tabIndex = 28},
    {.name = "Command23", .kind = ControlKind::Button, .twips = {6480, 5520, 2300, 495}, .text = "３連単の確率を算出", .font = {Face::Gothic, 11.25, true}, .enabled = false, .tabIndex = 27},
    {.name = "Command22", .kind = ControlKind::Button, .twips = {3960, 5520, 2300, 495}, .text = "勝負レースの確認", .font = {Face::Gothic, 11.25, true}, .tabIndex = 26},
    {.name = "Command21", .kind = ControlKind::Button, .twips = {7320, 6240, 1455, 495}, .text = "終了", .font = {Face::Gothic, 14.25, true}, .tabIndex = 25},
    {.name = "Command20", .index = 20, .kind = ControlKind::Button, .twips = {2780, 4800, 540, 540}, .enabled = false, .tabIndex = 22, .place = 3, .image = small(Picture::Face6), .accessibleName = "3着 6号艇"},
    {.name = "Command19", .index = 19, .kind = ControlKind::Button, .twips = {2780, 4200, 540, 540}, .enabled = false, .tabIndex = 21, .place = 3, .image = small(Picture::Face5), .accessibleName = "3着 5号艇"},
    {.name = "Command18", .index = 18, .kind = ControlKind::Button, .twips = {2780, 3600, 540, 540}, .enabled = false, .tabIndex = 20, .place = 3, .image = small(Picture::Face4), .accessibleName = "3着 4号艇"},
    {.name = "Command17", .index = 17, .kind = ControlKind::Button, .twips = {2780, 3000, 540, 540}, .enabled = false, .tabIndex = 19, .place = 3, .image = small(Picture::Face3), .accessibleName = "3着 3号艇"},
    {.name = "Command16", .index = 16, .kind = ControlKind::Button, .twips = {2780, 2400, 540, 540}, .enabled = false, .tabIndex = 18, .place = 3, .image = small(Picture::Face2), .accessibleName = "3着 2号艇"},
    {.name = "Command15", .index = 15, .kind = ControlKind::Button, .twips = {2780, 1800, 540, 540}, .enabled = false, .tabIndex = 17, .place = 3, .image = small(Picture::Face1), .accessibleName = "3着 1号艇"},
    {.name = "Command14", .index = 14, .kind = ControlKind::Button, .twips = {1580, 4800, 540, 540}, .tabIndex = 16, .place = 2, .image = small(Picture::Face6), .accessibleName = "2着 6号艇"},
    {.name = "Command13", .index = 13, .kind = ControlKind::Button, .twips = {1580, 4200, 540, 540}, .tabIndex = 15, .place = 2, .image = small(Picture::Face5), .accessibleName = "2着 5号艇"},
    {.name = "Command12", .index = 12, .kind = ControlKind::Button, .twips = {1580, 3600, 540, 540}, .tabIndex = 14, .place = 2, .image = small(Picture::Face4), .accessibleName = "2着 4号艇"},
    {.name = "Command11", .index = 11, .kind = ControlKind::Button, .twips = {1580, 3000, 540, 540}, .tabIndex = 13, .place = 2, .image = small(Picture::Face3), .accessibleName = "2着 3号艇"},
    {.name = "Command10", .index = 10, .kind = ControlKind::Button, .twips = {1580, 2400, 540, 540}, .tabIndex = 12, .place = 2, .image = small(Picture::Face2), .accessibleName = "2着 2号艇"},
    {.name = "Command9", .index = 9, .kind = ControlKind::Button, .twips = {1580, 1800, 540, 540}, .tabIndex = 11, .place = 2, .image = small(Picture::Face1), .accessibleName = "2着 1号艇"},
    {.name = "Command8", .kind = ControlKind::Button, .twips = {360, 6240, 2950, 495}, .text = "データ登録 ／ ＥＮＴＥＲ", .font = {Face::Gothic, 12, true}, .enabled = false, .tabIndex = 10},
    {.name = "Command7", .kind = ControlKind::Button, .twips = {360, 5550, 2055, 495}, .text = "クリア", .font = {Face::Gothic, 14.25, true}, .tabIndex = 9},
    {.name = "Command6", .index = 6, .kind = ControlKind::Button, .twips = {380, 4800, 540, 540}, .tabIndex = 8, .place = 1, .image = small(Picture::Face6), .accessibleName = "1着 6号艇"},
    {.name = "Command5", .index = 5, .kind = ControlKind::Button, .twips = {380, 4200, 540, 540}, .tabIndex = 7, .place = 1, .image = small(Picture::Face5), .accessibleName = "1着 5号艇"},
    {.name = "Command4", .index = 4, .kind = ControlKind::Button, .twips = {380, 3600, 540, 540}, .tabIndex = 6, .place = 1, .image = small(Picture::Face4), .accessibleName = "1着 4号艇"},
    {.name = "Command3", .index = 3, .kind = ControlKind::Button, .twips = {380, 3000, 540, 540}, .tabIndex = 5, .place = 1, .image = small(Picture::Face3), .accessibleName = "1着 3号艇"},
    {.name = "Command2", .index = 2, .kind = ControlKind::Button, .twips = {380, 2400, 540, 540}, .tabIndex = 4, .place = 1, .image = small(Picture::Face2), .accessibleName = "1着 2号艇"},
    {.name = "Command1", .index = 1, .kind = ControlKind::Button, .twips = {380, 1800, 540, 540}, .tabIndex = 3, .place = 1, .image = small(Picture::Face1), .accessibleName = "1着 1号艇"},
    {.name = "Picture3", .kind = ControlKind::PictureBox, .twips = {2640, 840, 810, 810}, .back = buttonFace, .tabIndex = 2, .place = 3, .accessibleName = "3着 の表示"},

    // The mark boxes, each with its pictures topmost first: the idle mark over the warning mark over the rest.
    {.name = "Image21", .kind = ControlKind::Image, .container = "Picture3", .twips = {0, 0, 750, 750}, .place = 3, .image = small(Picture::IdleMark3), .accessibleName = "3着 表示 未選択"},
    {.name = "Image23", .kind = ControlKind::Image, .container = "Picture3", .twips = {0, 0, 750, 750}, .place = 3, .image = small(Picture::WarningMark), .accessibleName = "3着 表示 入力の重複"},
    {.name = "Image24", .kind = ControlKind::Image, .container = "Picture3", .twips = {0, 0, 750, 750}, .place = 3, .image = small(Picture::AnyMark), .accessibleName = "3着 表示 全艇"},
    {.name = "Image20", .kind = ControlKind::Image, .container = "Picture3", .twips = {0, 0, 750, 750}, .place = 3, .image = small(Picture::Mark6), .accessibleName = "3着 表示 6号艇"},
    {.name = "Image19", .kind = ControlKind::Image, .container = "Picture3", .twips = {0, 0, 750, 750}, .place = 3, .image = small(Picture::Mark5), .accessibleName = "3着 表示 5号艇"},
    {.name = "Image18", .kind = ControlKind::Image, .container = "Picture3", .twips = {0, 0, 750, 750}, .place = 3, .image = small(Picture::Mark4), .accessibleName = "3着 表示 4号艇"},
    {.name = "Image17", .kind = ControlKind::Image, .container = "Picture3", .twips = {0, 0, 750, 750}, .place = 3, .image = small(Picture::Mark3), .accessibleName = "3着 表示 3号艇"},
    {.name = "Image16", .kind = ControlKind::Image, .container = "Picture3", .twips = {0, 0, 750, 750}, .place = 3, .image = small(Picture::Mark2), .accessibleName = "3着 表示 2号艇"},
    {.name = "Image15", .kind = ControlKind::Image, .container = "Picture3", .twips = {0, 0, 750, 750}, .place = 3, .image = small(Picture::Mark1), .accessibleName = "3着 表示 1号艇"},
    {.name = "Picture2", .kind = ControlKind::PictureBox, .twips = {1440, 840, 810, 810}, .back = buttonFace, .tabIndex = 1, .place = 2, .accessibleName = "2着 の表示"},
    {.name = "Image14", .kind = ControlKind::Image, .container = "Picture2", .twips = {0, 0, 750, 750}, .place = 2, .image = small(Picture::IdleMark2), .accessibleName = "2着 表示 未選択"},
    {.name = "Image22", .kind = ControlKind::Image, .container = "Picture2", .twips = {0, 0, 750, 750}, .place = 2, .image = small(Picture::WarningMark), .accessibleName = "2着 表示 入力の重複"},
    {.name = "Image13", .kind = ControlKind::Image, .container = "Picture2", .twips = {0, 0, 750, 750}, .place = 2, .image = small(Picture::Mark6), .accessibleName = "2着 表示 6号艇"},
    {.name = "Image12", .kind = ControlKind::Image, .container = "Picture2", .twips = {0, 0, 750, 750}, .place = 2, .image = small(Picture::Mark5), .accessibleName = "2着 表示 5号艇"},
    {.name = "Image11", .kind = ControlKind::Image, .container = "Picture2", .twips = {0, 0, 750, 750}, .place = 2, .image = small(Picture::Mark4), .accessibleName = "2着 表示 4号艇"},
    {.name = "Image10", .kind = ControlKind::Image, .container = "Picture2", .twips = {0, 0, 750, 750}, .place = 2, .image = small(Picture::Mark3), .accessibleName = "2着 表示 3号艇"},
    {.name = "Image9", .kind = ControlKind::Image, .container = "Picture2", .twips = {0, 0, 750, 750}, .place = 2, .image = small(Picture::Mark2), .accessibleName = "2着 表示 2号艇"},
    {.name = "Image8", .kind = ControlKind::Image, .container = "Picture2", .twips = {0, 0, 750, 750}, .place = 2, .image = small(Picture::Mark1), .accessibleName = "2着 表示 1号艇"},
    {.name = "Picture1", .kind = ControlKind::PictureBox, .twips = {240, 840, 810, 810}, .back = buttonFace, .tabIndex = 0, .place = 1, .accessibleName = "1着 の表示"},
    {.name = "Image7", .kind = ControlKind::Image, .container = "Picture1", .twips = {0, 0, 750, 750}, .place = 1, .image = small(Picture::IdleMark1), .accessibleName = "1着 表示 未選択"},
    {.name = "Image25", .kind = ControlKind::Image, .container = "Picture1", .twips = {0, 0, 750, 750}, .place = 1, .image = small(Picture::WarningMark), .accessibleName = "1着 表示 入力の重複"},
    {.name = "Image6", .kind = ControlKind::Image, .container = "Picture1", .twips = {0, 0, 750, 750}, .place = 1, .image = small(Picture::Mark6), .accessibleName = "1着 表示 6号艇"},
    {.name = "Image5", .kind = ControlKind::Image, .container = "Picture1", .twips = {0, 0, 750, 750}, .place = 1, .image = small(Picture::Mark5), .accessibleName = "1着 表示 5号艇"},
    {.name = "Image4", .kind = ControlKind::Image, .container = "Picture1", .twips = {0, 0, 750, 750}, .place = 1, .image = small(Picture::Mark4), .accessibleName = "1着 表示 4号艇"},
    {.name = "Image3", .kind = ControlKind::Image, .container = "Picture1", .twips = {0, 0, 750, 750}, .place = 1, .image = small(Picture::Mark3), .accessibleName = "1着 表示 3号艇"},
    {.name = "Image2", .kind = ControlKind::Image, .container = "Picture1", .twips = {0, 0, 750, 750}, .place = 1, .image = small(Picture::Mark2), .accessibleName = "1着 表示 2号艇"},
    {.name = "Image1", .kind = ControlKind::Image, .container = "Picture1", .twips = {0, 0, 750, 750}, .place = 1, .image = small(Picture::Mark1), .accessibleName = "1着 表示 1号艇"},
    {.name = "Label3", .kind = ControlKind::Label, .twips = {2550, 70, 1095, 255}, .font = {Face::Arial, 11.25, true}, .fore = Colour::fixed(64, 64, 64), .back = buttonFace, .tabIndex = 33},

    {.name = "days", .kind = ControlKind::Label, .twips = {300, 100, 2175, 255}, .font = {Face::Gothic, 9.75, true}, .fore = Colour::fixed(0, 0, 255), .back = buttonFace, .tabIndex = 32},
    {.name = "Label2", .kind = ControlKind::Label, .twips = {6000, 135, 2775, 585}, .text = " カゼトリ 　　　　　   　 zid競艇Ver1.00", .font = {Face::Decorative, 14.25, false}, .fore = Colour::fixed(0, 0, 192), .back = Colour::fixed(192, 255, 192), .tabIndex = 31},
    {.name = "Line4", .kind = ControlKind::Line, .twips = {0, 20, 9480, 15}, .back = buttonHighlight},
    // Lines run past the client area and are cut at its edges; their rectangles are one pixel thick.
    {.name = "Line3", .kind = ControlKind::Line, .twips = {0, 0, 9480, 15}, .back = buttonShadow},
    {.name = "Line2", .kind = ControlKind::Line, .twips = {3730, 120, 15, 7320}, .back = buttonHighlight},
    {.name = "Line1", .kind = ControlKind::Line, .twips = {3720, 120, 15, 7320}, .back = buttonShadow},
    {.name = "Label1", .index = 1, .kind = ControlKind::Label, .twips = {2230, 960, 375, 480}, .text = "-", .font = {Face::HeavyGothic, 27.75, true}, .fore = buttonText, .back = buttonFace, .tabIndex = 24, .alignment = Qt::AlignLeft | Qt::AlignVCenter},
    // The heavy face's line is taller than the dash labels: centring keeps the dashes level with the mark boxes.
    {.name = "Label1", .index = 0, .kind = ControlKind::Label, .twips = {1050, 960, 495, 480}, .text = "-", .font = {Face::HeavyGothic, 27.75, true}, .fore = buttonText, .back = buttonFace, .tabIndex = 23, .alignment = Qt::AlignLeft | Qt::AlignVCenter},
    {.name = "Label4", .kind = ControlKind::Label, .container = "Picture4", .twips = {120, 240, 4455, 2895}, .font = {Face::Gothic, 18, false}, .fore = Colour::fixed(0, 0, 255), .back = transparent, .tabIndex = 38},

    // The result area, topmost first: the tip text, the blank chart, then the charts from the last pair down.
    {.name = "Image56", .kind = ControlKind::Image, .container = "Picture4", .twips = {0, 0, 4500, 4500}, .visible = false, .image = blankChart},
    {.name = "Image55", .kind = ControlKind::Image, .container = "Picture4", .twips = {0, 0, 4500, 4500}, .visible = false, .image = chartOf({6, 5})},
    {.name = "Image54", .kind = ControlKind::Image, .container = "Picture4", .twips = {0, 0, 4500, 4500}, .visible = false, .image = chartOf({6, 4})},
    {.name = "Image53", .kind = ControlKind::Image, .container = "Picture4", .twips = {0, 0, 4500, 4500}, .visible = false, .image = chartOf({6, 3})},
    {.name = "Image52", .kind = ControlKind::Image, .container = "Picture4", .twips = {0, 0, 4500, 4500}, .visible = false, .image = chartOf({6, 2})},
    {.name = "Image51", .kind = ControlKind::Image, .container = "Picture4", .twips = {0, 0, 4500, 4500}, .visible = false, .image = chartOf({6, 1})},
    {.name = "Image50", .kind = ControlKind::Image, .container = "Picture4", .twips = {0, 0, 4500, 4500}, .visible = false, .image = chartOf({5, 6})},
    {.name = "Image49", .kind = ControlKind::Image, .container = "Picture4", .twips = {0, 0, 4500, 4500}, .visible = false, .image = chartOf({5, 4})},
    {.name = "Image48", .kind = ControlKind::Image, .container = "Picture4", .twips = {0, 0, 4500, 4500}, .visible = false, .image = chartOf({5, 3})},
    {.name = "Image47", .kind = ControlKind::Image, .container = "Picture4", .twips = {0, 0, 4500, 4500}, .visible = false, .image = chartOf({5, 2})},
    {.name = "Image46", .kind = ControlKind::Image, .container = "Picture4", .twips = {0, 0, 4500, 4500}, .visible = false, .image = chartOf({5, 1})},
    {.name = "Image45", .kind = ControlKind::Image, .container = "Picture4", .twips = {0, 0, 4500, 4500}, .visible = false, .image = chartOf({4, 6})},
    {.name = "Image44", .kind = ControlKind::Image, .container = "Picture4", .twips = {0, 0, 4500, 4500}, .visible = false, .image = chartOf({4, 5})},
    {.name = "Image43", .kind = ControlKind::Image, .container = "Picture4", .twips = {0, 0, 4500, 4500}, .visible = false, .image = chartOf({4, 3})},
    {.name = "Image42", .kind = ControlKind::Image, .container = "Picture4", .twips = {0, 0, 4500, 4500}, .visible = false, .image = chartOf({4, 2})},
    {.name = "Image41", .kind = ControlKind::Image, .container = "Picture4", .twips = {0, 0, 4500, 4500}, .visible = false, .image = chartOf({4, 1})},
    {.name = "Image40", .kind = ControlKind::Image, .container = "Picture4", .twips = {0, 0, 4500, 4500}, .visible = false, .image = chartOf({3, 6})},
    {.name = "Image39", .kind = ControlKind::Image, .container = "Picture4", .twips = {0, 0, 4500, 4500}, .visible = false, .image = chartOf({3, 5})},
    {.name = "Image38", .kind = ControlKind::Image, .container = "Picture4", .twips = {0, 0, 4500, 4500}, .visible = false, .image = chartOf({3, 4})},
    {.name = "Image37", .kind = ControlKind::Image, .container = "Picture4", .twips = {0, 0, 4500, 4500}, .visible = false, .image = chartOf({3, 2})},
    {.name = "Image36", .kind = ControlKind::Image, .container = "Picture4", .twips = {0, 0, 4500, 4500}, .visible = false, .image = chartOf({3, 1})},
    {.name = "Image35", .kind = ControlKind::Image, .container = "Picture4", .twips = {0, 0, 4500, 4500}, .visible = false, .image = chartOf({2, 6})},
    {.name = "Image34", .kind = ControlKind::Image, .container = "Picture4", .twips = {0, 0, 4500, 4500}, .visible = false, .image = chartOf({2, 5})},
    {.name = "Image33", .kind = ControlKind::Image, .container = "Picture4", .twips = {0, 0, 4500, 4500}, .visible = false, .image = chartOf({2, 4})},
    {.name = "Image32", .kind = ControlKind::Image, .container = "Picture4", .twips = {0, 0, 4500, 4500}, .visible = false, .image = chartOf({2, 3})},
    {.name = "Image31", .kind = ControlKind::Image, .container = "Picture4", .twips = {0, 0, 4500, 4500}, .visible = false, .image = chartOf({2, 1})},
    {.name = "Image30", .kind = ControlKind::Image, .container = "Picture4", .twips = {0, 0, 4500, 4500}, .visible = false, .image = chartOf({1, 6})},
    {.name = "Image29", .kind = ControlKind::Image, .container = "Picture4", .twips = {0, 0, 4500, 4500}, .visible = false, .image = chartOf({1, 5})},
    {.name = "Image28", .kind = ControlKind::Image, .container = "Picture4", .twips = {0, 0, 4500, 4500}, .visible = false, .image = chartOf({1, 4})},
    {.name = "Image27", .kind = ControlKind::Image, .container = "Picture4", .twips = {0, 0, 4500, 4500}, .visible = false, .image = chartOf({1, 3})},
    {.name = "Image26", .kind = ControlKind::Image, .container = "Picture4", .twips = {0, 0, 4500, 4500}, .visible = false, .image = chartOf({1, 2})},
};
// clang-format on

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

// Separator rows have a null caption but still carry their own names, sep1 and sep2, so each item
// keeps a distinct name.
constexpr MenuItemDef fileItems[]{
    {"read", "ﾌｧｲﾙ読込み"}, {"sep1", nullptr}, {"print", "印刷"}, {"sep2", nullptr}, {"end", "終了"}};
// A one-item menu; its span length comes from the array as well.
constexpr MenuItemDef optionItems[]{{"data", "ﾃﾞｰﾀ更新情報取得"}};
// The separator here is named sep4 and has a null caption like the File menu's separators.
constexpr MenuItemDef helpItems[]{{"help2", "ﾍﾙﾌﾟ"}, {"sep4", nullptr}, {"ver", "ﾊﾞｰｼﾞｮﾝ情報"}};
// Each MenuDef's item span is deduced from the named array, so adding an item to fileItems,
// optionItems or helpItems changes the span's length with no count to update. The arrays have
// static storage, so the spans stay valid for the whole program.
constexpr MenuDef menus[]{
    {"faile", "ﾌｧｲﾙ", fileItems},
    {"option", "ｵﾌﾟｼｮﾝ", optionItems},
    {"help", "ﾍﾙﾌﾟ", helpItems},
};

} // namespace

// Returns the full controls table. Members of a control array repeat the name and differ by index:
// the two Label1 dashes are index 0 and 1, and each boat button's index equals its command number
// (Command9 is index 9). The place field ties an entry column together. Place 1 is Command1 to
// Command6, Picture1 and Image1 to Image7 with Image25. Place 3 starts with its buttons disabled
// and is the only mark box with an AnyMark picture (Image24), matching Command31's FaceAny face.
// Every chart image starts hidden.
std::span<const ControlDef> windowControls()
{
    // The constexpr array converts implicitly to a span of const ControlDef over all its rows.
    // Because the array has static storage, the span never dangles.
    return controls;
}

// Returns the 25 stadium entries. Each entry starts with its own index as two digits and a '#':
// entry 0 is "00#" and entry 24 is "24#". The names are padded with a mix of full-width and ASCII
// spaces, so entries differ in length and should be compared whole, not trimmed.
std::span<const char *const> stadiumNames()
{
    // Converts to a span of const pointers to const char; the pointed-to literals live for the
    // whole program.
    return stadiums;
}

// Returns the menu bar in table order. The File menu's name is "faile" as written in the table, so
// anything that looks a menu up by name must use that spelling.
std::span<const MenuDef> menuBarDefs()
{
    // The span covers all three MenuDef rows; each row's own items span points into the arrays
    // defined above.
    return menus;
}

} // namespace kazetori
