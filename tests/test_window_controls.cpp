// What each control of the window is at start: its colours, text, enabled state and visibility, the boat
// buttons' faces, the stadium list and the menu bar, checked against tables written here, not taken from the
// code's own table.
#include "gui/window_layout.h"
#include "window_test.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QtTest>
#include <algorithm>
#include <vector>

namespace {

// The runs of spaces in a text, each space as "3000" (ideographic) or "0020".
QStringList spaceRuns(const QString &text)
{
    // spaceRuns builds each run from consecutive ASCII or ideographic spaces and closes it at the
    // first other character, so runs are split by any non-space text. Item 0 of the stadium list
    // has "00#", then an ideographic space, then an ASCII space, so it yields the single run "3000
    // 0020".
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
    // Only this step keeps a run that reaches the end of the text; without it, trailing spaces
    // would not appear in the result.
    if (!current.isEmpty())
        runs << current.join(' ');
    return runs;
}

} // namespace

class TestWindowControls : public WindowTest
{
    Q_OBJECT
public:
    TestWindowControls() : WindowTest(Shown::No) { }

private slots:

    void colours_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QColor>("text");
        QTest::addColumn<QColor>("background"); // invalid: transparent
        // The face, ButtonText, Dark and Light rows read their colours from the application
        // palette when the data is built, so they follow the platform's theme rather than fixed
        // values.
        const QPalette system = QApplication::palette();
        const QColor face = system.color(QPalette::Button);
        QTest::addRow("days") << "days" << QColor(0, 0, 255) << face;
        QTest::addRow("Label3") << "Label3" << QColor(64, 64, 64) << face;
        QTest::addRow("Label2") << "Label2" << QColor(0, 0, 192) << QColor(192, 255, 192);
        QTest::addRow("Label1(0)") << "Label1(0)" << system.color(QPalette::ButtonText) << face;
        QTest::addRow("Label1(1)") << "Label1(1)" << system.color(QPalette::ButtonText) << face;
        QTest::addRow("Label4") << "Label4" << QColor(0, 0, 255) << QColor();
        QTest::addRow("Picture1") << "Picture1" << QColor() << face;
        QTest::addRow("Picture4") << "Picture4" << QColor() << QColor(255, 255, 192);
        QTest::addRow("client") << "client" << QColor() << face;
        QTest::addRow("Line1") << "Line1" << QColor() << system.color(QPalette::Dark);
        QTest::addRow("Line2") << "Line2" << QColor() << system.color(QPalette::Light);
        QTest::addRow("Line3") << "Line3" << QColor() << system.color(QPalette::Dark);
        QTest::addRow("Line4") << "Line4" << QColor() << system.color(QPalette::Light);
    }

    void colours()
    {
        QFETCH(QString, name);
        QFETCH(QColor, text);
        QFETCH(QColor, background);
        FIND_CONTROL(w, QWidget, m_window.get(), name);
        // Rows with an invalid text colour skip the text check. Picture boxes, lines and the
        // client area are such rows.
        if (text.isValid())
            QCOMPARE(w->palette().color(QPalette::WindowText), text);
        // The fill flag must match both ways: a row marked transparent fails if the widget fills
        // its background, and a coloured row fails if it does not.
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
        // The loop adds the captionless boat buttons 1 to 20, except 7 and 8, which have their own
        // rows above. The test n <= 14 makes 1–6 and 9–14 start enabled and 15–20 start disabled,
        // so n = 14 expects enabled and n = 15 disabled.
        for (int n = 1; n <= 20; ++n) {
            if (n == 7 || n == 8)
                continue;
            QTest::addRow("Command%d", n) << QString("Command%1").arg(n) << "" << (n <= 14) << true;
        }
        QTest::addRow("Text2") << "Text2"
                               << "0" << true << false;
        QTest::addRow("Text3") << "Text3"
                               << "0" << true << false;
        QTest::addRow("Text4") << "Text4"
                               << "" << true << false;
        QTest::addRow("Label2") << "Label2"
                                << " カゼトリ 　　　　　   　 zid競艇Ver1.00" << true << true;
        QTest::addRow("Label1(0)") << "Label1(0)"
                                   << "-" << true << true;
        QTest::addRow("Label1(1)") << "Label1(1)"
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
        FIND_CONTROL(w, QWidget, m_window.get(), name);
        QString actual;
        // Only buttons, labels and line edits give a text. For any other kind, actual stays empty,
        // so such a row can pass only with an empty expected text.
        if (auto *button = qobject_cast<QPushButton *>(w))
            actual = button->text();
        else if (auto *label = qobject_cast<QLabel *>(w))
            actual = label->text();
        else if (auto *field = qobject_cast<QLineEdit *>(w))
            actual = field->text();
        QCOMPARE(actual, text);
        QCOMPARE(w->isEnabled(), enabled);
        // The window itself is not shown here, so visibility is read with isVisibleTo the window.
        // It tests the control's own hidden flag and those of its parents up to the window.
        QCOMPARE(w->isVisibleTo(m_window.get()), visible);
        if (auto *button = qobject_cast<QPushButton *>(w)) {
            QVERIFY(!button->isDefault());
            QVERIFY(!button->autoDefault());
        }
    }

    // The window's table is held sound at compile time; these are the faults that check must catch.
    void controlTableFaults_data()
    {
        // controlTableFaults matches each row's fault text character for character to decide which
        // entry to spoil. The empty row checks that the unaltered table passes.
        QTest::addColumn<QString>("fault");
        QTest::addRow("none") << "";
        QTest::addRow("a pair without its chart") << "chart of 3-5 shows 3-6";
        QTest::addRow("a boat mark in the wrong box") << "Image3 in Picture2";
        QTest::addRow("a role on a control of the wrong kind") << "Command22 is a label";
        QTest::addRow("a boat out of range") << "Command6 chooses boat 7";
        QTest::addRow("two controls of one name") << "Image40 named Image39";
    }

    void controlTableFaults()
    {
        QFETCH(QString, fault);
        // The table is copied into a local vector, so each row spoils only its own copy and the
        // next row starts from the unaltered entries.
        std::vector<kazetori::ControlDef> table(kazetori::windowControls().begin(), kazetori::windowControls().end());
        // row finds the entry whose name equals the given C string. Its result is dereferenced
        // unchecked below, so every name used there must be in the table.
        const auto row = [&](const char *name) {
            return std::find_if(table.begin(), table.end(),
                [&](const kazetori::ControlDef &def) { return qstrcmp(def.name, name) == 0; });
        };
        // A fault text that matches none of these branches leaves the copy unaltered. Because that
        // text is not empty, the row still expects the check to reject the copy.
        if (fault == "chart of 3-5 shows 3-6")
            row("Image39")->role.pair = {3, 6};
        else if (fault == "Image3 in Picture2")
            row("Image3")->container = "Picture2";
        else if (fault == "Command22 is a label")
            row("Command22")->kind = kazetori::ControlKind::Label;
        else if (fault == "Command6 chooses boat 7")
            row("Command6")->role.boat = 7;
        else if (fault == "Image40 named Image39")
            row("Image40")->name = "Image39";
        // An empty fault expects a sound table; every other row expects isSoundControlTable to
        // return false for its spoiled copy.
        QCOMPARE(kazetori::isSoundControlTable(table), fault.isEmpty());
    }

    void boatButtonsAreSingleMemberArraysWithFaces()
    {
        // The sample takes the first and last button of each column (1 and 6, 9 and 14, 15 and 20)
        // plus 31. Each is named as an array member whose index equals its number, so n = 6 gives
        // "Command6(6)".
        for (int n : {1, 6, 9, 14, 15, 20, 31}) {
            FIND_CONTROL(button, QPushButton, m_window.get(), QString("Command%1(%1)").arg(n));
            QVERIFY(!button->icon().isNull());
            // Icons must be 30×30 inside the 36×36 buttons. An accessible name gives each of these
            // buttons a name, since their text is empty.
            QCOMPARE(button->iconSize(), QSize(30, 30));
            QVERIFY(!button->accessibleName().isEmpty());
        }
    }

    void stadiumList()
    {
        FIND_CONTROL(combo, QComboBox, m_window.get(), "Combo2");
        QVERIFY(combo->isEditable());
        QVERIFY(!combo->isEnabled());
        // The edit text is none of the 25 items, so the box starts showing text that is not in the
        // list.
        QCOMPARE(combo->currentText(), QStringLiteral("競艇場の選択"));
        const QStringList expected{"00#　 全ての競艇場", "01#  桐 　生　競艇場", "02#  戸　 田　競艇場",
            "03#　江戸川　競艇場", "04#  平和島　競艇場", "05#　zid　競艇場", "06#　浜名湖　競艇場",
            "07#　蒲　 郡　競艇場", "08#　常　 滑　競艇場", "09#　　 津　　 競艇場", "10#　三　 国　競艇場",
            "11#　びわこ　競艇場", "12#　住之江　競艇場", "13#　尼　 崎　競艇場", "14#　鳴　 門　競艇場",
            "15#　丸　 亀　競艇場", "16#　児　 島　競艇場", "17#　宮 　島　競艇場", "18#　徳 　山　競艇場",
            "19#　下　 関　競艇場", "20#　若 　松　競艇場", "21#　芦　 屋　競艇場", "22#　福 　岡　競艇場",
            "23#　唐　 津　競艇場", "24#　大 　村　競艇場"};
        // There are 25 items, coded 00 to 24 in their text, and every item's data is 0, so the
        // items differ only by index and text.
        QCOMPARE(combo->count(), 25);
        for (int i = 0; i < combo->count(); ++i) {
            QCOMPARE(combo->itemText(i), expected[i]);
            QCOMPARE(combo->itemData(i).toInt(), 0);
        }
        // The runs of spaces, each space spelt by its code point, catch a space of the wrong width.
        QCOMPARE(spaceRuns(combo->itemText(0)), (QStringList{"3000 0020"}));
        // Item 1 gives three runs: two ASCII spaces after "01#", then an ASCII and an ideographic
        // space inside the name, then one ideographic space before the last word.
        QCOMPARE(spaceRuns(combo->itemText(1)), (QStringList{"0020 0020", "0020 3000", "3000"}));
        QCOMPARE(spaceRuns(combo->itemText(2)), (QStringList{"0020 0020", "3000 0020", "3000"}));
        // Item 9 has the same run on both sides of its one-character name: two ideographic spaces
        // followed by an ASCII one.
        QCOMPARE(spaceRuns(combo->itemText(9)), (QStringList{"3000 3000 0020", "3000 3000 0020"}));
        QCOMPARE(spaceRuns(combo->itemText(17)), (QStringList{"3000", "0020 3000", "3000"}));
        QCOMPARE(spaceRuns(combo->itemText(23)), (QStringList{"3000", "3000 0020", "3000"}));
    }

    void menuBar()
    {
        struct Item
        {
            // A caption left empty marks an item that must be a separator; only items with a
            // caption have their text compared.
            QString name;
            QString caption; // empty for a separator
        };
        const QList<QPair<QPair<QString, QString>, QList<Item>>> expected{
            {{"faile", "ﾌｧｲﾙ"},
                {{"read", "ﾌｧｲﾙ読込み"}, {"sep1", ""}, {"print", "印刷"}, {"sep2", ""}, {"end", "終了"}}},
            {{"option", "ｵﾌﾟｼｮﾝ"}, {{"data", "ﾃﾞｰﾀ更新情報取得"}}},
            {{"help", "ﾍﾙﾌﾟ"}, {{"help2", "ﾍﾙﾌﾟ"}, {"sep4", ""}, {"ver", "ﾊﾞｰｼﾞｮﾝ情報"}}},
        };
        const QList<QAction *> menus = m_window->menuBar()->actions();
        // Menus and their items are compared in order, by objectName as well as by text, and every
        // top-level action must carry a submenu.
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
                // Every item must be plain, separators included: no shortcut, not checkable, and
                // enabled from the start.
                QVERIFY(items[i]->shortcut().isEmpty());
                QVERIFY(!items[i]->isCheckable());
                QVERIFY(items[i]->isEnabled());
            }
        }
    }
};

QTEST_MAIN(TestWindowControls)
#include "test_window_controls.moc"
