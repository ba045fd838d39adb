#include "window_layout.h"

#include <deque>
#include <string>
#include <tuple>

namespace kazetori {

QRect twipsToPixels(const QRect &twips)
{
    return {twipsToPixels(twips.x()), twipsToPixels(twips.y()), twipsToPixels(twips.width()),
        twipsToPixels(twips.height())};
}

namespace {

constexpr const char *gothic = "ＭＳ Ｐゴシック";
constexpr const char *heavyGothic = "HGP重ね角ｺﾞｼｯｸH";
constexpr const char *titleFace = "CRPＣ＆Ｇブーケ";
constexpr const char *arial = "Arial";

constexpr Colour buttonFace{Colour::ButtonFace};
constexpr Colour buttonText{Colour::ButtonText};
constexpr Colour transparent{Colour::Transparent};

ControlDef make(
    const char *name, int index, ControlKind kind, const char *container, QRect twips, const char *text = "")
{
    ControlDef def;
    def.name = name;
    def.index = index;
    def.kind = kind;
    def.container = container;
    def.twips = twips;
    def.text = text;
    return def;
}

ControlDef makeLabel(const char *name, int index, QRect twips, const char *text, FontDef font, Colour fore, Colour back)
{
    ControlDef def = make(name, index, ControlKind::Label, "Form1", twips, text);
    def.font = font;
    def.fore = fore;
    def.back = back;
    return def;
}

ControlDef makeLine(const char *name, QRect twips, Colour colour)
{
    ControlDef def = make(name, -1, ControlKind::Line, "Form1", twips);
    def.back = colour;
    return def;
}

// Boat n's button stands in row n of its column.
QRect boatButtonRect(int left, int boat)
{
    return {left, 1800 + 600 * (boat - 1), 540, 540};
}

// The table lives for the whole program; a deque keeps every interned text where it was put.
const char *intern(std::string text)
{
    static std::deque<std::string> pool;
    return pool.emplace_back(std::move(text)).c_str();
}

const char *nameOf(const char *prefix, int number)
{
    return intern(prefix + std::to_string(number));
}

// Names a screen reader can tell apart, where the controls show only pictures.
constexpr const char *placeNames[] = {"1着", "2着", "3着"};
constexpr const char *boatNames[] = {"1号艇", "2号艇", "3号艇", "4号艇", "5号艇", "6号艇"};

const char *placeName(int place, const char *what)
{
    return intern(std::string(placeNames[place]) + " " + what);
}

void addMarkBox(std::vector<ControlDef> &controls, const char *box, int left, int tabIndex, int idleImage,
    int warningImage, int anyImage, int firstBoatImage, int place)
{
    ControlDef frame = make(box, -1, ControlKind::PictureBox, "Form1", QRect(left, 840, 810, 810));
    frame.back = buttonFace;
    frame.tabIndex = tabIndex;
    frame.accessibleName = placeName(place, "の表示");
    controls.push_back(frame);

    const QRect spot(0, 0, 750, 750);
    auto image = [&](int number, ImageSource source, const char *what) {
        ControlDef def = make(nameOf("Image", number), -1, ControlKind::Image, box, spot);
        def.image = source;
        def.accessibleName = placeName(place, (std::string("表示 ") + what).c_str());
        controls.push_back(def);
    };
    image(
        idleImage, {ImageSource::Small, static_cast<Picture>(static_cast<int>(Picture::IdleMark1) + place)}, "未選択");
    image(warningImage, {ImageSource::Small, Picture::WarningMark}, "入力の重複");
    if (anyImage > 0)
        image(anyImage, {ImageSource::Small, Picture::AnyMark}, "全艇");
    for (int boat = 6; boat >= 1; --boat)
        image(firstBoatImage + boat - 1, {ImageSource::Small, boatMark(boat)}, boatNames[boat - 1]);
}

std::vector<ControlDef> buildControls()
{
    std::vector<ControlDef> c;
    c.reserve(120);

    // Form1, topmost first. Windowed controls lie above the labels and lines drawn on the window itself.
    for (auto [name, left, text, tab] :
        {std::tuple{"Text4", 5160, "", 37}, std::tuple{"Text3", 4560, "0", 36}, std::tuple{"Text2", 3960, "0", 35}}) {
        ControlDef field = make(name, -1, ControlKind::TextField, "Form1", QRect(left, 240, 375, 375), text);
        field.visible = false;
        field.tabIndex = tab;
        c.push_back(field);
    }

    ControlDef resultArea = make("Picture4", -1, ControlKind::PictureBox, "Form1", QRect(3960, 840, 4815, 4575));
    resultArea.back = Colour::fixed(255, 255, 192);
    resultArea.tabIndex = 34;
    c.push_back(resultArea);

    ControlDef any = make("Command31", 31, ControlKind::Button, "Form1", QRect(2780, 5520, 540, 540));
    any.enabled = false;
    any.tabIndex = 30;
    any.image = {ImageSource::Small, Picture::FaceAny};
    any.accessibleName = "3着 全艇";
    c.push_back(any);

    ControlDef combo = make("Combo2", -1, ControlKind::ComboBox, "Form1", QRect(1280, 360, 2175, 300), "競艇場の選択");
    combo.enabled = false;
    combo.tabIndex = 29;
    c.push_back(combo);

    auto textButton = [&](const char *name, const char *caption, QRect rect, qreal size, bool enabled, int tab) {
        ControlDef button = make(name, -1, ControlKind::Button, "Form1", rect, caption);
        button.font = {gothic, size, true};
        button.enabled = enabled;
        button.tabIndex = tab;
        c.push_back(button);
    };
    textButton("Command24", "３着目を予想する", QRect(3960, 6240, 2300, 495), 11.25, true, 28);
    textButton("Command23", "３連単の確率を算出", QRect(6480, 5520, 2300, 495), 11.25, false, 27);
    textButton("Command22", "勝負レースの確認", QRect(3960, 5520, 2300, 495), 11.25, true, 26);
    textButton("Command21", "終了", QRect(7320, 6240, 1455, 495), 14.25, true, 25);

    auto boatColumn = [&](int firstCommand, int left, bool enabled, int firstTab, int place) {
        for (int boat = 6; boat >= 1; --boat) {
            const int number = firstCommand + boat - 1;
            ControlDef button
                = make(nameOf("Command", number), number, ControlKind::Button, "Form1", boatButtonRect(left, boat));
            button.enabled = enabled;
            button.tabIndex = firstTab + boat - 1;
            button.image = {ImageSource::Small, boatFace(boat)};
            button.accessibleName = placeName(place, boatNames[boat - 1]);
            c.push_back(button);
        }
    };
    boatColumn(15, 2780, false, 17, 2);
    boatColumn(9, 1580, true, 11, 1);
    textButton("Command8", "データ登録 ／ ＥＮＴＥＲ", QRect(360, 6240, 2950, 495), 12, false, 10);
    textButton("Command7", "クリア", QRect(360, 5550, 2055, 495), 14.25, true, 9);
    boatColumn(1, 380, true, 3, 0);

    addMarkBox(c, "Picture3", 2640, 2, 21, 23, 24, 15, 2);
    addMarkBox(c, "Picture2", 1440, 1, 14, 22, 0, 8, 1);
    addMarkBox(c, "Picture1", 240, 0, 7, 25, 0, 1, 0);

    ControlDef clock = makeLabel(
        "Label3", -1, QRect(2550, 70, 1095, 255), "", {arial, 11.25, true}, Colour::fixed(64, 64, 64), buttonFace);
    clock.tabIndex = 33;
    c.push_back(clock);
    ControlDef days = makeLabel(
        "days", -1, QRect(300, 100, 2175, 255), "", {gothic, 9.75, true}, Colour::fixed(0, 0, 255), buttonFace);
    days.tabIndex = 32;
    c.push_back(days);
    ControlDef title = makeLabel("Label2", -1, QRect(6000, 135, 2775, 585), " カゼトリ 　　　　　   　 zid競艇Ver1.00",
        {titleFace, 14.25, false}, Colour::fixed(0, 0, 192), Colour::fixed(192, 255, 192));
    title.tabIndex = 31;
    c.push_back(title);

    // Lines run past the client area and are cut at its edges; their rectangles are one pixel thick.
    c.push_back(makeLine("Line4", QRect(0, 20, 9480, 15), Colour{Colour::ButtonHighlight}));
    c.push_back(makeLine("Line3", QRect(0, 0, 9480, 15), Colour{Colour::ButtonShadow}));
    c.push_back(makeLine("Line2", QRect(3730, 120, 15, 7320), Colour{Colour::ButtonHighlight}));
    c.push_back(makeLine("Line1", QRect(3720, 120, 15, 7320), Colour{Colour::ButtonShadow}));

    ControlDef dash1
        = makeLabel("Label1", 1, QRect(2230, 960, 375, 480), "-", {heavyGothic, 27.75, true}, buttonText, buttonFace);
    // The heavy face's line is taller than the label: centring keeps the dash level with the mark boxes.
    dash1.alignment = Qt::AlignLeft | Qt::AlignVCenter;
    dash1.tabIndex = 24;
    c.push_back(dash1);
    ControlDef dash0 = dash1;
    dash0.index = 0;
    dash0.twips = QRect(1050, 960, 495, 480);
    dash0.tabIndex = 23;
    c.push_back(dash0);

    // The result area, topmost first: the tip text, the blank chart, then the charts from the last pair down.
    ControlDef tip = makeLabel(
        "Label4", -1, QRect(120, 240, 4455, 2895), "", {gothic, 18, false}, Colour::fixed(0, 0, 255), transparent);
    tip.container = "Picture4";
    tip.tabIndex = 38;
    c.push_back(tip);
    ControlDef blank = make("Image56", -1, ControlKind::Image, "Picture4", QRect(0, 0, 4500, 4500));
    blank.visible = false;
    blank.image = {ImageSource::BlankChart};
    c.push_back(blank);
    for (int number = 55; number >= 26; --number) {
        ControlDef chart = make(nameOf("Image", number), -1, ControlKind::Image, "Picture4", QRect(0, 0, 4500, 4500));
        chart.visible = false;
        chart.image = {ImageSource::Chart, Picture::WindowIcon, number - 26};
        c.push_back(chart);
    }
    return c;
}

} // namespace

const std::vector<ControlDef> &windowControls()
{
    static const std::vector<ControlDef> controls = buildControls();
    return controls;
}

const std::vector<const char *> &stadiumNames()
{
    static const std::vector<const char *> names{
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
    return names;
}

const std::vector<MenuDef> &menuBarDefs()
{
    static const std::vector<MenuDef> menus{
        {"faile", "ﾌｧｲﾙ",
            {{"read", "ﾌｧｲﾙ読込み"}, {"sep1", nullptr}, {"print", "印刷"}, {"sep2", nullptr}, {"end", "終了"}}},
        {"option", "ｵﾌﾟｼｮﾝ", {{"data", "ﾃﾞｰﾀ更新情報取得"}}},
        {"help", "ﾍﾙﾌﾟ", {{"help2", "ﾍﾙﾌﾟ"}, {"sep4", nullptr}, {"ver", "ﾊﾞｰｼﾞｮﾝ情報"}}},
    };
    return menus;
}

} // namespace kazetori
