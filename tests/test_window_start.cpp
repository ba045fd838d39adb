// The window as it starts: which marks show, the date written once, the clock that fills in on its first tick,
// and the tab order from the first mark box through the working controls.
#include "session_model.h"
#include "window_test.h"

#include <QLabel>
#include <QTimer>
#include <QtTest>

class TestWindowStart : public WindowTest
{
    Q_OBJECT
public:
    // Passing Shown::No leaves the window unshown, so the visibility checks below use
    // isVisibleTo(window), which ignores that the window itself is hidden.
    TestWindowStart() : WindowTest(Shown::No) { }

private slots:

    void startUpState()
    {
        // At start-up the only marks visible are the idle and warning marks of rows 0 to 2.
        QList<int> idleAndWarning;
        for (int row = 0; row < 3; ++row)
            idleAndWarning << picture::idleMark(row) << picture::warningMark(row);
        // Marks numbered from 1 up to picture::chart(1, 2) are checked against that list, and
        // marks from there through picture::blank must all be hidden.
        for (int n = 1; n < picture::chart(1, 2); ++n) {
            FIND_CONTROL(image, QWidget, m_window.get(), picture::name(n));
            QVERIFY2(image->isVisibleTo(m_window.get()) == idleAndWarning.contains(n), qPrintable(image->objectName()));
        }
        for (int n = picture::chart(1, 2); n <= picture::blank; ++n) {
            FIND_CONTROL(image, QWidget, m_window.get(), picture::name(n));
            QVERIFY2(!image->isVisibleTo(m_window.get()), qPrintable(image->objectName()));
        }
        FIND_CONTROL(date, QLabel, m_window.get(), "days");
        QCOMPARE(date->text(), QStringLiteral("令和6年6月5日(水)"));
        // The window's 500 ms timer drives the clock, which is looked up here by its object name.
        FIND_CONTROL(timer, QTimer, m_window.get(), "Timer1");
        QVERIFY(timer->isActive());
        QCOMPARE(timer->interval(), 500);
    }

    void clockIsBlankUntilTheFirstTick()
    {
        FIND_CONTROL(clock, QLabel, m_window.get(), "Label3");
        FIND_CONTROL(date, QLabel, m_window.get(), "days");
        // The clock is empty before the timer first fires, while the date is written once when the
        // window is built; QTRY_COMPARE keeps the event loop running until the first tick fills in
        // the clock.
        QCOMPARE(clock->text(), QString());
        QCOMPARE(date->text(), QStringLiteral("令和6年6月5日(水)"));
        QTRY_COMPARE(clock->text(), QStringLiteral("9:05:07"));
    }

    // Left open overnight, the date follows the clock into the new day, also across a change of era.
    void dateTurnsAtMidnight_data() { addMidnightRows(); }

    void dateTurnsAtMidnight()
    {
        QFETCH(QDate, start);
        QFETCH(QString, startText);
        QFETCH(QString, nextDayText);
        // This test builds its own platform and window so that the start date and the time
        // 23:59:59 are set before construction.
        FakePlatform platform;
        platform.date = start;
        platform.time = QTime(23, 59, 59);
        kazetori::MainWindow window(platform);
        FIND_CONTROL(clock, QLabel, &window, "Label3");
        FIND_CONTROL(date, QLabel, &window, "days");
        QCOMPARE(date->text(), startText);
        QTRY_COMPARE(clock->text(), QStringLiteral("23:59:59"));
        // Changing the platform after construction takes effect on the next tick, when the window
        // reads it again.
        platform.date = start.addDays(1);
        platform.time = QTime(0, 0, 0);
        QTRY_COMPARE(clock->text(), QStringLiteral("0:00:00"));
        // Checked without waiting: the date must turn in the same tick that shows midnight.
        QCOMPARE(date->text(), nextDayText);
    }

    void tabOrderVisitsTheWorkingControls()
    {
        // Picture1 appears again at the end to show that the tab order wraps back to the start.
        const QStringList expected{"Picture1", "Picture2", "Picture3", "Command1", "Command2", "Command3", "Command4",
            "Command5", "Command6", "Command7", "Command9", "Command10", "Command11", "Command12", "Command13",
            "Command14", "Command21", "Command22", "Command24", "Picture4", "Picture1"};
        FIND_CONTROL(start, QWidget, m_window.get(), "Picture1");
        QCOMPARE(m_window->focusWidget(), start);
        QStringList visited{start->objectName()};
        QWidget *w = start;
        // The focus chain is circular and start is counted each time it is reached, so the loop
        // ends; only enabled, visible, tab-focusable controls other than "client" are counted.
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
};

QTEST_MAIN(TestWindowStart)
#include "test_window_start.moc"
