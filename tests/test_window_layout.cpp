// The window as built: every control's place, font, colours, state, stacking and tab order, checked against
// tables written here from the window's description in pixels, not taken from the code's own table.
#include "predict/advice_table.h"
#include "window_test.h"

#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>
#include <QtTest>
#include <memory>

using kazetori::MainWindow;

namespace {

// The face name is kept as written, in full-width letters, because the font rows compare families
// with it by exact string.
constexpr auto gothic = "ＭＳ Ｐゴシック";

// findControl returns the first descendant with this objectName. With an index of 0 or more, the
// widget's "index" property must also equal it, which tells the two Label1 widgets apart. A widget
// without that property reads as 0. The result is nullptr when nothing matches, so callers check
// it.
QWidget *findControl(QWidget *window, const QString &name, int index = -1)
{
    const auto widgets = window->findChildren<QWidget *>(name);
    for (QWidget *w : widgets) {
        if (index < 0 || w->property("index").toInt() == index)
            return w;
    }
    return nullptr;
}

// Position inside the container's client area, which for a picture box lies inside its border.
QRect clientGeometry(QWidget *w)
{
    // A child of a QFrame whose name starts with "Picture" is shifted by the frame's contentsRect
    // top-left, (2, 2) for these boxes, so its rect reads from inside the border. Any other parent
    // leaves the rect as it is.
    QRect r = w->geometry();
    if (auto *box = qobject_cast<QFrame *>(w->parentWidget()); box && box->objectName().startsWith("Picture"))
        r.translate(-box->contentsRect().topLeft());
    return r;
}

QStringList spaceRuns(const QString &text)
{
    // Consecutive ASCII and ideographic spaces form one run, spelt by code point and joined with
    // single spaces. A non-space character closes the run, and the step after the loop keeps a run
    // at the end. For example, "01#  桐" begins with the run "0020 0020".
    QStringList runs;
    QStringList current;
    for (QChar c : text) {
        if (c == QChar(0x3000) || c == QChar(' ')) {
            current << (c == QChar(' ') ? "0020" : "3000");
        } else if (!current.isEmpty()) {
            runs << current.join(' ');
            current.clear();
        }
    }
    if (!current.isEmpty())
        runs << current.join(' ');
    return runs;
}

} // namespace

class TestWindowLayout : public WindowTest
{
    Q_OBJECT
public:
    TestWindowLayout() : WindowTest(Shown::No) { }

private slots:

    void windowFrame()
    {
        QCOMPARE(m_window->objectName(), QStringLiteral("Form1"));
        QCOMPARE(m_window->windowTitle(), QStringLiteral("カゼトリ"));
        // The client area is fixed at 603 × 466.
        QCOMPARE(m_window->centralWidget()->size(), QSize(603, 466));
        QCOMPARE(m_window->minimumSize(), m_window->maximumSize());
        // The window's height is the client area plus the menu bar's size hint; the window is not
        // shown for this check.
        QCOMPARE(m_window->height(), 466 + m_window->menuBar()->sizeHint().height());
        const Qt::WindowFlags flags = m_window->windowFlags();
        QVERIFY(flags & Qt::WindowMinimizeButtonHint);
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
        QVERIFY(!m_window->windowIcon().isNull());
        // The desktop entry and the metainfo are named and versioned alike.
        QCOMPARE(QGuiApplication::desktopFileName(), QStringLiteral("org.kazetori.Kazetori"));
        // X11 takes the window class from the application name; docks match it to the entry's StartupWMClass.
        QCOMPARE(QApplication::applicationName(), QGuiApplication::desktopFileName());
        // The version must be "1.00", and the next step requires Label2's title to end with "Ver"
        // followed by that same version.
        QCOMPARE(QApplication::applicationVersion(), QStringLiteral("1.00"));
        QVERIFY(m_window->findChild<QLabel *>("Label2")->text().endsWith("Ver" + QApplication::applicationVersion()));
    }

    void geometry_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("container");
        QTest::addColumn<QRect>("rect");

        auto row = [](const char *name, int index, const char *container, QRect rect) {
            // Array members get their index in brackets in the test name, so Label1 with index 1
            // becomes "Label1(1)". An index of -1 leaves the name bare and makes findControl take
            // the first widget of that name.
            QTest::addRow("%s%s", name, index >= 0 ? qPrintable(QString("(%1)").arg(index)) : "")
                << QString(name) << index << QString(container) << rect;
        };
        row("days", -1, "client", {20, 7, 145, 17});
        row("Label3", -1, "client", {170, 5, 73, 17});
        row("Label2", -1, "client", {400, 9, 185, 39});
        row("Label1", 0, "client", {70, 64, 33, 32});
        row("Label1", 1, "client", {149, 64, 25, 32});
        row("Combo2", -1, "client", {85, 24, 145, 20});
        row("Picture1", -1, "client", {16, 56, 54, 54});
        row("Picture2", -1, "client", {96, 56, 54, 54});
        row("Picture3", -1, "client", {176, 56, 54, 54});
        row("Picture4", -1, "client", {264, 56, 321, 305});
        const int columnLeft[] = {25, 105, 185};
        const int firstCommand[] = {1, 9, 15};
        for (int column = 0; column < 3; ++column) {
            for (int boat = 1; boat <= 6; ++boat) {
                // The name is built as bytes because row takes a C string. It lives until row
                // returns, and row copies it into the row name and a QString.
                const QByteArray name = "Command" + QByteArray::number(firstCommand[column] + boat - 1);
                // Worked example: the third column (x 185, first button 15) with boat 6 gives
                // Command20 at (185, 320, 36, 36), since 120 + 40 × 5 = 320.
                row(name.constData(), -1, "client", {columnLeft[column], 120 + 40 * (boat - 1), 36, 36});
            }
        }
        // Command31 shares the third column's x and stands below Command20, which ends at y 356.
        row("Command31", -1, "client", {185, 368, 36, 36});
        row("Command7", -1, "client", {24, 370, 137, 33});
        row("Command8", -1, "client", {24, 416, 197, 33});
        row("Command22", -1, "client", {264, 368, 153, 33});
        row("Command23", -1, "client", {432, 368, 153, 33});
        row("Command24", -1, "client", {264, 416, 153, 33});
        row("Command21", -1, "client", {488, 416, 97, 33});
        row("Text2", -1, "client", {264, 16, 25, 25});
        row("Text3", -1, "client", {304, 16, 25, 25});
        row("Text4", -1, "client", {344, 16, 25, 25});
        row("Line3", -1, "client", {0, 0, 632, 1});
        row("Line4", -1, "client", {0, 1, 632, 1});
        row("Line1", -1, "client", {248, 8, 1, 488});
        row("Line2", -1, "client", {249, 8, 1, 488});
        // Label4 is the only control in Picture4 that is not an image. It sits 8 pixels in and 16
        // pixels down from the inside of the border.
        row("Label4", -1, "Picture4", {8, 16, 297, 193});
        // Image26 to Image56 each fill the same 300 × 300 square at the inside corner of Picture4.
        for (int image = 26; image <= 56; ++image)
            row(QByteArray("Image" + QByteArray::number(image)).constData(), -1, "Picture4", {0, 0, 300, 300});
        const char *boxOf[] = {"Picture1", "Picture2", "Picture3"};
        for (int image = 1; image <= 25; ++image) {
            // The nested choice maps 1–7 to box 0, 8–14 to box 1 and 15–21 to box 2. Of the rest,
            // 22 goes to Picture2, 25 to Picture1, and 23 and 24 fall through to Picture3.
            const int box = image <= 7 ? 0 : image <= 14 ? 1 : image <= 21 ? 2 : image == 22 ? 1 : image == 25 ? 0 : 2;
            row(QByteArray("Image" + QByteArray::number(image)).constData(), -1, boxOf[box], {0, 0, 50, 50});
        }
    }

    void geometry()
    {
        QFETCH(QString, name);
        QFETCH(int, index);
        QFETCH(QString, container);
        QFETCH(QRect, rect);
        QWidget *w = findControl(m_window.get(), name, index);
        // A missing control fails here with its name, before its parent is read.
        QVERIFY2(w, qPrintable(name));
        // The container is matched by the parent's objectName, which is "client" for controls
        // placed directly in the window.
        QCOMPARE(w->parentWidget()->objectName(), container);
        QCOMPARE(clientGeometry(w), rect);
    }

    void pictureBoxBorder()
    {
        for (const char *name : {"Picture1", "Picture2", "Picture3", "Picture4"}) {
            auto *box = m_window->findChild<QFrame *>(name);
            QVERIFY(box);
            QCOMPARE(box->frameShadow(), QFrame::Sunken);
            QCOMPARE(box->contentsRect().topLeft(), QPoint(2, 2));
        }
        // Picture4's inside is its 321 × 305 outer size less the 2-pixel border on each side.
        QCOMPARE(m_window->findChild<QFrame *>("Picture4")->contentsRect().size(), QSize(317, 301));
    }

    void fonts_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("family");
        QTest::addColumn<qreal>("points");
        QTest::addColumn<bool>("bold");
        QTest::addRow("days") << "days" << -1 << gothic << 9.75 << true;
        QTest::addRow("Label3") << "Label3" << -1 << "Arial" << 11.25 << true;
        QTest::addRow("Label2") << "Label2" << -1 << "CRPＣ＆Ｇブーケ" << 14.25 << false;
        QTest::addRow("Label1(0)") << "Label1" << 0 << "HGP重ね角ｺﾞｼｯｸH" << 27.75 << true;
        QTest::addRow("Label1(1)") << "Label1" << 1 << "HGP重ね角ｺﾞｼｯｸH" << 27.75 << true;
        QTest::addRow("Label4") << "Label4" << -1 << gothic << 18.0 << false;
        QTest::addRow("Command7") << "Command7" << -1 << gothic << 14.25 << true;
        QTest::addRow("Command8") << "Command8" << -1 << gothic << 12.0 << true;
        QTest::addRow("Command22") << "Command22" << -1 << gothic << 11.25 << true;
        QTest::addRow("Command23") << "Command23" << -1 << gothic << 11.25 << true;
        QTest::addRow("Command24") << "Command24" << -1 << gothic << 11.25 << true;
        QTest::addRow("Command21") << "Command21" << -1 << gothic << 14.25 << true;
    }

    void fonts()
    {
        QFETCH(QString, name);
        QFETCH(int, index);
        QFETCH(QString, family);
        QFETCH(qreal, points);
        QFETCH(bool, bold);
        QWidget *w = findControl(m_window.get(), name, index);
        QVERIFY(w);
        // The family must equal the written name exactly. QFont keeps the requested family, so
        // this checks what was asked for, while namedFacesResolveToInstalledStandIns checks what
        // is found.
        QCOMPARE(w->font().family(), family);
        // Sizes such as 27.75 points are fractional and are read with pointSizeF.
        QCOMPARE(w->font().pointSizeF(), points);
        QCOMPARE(w->font().bold(), bold);
    }

    // The named faces are Windows faces; each must land on an installed face that has Japanese, not on
    // fontconfig's DejaVu fallback.
    void namedFacesResolveToInstalledStandIns_data()
    {
        QTest::addColumn<QString>("face");
        QTest::addColumn<QStringList>("acceptable");
        QTest::addRow("MS P Gothic") << gothic << QStringList{"IPAPGothic", "IPAGothic"};
        QTest::addRow("Arial") << "Arial" << QStringList{"Liberation Sans", "Arial"};
        QTest::addRow("heavy Gothic") << "HGP重ね角ｺﾞｼｯｸH" << QStringList{"M PLUS 1 Black", "M PLUS 1"};
        QTest::addRow("decorative") << "CRPＣ＆Ｇブーケ" << QStringList{"MotoyaLMaru"};
    }

    void namedFacesResolveToInstalledStandIns()
    {
        QFETCH(QString, face);
        QFETCH(QStringList, acceptable);
        const QString resolved = QFontInfo(QFont(face)).family();
        QVERIFY2(acceptable.contains(resolved), qPrintable(face + " resolved to " + resolved));
    }

    // The window's faces are drawn without glyph fallback where their stand-in is installed, so every
    // character of every text must be in the face that draws it.
    void everyTextIsInTheFaceThatDrawsIt()
    {
        // Every string the window can draw is paired with the font that draws it. Texts not on
        // screen at start are added below with the font of the control that will show them.
        QList<QPair<QFont, QString>> texts;
        for (QLabel *label : m_window->findChildren<QLabel *>())
            texts.append({label->font(), label->text()});
        for (QPushButton *button : m_window->findChildren<QPushButton *>())
            texts.append({button->font(), button->text()});
        auto *combo = m_window->findChild<QComboBox *>("Combo2");
        for (int i = 0; i < combo->count(); ++i)
            texts.append({combo->font(), combo->itemText(i)});
        texts.append({combo->font(), combo->currentText()});
        // Menu titles are drawn in the menu bar's font, and their items in each menu's own font.
        for (QAction *menu : m_window->menuBar()->actions()) {
            texts.append({m_window->menuBar()->font(), menu->text()});
            for (QAction *item : menu->menu()->actions())
                texts.append({menu->menu()->font(), item->text()});
        }
        const QFont tipFont = m_window->findChild<QLabel *>("Label4")->font();
        // Advice texts appear in Label4 only later, so each ordered pair's text from the table is
        // added with Label4's font.
        for (int index = 0; index < kazetori::orderedPairCount; ++index)
            texts.append({tipFont, QString::fromUtf8(kazetori::adviceText(kazetori::pairAt(index)))});
        // The date string covers every character a date can show: era names, digits, the year,
        // month and day marks, parentheses and weekday characters.
        texts.append({m_window->findChild<QLabel *>("days")->font(),
            QStringLiteral("令和平成昭和0123456789年月日()日月火水木金土")});
        texts.append({m_window->findChild<QLabel *>("Label3")->font(), QStringLiteral("0123456789:")});
        // Message box texts are checked in the application font.
        for (const char *boxText :
            {"終了しますか？", "終了確認", "入力した数字が不正です。入力し直して下さい。", "カゼトリ"})
            texts.append({QApplication::font(), QString::fromUtf8(boxText)});

        int checked = 0;
        for (const auto &[font, text] : texts) {
            const QFontMetrics metrics(font);
            for (const uint c : text.toUcs4()) {
                // Spaces need no glyph, and '&' marks a mnemonic in button and menu texts rather
                // than being drawn.
                if (c == ' ' || c == '&')
                    continue;
                // On failure, the message gives the code point in hex, padded to four digits,
                // together with the text and the family that lacks it.
                QVERIFY2(metrics.inFontUcs4(c),
                    qPrintable(QString("U+%1 of '%2' is not in %3")
                                   .arg(c, 4, 16, QChar('0'))
                                   .arg(text, QFontInfo(font).family())));
                ++checked;
            }
        }
        // A count above 1000 keeps the check from passing while most of the lists are empty.
        QVERIFY(checked > 1000);
    }

    void colours_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("index");
        QTest::addColumn<QColor>("text");
        QTest::addColumn<QColor>("background"); // invalid: transparent
        const QPalette system = QApplication::palette();
        const QColor face = system.color(QPalette::Button);
        QTest::addRow("days") << "days" << -1 << QColor(0, 0, 255) << face;
        QTest::addRow("Label3") << "Label3" << -1 << QColor(64, 64, 64) << face;
        QTest::addRow("Label2") << "Label2" << -1 << QColor(0, 0, 192) << QColor(192, 255, 192);
        // Label1's two members are told apart by index 0 and 1, and both expect the same colours.
        QTest::addRow("Label1(0)") << "Label1" << 0 << system.color(QPalette::ButtonText) << face;
        QTest::addRow("Label1(1)") << "Label1" << 1 << system.color(QPalette::ButtonText) << face;
        QTest::addRow("Label4") << "Label4" << -1 << QColor(0, 0, 255) << QColor();
        QTest::addRow("Picture1") << "Picture1" << -1 << QColor() << face;
        QTest::addRow("Picture4") << "Picture4" << -1 << QColor() << QColor(255, 255, 192);
        QTest::addRow("client") << "client" << -1 << QColor() << face;
        QTest::addRow("Line1") << "Line1" << -1 << QColor() << system.color(QPalette::Dark);
        QTest::addRow("Line2") << "Line2" << -1 << QColor() << system.color(QPalette::Light);
        QTest::addRow("Line3") << "Line3" << -1 << QColor() << system.color(QPalette::Dark);
        QTest::addRow("Line4") << "Line4" << -1 << QColor() << system.color(QPalette::Light);
    }

    void colours()
    {
        QFETCH(QString, name);
        QFETCH(int, index);
        QFETCH(QColor, text);
        QFETCH(QColor, background);
        // The index picks the array member, so each Label1 row is checked against its own widget.
        QWidget *w = findControl(m_window.get(), name, index);
        QVERIFY(w);
        if (text.isValid())
            QCOMPARE(w->palette().color(QPalette::WindowText), text);
        // The fill flag must match both ways: a transparent row fails if the widget fills its
        // background, and a coloured row fails if it does not.
        QCOMPARE(w->autoFillBackground(), background.isValid());
        if (background.isValid())
            QCOMPARE(w->palette().color(QPalette::Window), background);
    }

    void textsAndStates_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<bool>("visible");
        QTest::addRow("Command7") << "Command7"
                                  << "クリア" << true << true;
        QTest::addRow("Command8") << "Command8"
                                  << "データ登録 ／ ＥＮＴＥＲ" << false << true;
        QTest::addRow("Command22") << "Command22"
                                   << "勝負レースの確認" << true << true;
        QTest::addRow("Command23") << "Command23"
                                   << "３連単の確率を算出" << false << true;
        QTest::addRow("Command24") << "Command24"
                                   << "３着目を予想する" << true << true;
        QTest::addRow("Command21") << "Command21"
                                   << "終了" << true << true;
        QTest::addRow("Command31") << "Command31"
                                   << "" << false << true;
        // The loop adds the boat buttons 1–20 other than 7 and 8, which carry captions above. The
        // test n <= 14 enables 1–6 and 9–14 and leaves 15–20 disabled.
        for (int n = 1; n <= 20; ++n) {
            if (n == 7 || n == 8)
                continue;
            QTest::addRow("Command%d", n) << QString("Command%1").arg(n) << "" << (n <= 14) << true;
        }
        // The three Text fields start hidden; Text2 and Text3 still hold "0", and Text4 is empty.
        QTest::addRow("Text2") << "Text2"
                               << "0" << true << false;
        QTest::addRow("Text3") << "Text3"
                               << "0" << true << false;
        QTest::addRow("Text4") << "Text4"
                               << "" << true << false;
        QTest::addRow("Label2") << "Label2"
                                << " カゼトリ 　　　　　   　 zid競艇Ver1.00" << true << true;
        // This row has no index, so textsAndStates checks only the first widget named Label1.
        QTest::addRow("Label1") << "Label1"
                                << "-" << true << true;
        QTest::addRow("Label4") << "Label4"
                                << "" << true << true;
        QTest::addRow("Label3") << "Label3"
                                << "" << true << true;
    }

    void textsAndStates()
    {
        QFETCH(QString, name);
        QFETCH(QString, text);
        QFETCH(bool, enabled);
        QFETCH(bool, visible);
        // Without an index, findControl returns the first widget of the name.
        QWidget *w = findControl(m_window.get(), name);
        QVERIFY(w);
        QString actual;
        // Only buttons, labels and line edits give a text. Any other kind leaves actual empty, so
        // its row must expect an empty text.
        if (auto *button = qobject_cast<QPushButton *>(w))
            actual = button->text();
        else if (auto *label = qobject_cast<QLabel *>(w))
            actual = label->text();
        else if (auto *field = qobject_cast<QLineEdit *>(w))
            actual = field->text();
        QCOMPARE(actual, text);
        QCOMPARE(w->isEnabled(), enabled);
        // isVisibleTo the window tests the control's own hidden flag and its parents' flags up to
        // the window, without the window being shown.
        QCOMPARE(w->isVisibleTo(m_window.get()), visible);
        if (auto *button = qobject_cast<QPushButton *>(w)) {
            QVERIFY(!button->isDefault());
            QVERIFY(!button->autoDefault());
        }
    }

    void boatButtonsAreSingleMemberArraysWithFaces()
    {
        for (int n : {1, 6, 9, 14, 15, 20, 31}) {
            auto *button = m_window->findChild<QPushButton *>(QString("Command%1").arg(n));
            QVERIFY(button);
            // Each sampled boat button is a one-member array whose index equals its number, so
            // Command6 carries index 6.
            QCOMPARE(button->property("index").toInt(), n);
            QVERIFY(!button->icon().isNull());
            // Icons are drawn at 30 × 30 inside the 36 × 36 buttons, and the accessible name names
            // a button whose text is empty.
            QCOMPARE(button->iconSize(), QSize(30, 30));
            QVERIFY(!button->accessibleName().isEmpty());
        }
    }

    void stadiumList()
    {
        auto *combo = m_window->findChild<QComboBox *>("Combo2");
        QVERIFY(combo);
        QVERIFY(combo->isEditable());
        QVERIFY(!combo->isEnabled());
        // The edit text matches none of the items, so the box starts showing text that is not in
        // the list.
        QCOMPARE(combo->currentText(), QStringLiteral("競艇場の選択"));
        const QStringList expected{"00#　 全ての競艇場", "01#  桐 　生　競艇場", "02#  戸　 田　競艇場",
            "03#　江戸川　競艇場", "04#  平和島　競艇場", "05#　zid　競艇場", "06#　浜名湖　競艇場",
            "07#　蒲　 郡　競艇場", "08#　常　 滑　競艇場", "09#　　 津　　 競艇場", "10#　三　 国　競艇場",
            "11#　びわこ　競艇場", "12#　住之江　競艇場", "13#　尼　 崎　競艇場", "14#　鳴　 門　競艇場",
            "15#　丸　 亀　競艇場", "16#　児　 島　競艇場", "17#　宮 　島　競艇場", "18#　徳 　山　競艇場",
            "19#　下　 関　競艇場", "20#　若 　松　競艇場", "21#　芦　 屋　競艇場", "22#　福 　岡　競艇場",
            "23#　唐　 津　競艇場", "24#　大 　村　競艇場"};
        // There are exactly 25 items, coded 00 to 24 in their text, each with data 0, so the items
        // differ only by index and text.
        QCOMPARE(combo->count(), 25);
        for (int i = 0; i < combo->count(); ++i) {
            QCOMPARE(combo->itemText(i), expected[i]);
            QCOMPARE(combo->itemData(i).toInt(), 0);
        }
        // The runs of spaces, as the description spells them, catch a space of the wrong width.
        QCOMPARE(spaceRuns(combo->itemText(0)), (QStringList{"3000 0020"}));
        QCOMPARE(spaceRuns(combo->itemText(1)), (QStringList{"0020 0020", "0020 3000", "3000"}));
        QCOMPARE(spaceRuns(combo->itemText(2)), (QStringList{"0020 0020", "3000 0020", "3000"}));
        // Item 9 has the same run on each side of its one-character name: two ideographic spaces
        // followed by an ASCII one.
        QCOMPARE(spaceRuns(combo->itemText(9)), (QStringList{"3000 3000 0020", "3000 3000 0020"}));
        QCOMPARE(spaceRuns(combo->itemText(17)), (QStringList{"3000", "0020 3000", "3000"}));
        QCOMPARE(spaceRuns(combo->itemText(23)), (QStringList{"3000", "3000 0020", "3000"}));
    }

    void menuBar()
    {
        struct Item
        {
            QString name;
            QString caption; // empty for a separator
        };
        // Each menu is a pair of objectName and title, with its items in order. An item with an
        // empty caption must be a separator, and only captioned items have their text compared.
        const QList<QPair<QPair<QString, QString>, QList<Item>>> expected{
            {{"faile", "ﾌｧｲﾙ"},
                {{"read", "ﾌｧｲﾙ読込み"}, {"sep1", ""}, {"print", "印刷"}, {"sep2", ""}, {"end", "終了"}}},
            {{"option", "ｵﾌﾟｼｮﾝ"}, {{"data", "ﾃﾞｰﾀ更新情報取得"}}},
            {{"help", "ﾍﾙﾌﾟ"}, {{"help2", "ﾍﾙﾌﾟ"}, {"sep4", ""}, {"ver", "ﾊﾞｰｼﾞｮﾝ情報"}}},
        };
        const QList<QAction *> menus = m_window->menuBar()->actions();
        // The menu bar must hold exactly as many top-level actions as the table has menus, each
        // with a submenu.
        QCOMPARE(menus.size(), expected.size());
        for (int m = 0; m < menus.size(); ++m) {
            QMenu *menu = menus[m]->menu();
            QVERIFY(menu);
            QCOMPARE(menu->objectName(), expected[m].first.first);
            QCOMPARE(menu->title(), expected[m].first.second);
            const QList<QAction *> items = menu->actions();
            QCOMPARE(items.size(), expected[m].second.size());
            for (int i = 0; i < items.size(); ++i) {
                const Item &want = expected[m].second[i];
                QCOMPARE(items[i]->objectName(), want.name);
                QCOMPARE(items[i]->isSeparator(), want.caption.isEmpty());
                if (!want.caption.isEmpty())
                    QCOMPARE(items[i]->text(), want.caption);
                // Every item, separators included, must have no shortcut, must not be checkable
                // and must be enabled from the start.
                QVERIFY(items[i]->shortcut().isEmpty());
                QVERIFY(!items[i]->isCheckable());
                QVERIFY(items[i]->isEnabled());
            }
        }
    }

    void stackingInsidePictureBoxes_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QStringList>("topFirst");
        QTest::addRow("Picture1") << "Picture1"
                                  << QStringList{"Image7", "Image25", "Image6", "Image5", "Image4", "Image3", "Image2",
                                         "Image1"};
        QTest::addRow("Picture2") << "Picture2"
                                  << QStringList{"Image14", "Image22", "Image13", "Image12", "Image11", "Image10",
                                         "Image9", "Image8"};
        QTest::addRow("Picture3") << "Picture3"
                                  << QStringList{"Image21", "Image23", "Image24", "Image20", "Image19", "Image18",
                                         "Image17", "Image16", "Image15"};
        QStringList result{"Label4", "Image56"};
        for (int n = 55; n >= 26; --n)
            result << QString("Image%1").arg(n);
        QTest::addRow("Picture4") << "Picture4" << result;
    }

    void stackingInsidePictureBoxes()
    {
        QFETCH(QString, box);
        QFETCH(QStringList, topFirst);
        auto *container = m_window->findChild<QWidget *>(box);
        QVERIFY(container);
        // Children are painted in list order, so the last one is on top.
        QStringList bottomFirst;
        // Non-widget children are skipped, and the widgets keep children()'s order.
        for (QObject *child : container->children()) {
            if (child->isWidgetType())
                bottomFirst << child->objectName();
        }
        // Reversed, the list reads top first, like the table.
        std::reverse(bottomFirst.begin(), bottomFirst.end());
        QCOMPARE(bottomFirst, topFirst);
    }

    void windowedControlsLieAboveLabelsAndLines()
    {
        QStringList order;
        for (QObject *child : m_window->centralWidget()->children()) {
            if (child->isWidgetType())
                order << child->objectName();
        }
        // A lower position means painted earlier, and so further below. For a name held by two
        // widgets, such as Label1, the first one counts.
        const auto at = [&](const char *name) { return order.indexOf(name); };
        QVERIFY(at("Label1") < at("Line1"));
        QVERIFY(at("Line4") < at("Label2"));
        QVERIFY(at("Label3") < at("Picture1"));
        QVERIFY(at("Picture1") < at("Picture3"));
        QVERIFY(at("Command1") < at("Command7"));
        QVERIFY(at("Command24") < at("Command31"));
        QVERIFY(at("Picture4") < at("Text2"));
        // Text4 is the last child painted, so it lies above every other control in the client
        // area.
        QCOMPARE(order.last(), QStringLiteral("Text4"));
    }

    void tabOrderVisitsTheWorkingControls()
    {
        // The walk starts at Picture1 and must come back to it, so the closing entry shows that
        // the chain wraps. Disabled buttons (Command8, Command15–20, Command23 and Command31) and
        // the hidden Text fields are absent.
        const QStringList expected{"Picture1", "Picture2", "Picture3", "Command1", "Command2", "Command3", "Command4",
            "Command5", "Command6", "Command7", "Command9", "Command10", "Command11", "Command12", "Command13",
            "Command14", "Command21", "Command22", "Command24", "Picture4", "Picture1"};
        QWidget *start = m_window->findChild<QWidget *>("Picture1");
        QVERIFY(start);
        // Picture1 must already hold focus when the window is built.
        QCOMPARE(m_window->focusWidget(), start);
        QStringList visited{start->objectName()};
        QWidget *w = start;
        // The walk follows nextInFocusChain and records only widgets that take Tab focus, are
        // enabled, are visible to the window and are not the client area. The start is recorded
        // again when the walk reaches it. The loop stops once as many names as expected have been
        // recorded.
        while (visited.size() < expected.size()) {
            w = w->nextInFocusChain();
            if (w == start
                || ((w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && w->isVisibleTo(m_window.get())
                    && w->objectName() != "client"))
                visited << w->objectName();
            QVERIFY(visited.size() <= expected.size());
        }
        QCOMPARE(visited, expected);
    }

    void startUpState()
    {
        for (int n = 1; n <= 25; ++n) {
            auto *image = m_window->findChild<QWidget *>(QString("Image%1").arg(n));
            QVERIFY(image);
            // Among Image1–25, only the idle and warning marks start visible: 7, 14, 21, 22, 23
            // and 25. The boat marks start hidden.
            const bool idleOrWarning = n == 7 || n == 14 || n == 21 || n == 22 || n == 23 || n == 25;
            QVERIFY2(image->isVisibleTo(m_window.get()) == idleOrWarning, qPrintable(image->objectName()));
        }
        for (int n = 26; n <= 56; ++n)
            QVERIFY(!m_window->findChild<QWidget *>(QString("Image%1").arg(n))->isVisibleTo(m_window.get()));
        // The date label is already filled at construction, before the timer's first tick.
        QCOMPARE(m_window->findChild<QLabel *>("days")->text(), QStringLiteral("令和6年6月5日(水)"));
        auto *timer = m_window->findChild<QTimer *>("Timer1");
        QVERIFY(timer);
        QVERIFY(timer->isActive());
        // Timer1 runs from construction with a 500 ms interval.
        QCOMPARE(timer->interval(), 500);
    }

    void clockIsBlankUntilTheFirstTick()
    {
        auto *clock = m_window->findChild<QLabel *>("Label3");
        QVERIFY(clock);
        // The clock starts empty, and QTRY_COMPARE polls until a tick writes the time. The hour
        // has no leading zero, while minutes and seconds have two digits.
        QCOMPARE(clock->text(), QString());
        QTRY_COMPARE(clock->text(), QStringLiteral("9:05:07"));
    }

    // Left open overnight, the date follows the clock into the new day, also across a change of era.
    void dateTurnsAtMidnight_data()
    {
        QTest::addColumn<QDate>("start");
        QTest::addColumn<QString>("startText");
        QTest::addColumn<QString>("nextDayText");
        QTest::addRow("a new day") << QDate(2024, 6, 5) << "令和6年6月5日(水)"
                                   << "令和6年6月6日(木)";
        // The second row crosses a change of era, so the next day's text has the new era's name
        // and its year starts again at 1.
        QTest::addRow("a new era") << QDate(2019, 4, 30) << "平成31年4月30日(火)"
                                   << "令和1年5月1日(水)";
    }

    void dateTurnsAtMidnight()
    {
        QFETCH(QDate, start);
        QFETCH(QString, startText);
        QFETCH(QString, nextDayText);
        // A local platform and window are made here so the date and time can be set before
        // construction and changed while the window runs.
        FakePlatform platform;
        platform.date = start;
        platform.time = QTime(23, 59, 59);
        kazetori::MainWindow window(platform);
        auto *days = window.findChild<QLabel *>("days");
        auto *clock = window.findChild<QLabel *>("Label3");
        QVERIFY(days);
        QVERIFY(clock);
        QCOMPARE(days->text(), startText);
        // The date is moved on only after a tick has shown the last second of the day, so the new
        // day is seen on a later tick.
        QTRY_COMPARE(clock->text(), QStringLiteral("23:59:59"));
        platform.date = start.addDays(1);
        platform.time = QTime(0, 0, 0);
        QTRY_COMPARE(clock->text(), QStringLiteral("0:00:00"));
        // The date is compared without waiting, so it must have turned on the same tick that wrote
        // 0:00:00.
        QCOMPARE(days->text(), nextDayText);
    }
};

QTEST_MAIN(TestWindowLayout)
#include "test_window_layout.moc"
