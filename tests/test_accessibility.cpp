// What a screen reader is told: each mark box names what it shows, only the picture on top of a box counts as
// showing, the boat buttons say which is chosen, the result area gives the text form of the tip or chart on
// view once, a notification announces each choice and each result as it appears, and the keyboard reaches
// the menu bar.
#include "gui/accessible/announcement.h"
#include "window_test.h"

#include <QAccessible>
#include <QApplication>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

// The name a widget has each time it is shown: the moment a screen reader hears of it.
class ShowRecorder : public QObject
{
public:
    // The recorder keeps a reference to the caller's list, so that list must outlive it, and it
    // watches only the one widget given here.
    ShowRecorder(QWidget *widget, QStringList &names) : m_names(names) { widget->installEventFilter(this); }
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The name is read at the moment of each Show and never afterwards. A widget renamed while
        // it is already shown adds nothing, so a second result counts only if the widget is shown
        // anew.
        if (event->type() == QEvent::Show)
            m_names << QAccessible::queryAccessibleInterface(watched)->text(QAccessible::Name);
        // Returning false lets the Show event go on to the widget, so recording never changes what
        // the widget does.
        return false;
    }

private:
    // The list is owned by the test, and this reference points into it.
    QStringList &m_names;
};

// Every row expects the window untouched before its clicks: "at start" rows click nothing and
// still expect the idle marks.
class TestAccessibility : public WindowTest
{
    Q_OBJECT
private slots:
    // Each row gives buttons to click in order and the three names expected afterwards, one per
    // box. The first column's boats are Command1 to Command6 and the second column's are Command9
    // to Command14, so Command13 chooses boat 5 as second.
    void markBoxesNameWhatTheyShow_data()
    {
        QTest::addColumn<QStringList>("clicks");
        QTest::addColumn<QStringList>("names");
        QTest::addRow("at start, idle") << QStringList{} << QStringList{"1着: 未選択", "2着: 未選択", "3着: 未選択"};
        QTest::addRow("a boat in each of two columns")
            << QStringList{"Command3", "Command13"} << QStringList{"1着: 3号艇", "2着: 5号艇", "3着: 未選択"};
        // Command4 and Command12 both choose boat 4. The second box then names the conflict
        // instead of a boat, and the third stays idle.
        QTest::addRow("the same boat twice warns in the second")
            << QStringList{"Command4", "Command12"} << QStringList{"1着: 4号艇", "2着: 入力の重複", "3着: 未選択"};
        // Command7 clears both choices, including the conflict, back to the idle names.
        QTest::addRow("Clear shows the idle marks again") << QStringList{"Command4", "Command12", "Command7"}
                                                          << QStringList{"1着: 未選択", "2着: 未選択", "3着: 未選択"};
    }

    void markBoxesNameWhatTheyShow()
    {
        QFETCH(QStringList, clicks);
        QFETCH(QStringList, names);
        CLICK_BUTTONS(clicks);
        // The order here matches the order of each row's names, so every names list must hold
        // exactly three entries.
        const char *boxes[] = {"Picture1", "Picture2", "Picture3"};
        for (int i = 0; i < 3; ++i) {
            FIND_CONTROL(box, QWidget, m_window.get(), boxes[i]);
            QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(box);
            QVERIFY(iface);
            QCOMPARE(iface->text(QAccessible::Name), names[i]);
            // The role is Graphic in every state, idle, chosen or in conflict alike.
            QCOMPARE(iface->role(), QAccessible::Graphic);
        }
    }

    // The warning marks are visible under the idle marks at start; to a screen reader only the top one shows.
    void onlyThePictureOnTopIsShowing_data()
    {
        QTest::addColumn<QStringList>("clicks");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("showing");
        // With no clicks, Picture1's idle mark Image7 is the only child reported as showing,
        // although the warning mark lies under it.
        QTest::addRow("idle over warning") << QStringList{} << "Picture1"
                                           << "Image7";
        QTest::addRow("a boat mark alone") << QStringList{"Command2"} << "Picture1"
                                           << "Image2";
        // Command2 and Command10 both choose boat 2. Only Picture2's warning Image22 may show, not
        // the boat mark beneath it.
        QTest::addRow("warning over a boat mark") << QStringList{"Command2", "Command10"} << "Picture2"
                                                  << "Image22";
    }

    void onlyThePictureOnTopIsShowing()
    {
        QFETCH(QStringList, clicks);
        QFETCH(QString, box);
        QFETCH(QString, showing);
        CLICK_BUTTONS(clicks);
        FIND_CONTROL(container, QWidget, m_window.get(), box);
        QStringList shown;
        // Only direct children are examined, and children that are not widgets are skipped by the
        // cast.
        for (QObject *child : container->children()) {
            auto *picture = qobject_cast<QWidget *>(child);
            if (!picture)
                continue;
            QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(picture);
            QVERIFY(iface);
            const QAccessible::State state = iface->state();
            // A picture counts as showing only when it is neither invisible nor offscreen, so a
            // covered picture must report one of the two.
            if (!state.invisible && !state.offscreen)
                shown << picture->objectName();
        }
        // Comparing with a one-item list requires exactly one showing picture per box, whatever
        // the children's order.
        QCOMPARE(shown, QStringList{showing});
    }

    void resultAreaGivesTheTextOnView()
    {
        FIND_CONTROL(area, QWidget, m_window.get(), "Picture4");
        FIND_CONTROL(chartButton, QPushButton, m_window.get(), "Command24");
        FIND_CONTROL(tipButton, QPushButton, m_window.get(), "Command22");
        FIND_CONTROL(first3, QPushButton, m_window.get(), "Command3");
        FIND_CONTROL(second5, QPushButton, m_window.get(), "Command13");
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(area);
        QVERIFY(iface);
        QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("予想の結果"));
        QCOMPARE(iface->role(), QAccessible::Pane);
        // Before any result the area has its fixed name and an empty description.
        QCOMPARE(iface->text(QAccessible::Description), QString());

        QTest::mouseClick(first3, Qt::LeftButton);
        QTest::mouseClick(second5, Qt::LeftButton);
        // Boats 3 and 5 are chosen, then Command24 puts the 3-5 chart on view.
        QTest::mouseClick(chartButton, Qt::LeftButton);
        // This is the chart's whole text form: ranks with percentages, the red line between ranks
        // 2 and 3, then the advice lines.
        const QString chart
            = QStringLiteral("3-5 の3着予想: 1位 1号艇 30.8%、2位 2号艇 28.2%、赤線、3位 4号艇 20.5%、"
                             "4位 6号艇 20.5%。4号艇 6号艇 は、まず無いでしょう。 来てしまったら諦める。 "
                             "でもその後はもう来ません。");
        QCOMPARE(iface->text(QAccessible::Description), chart);

        // A tip is read from its label, once: the area itself then says nothing more.
        QTest::mouseClick(tipButton, Qt::LeftButton);
        // The description empties when the tip replaces the chart, so the tip's words are not read
        // a second time through the area.
        QCOMPARE(iface->text(QAccessible::Description), QString());
        FIND_CONTROL(tipLabel, QWidget, m_window.get(), "Label4");
        QAccessibleInterface *label = QAccessible::queryAccessibleInterface(tipLabel);
        QVERIFY(label);
        const QString tip = label->text(QAccessible::Name);
        QVERIFY2(tip.startsWith(QStringLiteral("「３－５」の次レースの予想は ①")), qPrintable(tip));
        // U+3000 is the ideographic space. Neither it nor a doubled ASCII space may remain, so the
        // blank padding must be collapsed.
        QVERIFY2(!tip.contains(QChar(0x3000)) && !tip.contains(QStringLiteral("  ")), qPrintable(tip));
    }

    // Orca speaks a notification as it becomes showing; Qt 6.4 gives it no other way to be told of the result.
    void aResultIsAnnouncedAsItAppears_data()
    {
        QTest::addColumn<QStringList>("clicks");
        QTest::addColumn<QStringList>("announced");
        const QString chart
            = QStringLiteral("3-5 の3着予想: 1位 1号艇 30.8%、2位 2号艇 28.2%、赤線、3位 4号艇 20.5%、"
                             "4位 6号艇 20.5%。4号艇 6号艇 は、まず無いでしょう。 来てしまったら諦める。 "
                             "でもその後はもう来ません。");
        // This is the 3-5 tip as its label reads it, the same text the advice table test expects
        // for 3-5.
        const QString tip = QStringLiteral("「３－５」の次レースの予想は ① １枠が絡む確率大。 ② ６枠の頭はナシ。");
        // Each boat choice is announced before the result that follows it.
        const QStringList chosen{"1着: 3号艇", "2着: 5号艇"};
        QTest::addRow("a chart") << QStringList{"Command3", "Command13", "Command24"} << chosen + QStringList{chart};
        QTest::addRow("a tip") << QStringList{"Command3", "Command13", "Command22"} << chosen + QStringList{tip};
        // The same chart asked for twice is announced twice, so the announcement must be shown
        // again even though its text is unchanged.
        QTest::addRow("the same chart asked for twice, twice")
            << QStringList{"Command3", "Command13", "Command24", "Command24"} << chosen + QStringList{chart, chart};
        QTest::addRow("a chart, then a tip over it")
            << QStringList{"Command3", "Command13", "Command24", "Command22"} << chosen + QStringList{chart, tip};
        // Asking for a chart with no pair chosen announces nothing, and the announcement stays
        // invisible (checked at the end of the test).
        QTest::addRow("an empty result area, nothing") << QStringList{"Command24"} << QStringList{};
        // Command11 chooses boat 3 in the second column while boat 3 is already first, so the
        // conflict is announced. Command13 then replaces it with boat 5.
        QTest::addRow("each choice, and a conflict") << QStringList{"Command3", "Command11", "Command13"}
                                                     << QStringList{"1着: 3号艇", "2着: 入力の重複", "2着: 5号艇"};
        // Clear on its own is never announced.
        QTest::addRow("Clear says nothing") << QStringList{"Command7"} << QStringList{};
    }

    // The clock's ticks leave an announcement be: a screen reader may reach it only later.
    void anAnnouncementOutlastsTheClock()
    {
        // The first Announcement found under the window is the one checked.
        auto *announcement = m_window->findChild<kazetori::Announcement *>();
        QVERIFY(announcement);
        FIND_CONTROL(button, QPushButton, m_window.get(), "Command3");
        FIND_CONTROL(timer, QTimer, m_window.get(), "Timer1");
        QTest::mouseClick(button, Qt::LeftButton);
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(announcement);
        QVERIFY(iface);
        QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("1着: 3号艇"));
        // The spy is connected before waiting, so no timeout can be missed.
        QSignalSpy ticks(timer, &QTimer::timeout);
        // The test fails if Timer1 does not fire within 2000 ms.
        QVERIFY(ticks.wait(2000));
        QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("1着: 3号艇"));
        // After a tick the announcement keeps both its text and its visibility.
        QVERIFY(!iface->state().invisible);
    }

    void aResultIsAnnouncedAsItAppears()
    {
        QFETCH(QStringList, clicks);
        QFETCH(QStringList, announced);
        auto *announcement = m_window->findChild<kazetori::Announcement *>();
        QVERIFY(announcement);
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(announcement);
        QVERIFY(iface);
        // The Notification role is what the screen reader listens for.
        QCOMPARE(iface->role(), QAccessible::Notification);
        QStringList spoken;
        // The recorder is installed before any click, so only Shows caused by this row's clicks
        // are recorded.
        ShowRecorder recorder(announcement, spoken);
        CLICK_BUTTONS(clicks);
        QCOMPARE(spoken, announced);
        // The announcement stays visible after it has said anything, and it is invisible only when
        // nothing was announced.
        QCOMPARE(iface->state().invisible, announced.isEmpty());
    }

    // Each boat button of the first two columns says whether its boat is its column's choice, as the mark box
    // shows, and stays an ordinary button to the eye and the mouse.
    void boatButtonsSayWhichIsChosen_data()
    {
        QTest::addColumn<QStringList>("clicks");
        QTest::addColumn<QStringList>("checked");
        QTest::addRow("at start, none") << QStringList{} << QStringList{};
        QTest::addRow("one in each column")
            << QStringList{"Command3", "Command13"} << QStringList{"Command3", "Command13"};
        // Command3 and Command5 are both in the first column, so only the later one stays checked.
        QTest::addRow("a new choice unchecks the last")
            << QStringList{"Command3", "Command5"} << QStringList{"Command5"};
        // A choice that conflicts is still reported as checked in its column.
        QTest::addRow("a conflicting choice is still the choice")
            << QStringList{"Command4", "Command12"} << QStringList{"Command4", "Command12"};
        QTest::addRow("Clear unchecks all") << QStringList{"Command4", "Command12", "Command7"} << QStringList{};
    }

    void boatButtonsSayWhichIsChosen()
    {
        QFETCH(QStringList, clicks);
        QFETCH(QStringList, checked);
        CLICK_BUTTONS(clicks);
        QStringList checkedNow;
        // These are the first column's six buttons and the second column's six, in order, so
        // expected lists name the first column first.
        for (int n : {1, 2, 3, 4, 5, 6, 9, 10, 11, 12, 13, 14}) {
            FIND_CONTROL(button, QPushButton, m_window.get(), QStringLiteral("Command%1").arg(n));
            // The QPushButton itself is not checkable, so clicking looks and acts as usual.
            // Checked state exists only in what the accessible interface reports.
            QVERIFY(!button->isCheckable());
            QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(button);
            QVERIFY(iface);
            // Each button is presented as a radio button, checkable, with a press action the
            // screen reader can invoke.
            QCOMPARE(iface->role(), QAccessible::RadioButton);
            QVERIFY(iface->state().checkable);
            if (iface->state().checked)
                checkedNow << button->objectName();
            QVERIFY(iface->actionInterface());
            QVERIFY(iface->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
        }
        // checkedNow follows the loop's order, not the order of the clicks.
        QCOMPARE(checkedNow, checked);
    }

    // The screen reader's own press acts as a click.
    void pressingABoatButtonThroughItsInterfaceChooses()
    {
        FIND_CONTROL(button, QPushButton, m_window.get(), "Command11");
        FIND_CONTROL(box, QWidget, m_window.get(), "Picture2");
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(button);
        QVERIFY(iface && iface->actionInterface());
        // Pressing Command11 through its action interface must choose boat 3 as second, just as a
        // mouse click does.
        iface->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(QAccessible::queryAccessibleInterface(box)->text(QAccessible::Name), QStringLiteral("2着: 3号艇"));
        // The interface reports the new choice as checked at once.
        QVERIFY(iface->state().checked);
    }

    // The menus have no access keys; F10 and a lone Alt open the menu bar at its first menu.
    void keysOpenTheMenuBar_data()
    {
        QTest::addColumn<QList<int>>("keys"); // pressed in order, then released in reverse
        QTest::addColumn<bool>("opens");
        QTest::addRow("F10") << QList<int>{Qt::Key_F10} << true;
        QTest::addRow("a lone Alt") << QList<int>{Qt::Key_Alt} << true;
        QTest::addRow("Alt with another key") << QList<int>{Qt::Key_Alt, Qt::Key_X} << false;
        // F10 held with Shift must not open the menu.
        QTest::addRow("Shift+F10") << QList<int>{Qt::Key_Shift, Qt::Key_F10} << false;
    }

    void keysOpenTheMenuBar()
    {
        QFETCH(QList<int>, keys);
        QFETCH(bool, opens);
        FIND_CONTROL(button, QPushButton, m_window.get(), "Command3");
        // "faile" is the file menu's object name as the window sets it.
        auto *file = m_window->findChild<QMenu *>(QStringLiteral("faile"));
        QVERIFY(file);
        // Modifiers build up as keys go down. For Alt then X, X is pressed with Alt held, and
        // Alt's own press already carries AltModifier.
        Qt::KeyboardModifiers held;
        for (int key : keys) {
            if (key == Qt::Key_Alt)
                held |= Qt::AltModifier;
            if (key == Qt::Key_Shift)
                held |= Qt::ShiftModifier;
            QTest::keyPress(button, Qt::Key(key), held);
        }
        // Keys are released in reverse order, and each modifier is dropped only after its own
        // release. A lone Alt's release therefore still carries AltModifier.
        for (auto key = keys.rbegin(); key != keys.rend(); ++key) {
            QTest::keyRelease(button, Qt::Key(*key), held);
            if (*key == Qt::Key_Alt)
                held &= ~Qt::AltModifier;
            if (*key == Qt::Key_Shift)
                held &= ~Qt::ShiftModifier;
        }
        // The menu is visible only in the rows expected to open it.
        QCOMPARE(file->isVisible(), opens);
        if (opens) {
            // At its first item, which a screen reader then reads.
            QVERIFY(file->activeAction());
            QCOMPARE(file->activeAction()->objectName(), QStringLiteral("read"));
            // Its items are read as menu items.
            const QList<QAction *> items = file->actions();
            QAccessibleInterface *menu = QAccessible::queryAccessibleInterface(file);
            QVERIFY(menu);
            // The menu reads with its half-width katakana title, and its accessible children
            // number as many as its actions.
            QCOMPARE(menu->text(QAccessible::Name), QStringLiteral("ﾌｧｲﾙ"));
            QCOMPARE(menu->childCount(), items.size());
            QCOMPARE(menu->child(0)->role(), QAccessible::MenuItem);
            QCOMPARE(menu->child(0)->text(QAccessible::Name), QStringLiteral("ﾌｧｲﾙ読込み"));
            // The menu is closed so that an open menu does not carry into the next row.
            file->close();
        }
    }
};

QTEST_MAIN(TestAccessibility)
#include "test_accessibility.moc"
