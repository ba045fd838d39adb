// The entry columns in the real window: clicks and keys on the boat buttons and Clear, what each mark box
// shows, the beeps and the hidden code fields.
#include "session_model.h"
#include "window_test.h"

#include <QAccessible>
#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>
#include <memory>

using kazetori::MainWindow;

// Each test reaches the window through m_window and the fake platform's beep count and opened
// boxes through m_platform, both taken from WindowTest.
class TestEntryWindow : public WindowTest
{
    Q_OBJECT
private slots:

    void clicks_data()
    {
        QTest::addColumn<QStringList>("buttons");
        QTest::addColumn<QStringList>("seen"); // the topmost visible picture of Picture1, 2 and 3
        QTest::addColumn<int>("beeps");
        QTest::addColumn<QString>("text2");
        QTest::addColumn<QString>("text3");

        // Each row gives the buttons clicked in order, the topmost picture of each mark box
        // afterwards, the beeps heard, and what Text2 and Text3 then hold; at the start both
        // fields read "0".
        QTest::addRow("start") << QStringList{} << QStringList{"Image7", "Image14", "Image21"} << 0 << "0"
                               << "0";
        QTest::addRow("boat 3 first") << QStringList{"Command3"} << QStringList{"Image3", "Image14", "Image21"} << 0
                                      << "3"
                                      << "0";
        QTest::addRow("boat 5 second") << QStringList{"Command13"} << QStringList{"Image7", "Image12", "Image21"} << 0
                                       << "0"
                                       << "13";
        // Command1 then Command9 puts the same boat in two columns, so the second box shows
        // Image22 over its boat and one beep sounds, while the fields still take "1" and "9".
        QTest::addRow("boat 1 twice warns the second row")
            << QStringList{"Command1", "Command9"} << QStringList{"Image1", "Image22", "Image21"} << 1 << "1"
            << "9";
        QTest::addRow("a stale warning stays") << QStringList{"Command1", "Command9", "Command2"}
                                               << QStringList{"Image2", "Image22", "Image21"} << 1 << "2"
                                               << "9";
        QTest::addRow("choosing again clears it") << QStringList{"Command1", "Command9", "Command2", "Command9"}
                                                  << QStringList{"Image2", "Image8", "Image21"} << 1 << "2"
                                                  << "9";
        // Command4 is clicked again while the second box still warns, so a second beep sounds and
        // the count reaches 2, even though Picture1 now shows Image25 on top.
        QTest::addRow("a covered boat still counts") << QStringList{"Command4", "Command12", "Command4"}
                                                     << QStringList{"Image25", "Image22", "Image21"} << 2 << "4"
                                                     << "12";
        QTest::addRow("the same conflicting button twice beeps twice")
            << QStringList{"Command6", "Command14", "Command14"} << QStringList{"Image6", "Image22", "Image21"} << 2
            << "6"
            << "14";
        // Command7 resets all three boxes to the start row's pictures, but the fields keep "4" and
        // "14".
        QTest::addRow("Clear shows idle marks and keeps the codes")
            << QStringList{"Command4", "Command14", "Command7"} << QStringList{"Image7", "Image14", "Image21"} << 0
            << "4"
            << "14";
        QTest::addRow("Clear hides a warning until the next choice")
            << QStringList{"Command5", "Command13", "Command7", "Command13"}
            << QStringList{"Image7", "Image12", "Image21"} << 1 << "5"
            << "13";
        QTest::addRow("Clear twice at start")
            << QStringList{"Command7", "Command7"} << QStringList{"Image7", "Image14", "Image21"} << 0 << "0"
            << "0";
        // None of these clicks changes anything, so pictures, beeps and fields must all match the
        // start row.
        QTest::addRow("disabled third column takes no clicks")
            << QStringList{"Command15", "Command20", "Command31", "Command8", "Command23"}
            << QStringList{"Image7", "Image14", "Image21"} << 0 << "0"
            << "0";
    }

    void clicks()
    {
        QFETCH(QStringList, buttons);
        QFETCH(QStringList, seen);
        QFETCH(int, beeps);
        QFETCH(QString, text2);
        QFETCH(QString, text3);
        // The buttons are clicked in the listed order.
        CLICK_BUTTONS(buttons);
        QStringList seenNow;
        for (const char *name : {"Picture1", "Picture2", "Picture3"}) {
            FIND_CONTROL(box, QFrame, m_window.get(), name);
            seenNow << seenIn(box);
            // Allowing at most one visible boat mark per box catches an old boat picture left
            // showing beneath the newest one, which the topmost check alone would miss.
            QVERIFY2(visibleBoatMarks(box) <= 1, name);
        }
        QCOMPARE(seenNow, seen);
        QCOMPARE(m_platform->beeps, beeps);
        // Neither a conflict nor Clear may open a message box, because the beep is the only signal
        // they give.
        QCOMPARE(m_platform->boxes.size(), 0);
        FIND_CONTROL(firstCode, QLineEdit, m_window.get(), "Text2");
        FIND_CONTROL(secondCode, QLineEdit, m_window.get(), "Text3");
        FIND_CONTROL(thirdCode, QLineEdit, m_window.get(), "Text4");
        FIND_CONTROL(anyBoatMark, QWidget, m_window.get(), "Image24");
        QCOMPARE(firstCode->text(), text2);
        QCOMPARE(secondCode->text(), text3);
        // Text4 stays empty in every row.
        QCOMPARE(thirdCode->text(), QString());
        // Image24 must stay hidden after every sequence, including the start.
        QVERIFY(!anyBoatMark->isVisible());
    }

    // A conflict shows the warning over the chosen boat, which stays visible beneath it.
    void warningCoversAVisibleBoatMark()
    {
        FIND_CONTROL(firstBoat2, QPushButton, m_window.get(), "Command2");
        FIND_CONTROL(secondBoat2, QPushButton, m_window.get(), "Command10");
        FIND_CONTROL(warning, QWidget, m_window.get(), "Image22");
        FIND_CONTROL(boat2Mark, QWidget, m_window.get(), "Image9");
        FIND_CONTROL(idleMark, QWidget, m_window.get(), "Image14");
        QTest::mouseClick(firstBoat2, Qt::LeftButton);
        QTest::mouseClick(secondBoat2, Qt::LeftButton);
        QVERIFY(warning->isVisible());
        QVERIFY(boat2Mark->isVisible());
        // The idle mark is hidden, so only the warning and the boat mark beneath it are showing.
        QVERIFY(!idleMark->isVisible());
    }

    // Choosing and Clear leave whatever the result area shows, to the eye and to a screen reader.
    void choosingLeavesTheResultAreaAlone_data()
    {
        QTest::addColumn<QStringList>("reading"); // the clicks that fill the result area
        QTest::addColumn<QStringList>("shown"); // the visible pictures of the result area, then
        QTest::addColumn<bool>("tipShown");
        // Command24 alone fills the area with the blank picture and no chart, and the tip stays
        // empty.
        QTest::addRow("a chart") << QStringList{"Command3", "Command13", "Command24"} << QStringList{"Image39"}
                                 << false;
        QTest::addRow("a tip over a chart") << QStringList{"Command3", "Command13", "Command24", "Command22"}
                                            << QStringList{"Image39", "Image56"} << true;
        QTest::addRow("the blank picture") << QStringList{"Command24"} << QStringList{"Image56"} << false;
    }

    void choosingLeavesTheResultAreaAlone()
    {
        QFETCH(QStringList, reading);
        QFETCH(QStringList, shown);
        QFETCH(bool, tipShown);
        FIND_CONTROL(tip, QLabel, m_window.get(), "Label4");
        FIND_CONTROL(area, QFrame, m_window.get(), "Picture4");
        CLICK_BUTTONS(reading);
        // The tip, the visible pictures and the spoken description are recorded before the
        // choosing clicks so that they can be compared afterwards.
        const QString tipText = tip->text();
        QCOMPARE(!tipText.isEmpty(), tipShown);
        QCOMPARE(visiblePictures(area), shown);
        // The interface is looked up once and kept, and its Description is read again after the
        // clicks.
        QAccessibleInterface *spoken = QAccessible::queryAccessibleInterface(area);
        QVERIFY(spoken);
        const QString chartSpoken = spoken->text(QAccessible::Description);

        // The inner parentheses keep the braced list as one macro argument, because the
        // preprocessor would otherwise split it at each comma. The clicks include Clear (Command7)
        // and a repeated Command12.
        CLICK_BUTTONS((QStringList{"Command5", "Command11", "Command7", "Command12", "Command12"}));
        QCOMPARE(tip->text(), tipText);
        QCOMPARE(visiblePictures(area), shown);
        QCOMPARE(spoken->text(QAccessible::Description), chartSpoken);
    }

    void spaceOnAButtonActsLikeAClick()
    {
        FIND_CONTROL(button, QPushButton, m_window.get(), "Command11");
        FIND_CONTROL(secondCode, QLineEdit, m_window.get(), "Text3");
        FIND_CONTROL(secondBox, QFrame, m_window.get(), "Picture2");
        button->setFocus();
        QTest::keyClick(button, Qt::Key_Space);
        QCOMPARE(secondCode->text(), QStringLiteral("11"));
        // Space must leave both the second field and Picture2 exactly as a mouse click on
        // Command11 would.
        QCOMPARE(seenIn(secondBox), QStringLiteral("Image10"));
    }

private:
    // The topmost visible picture of a mark box.
    static QString seenIn(const QWidget *box)
    {
        // Later siblings are drawn over earlier ones, so the box's children are walked from last
        // to first. The first visible widget found is the one on top, and an empty name comes back
        // when none is visible.
        const QObjectList children = box->children();
        for (auto it = children.rbegin(); it != children.rend(); ++it) {
            auto *w = qobject_cast<QWidget *>(*it);
            if (w && w->isVisible())
                return w->objectName();
        }
        return {};
    }

    static QStringList visiblePictures(const QWidget *box)
    {
        QStringList names;
        for (QObject *child : box->children()) {
            auto *w = qobject_cast<QWidget *>(child);
            // Only widgets named Image are counted, so other children of the result area are left
            // out.
            if (w && w->isVisible() && w->objectName().startsWith(QLatin1String("Image")))
                names << w->objectName();
        }
        // Sorting makes the comparison independent of stacking order, so the data rows list their
        // names in sorted order.
        names.sort();
        return names;
    }

    static int visibleBoatMarks(const QWidget *box)
    {
        QSet<QString> boats;
        // These loops build the 18 names that picture::boatMark gives for 3 rows of 6 boats each.
        for (int row = 0; row < 3; ++row) {
            for (int boat = 1; boat <= 6; ++boat)
                boats << picture::name(picture::boatMark(row, boat));
        }
        int count = 0;
        for (QObject *child : box->children()) {
            auto *w = qobject_cast<QWidget *>(child);
            // The bool adds 0 or 1, so only visible children named as boat marks are counted.
            count += w && w->isVisible() && boats.contains(w->objectName());
        }
        return count;
    }
};

QTEST_MAIN(TestEntryWindow)
#include "test_entry_window.moc"
