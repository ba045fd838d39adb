// Leaving the program: every way out asks once, Yes ends at once, No beeps and changes nothing; and the real
// question box answers only through its buttons.
#include "gui/message_boxes.h"
#include "window_test.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QtTest>
#include <memory>

using kazetori::MainWindow;
using Answer = kazetori::Platform::Answer;

// WindowTest supplies m_window and a fake m_platform. The fake takes queued answers and records
// boxes shown, beeps and quit requests.
class TestLeaving : public WindowTest
{
    Q_OBJECT
private slots:

    // way is either the object name of a button or "end" for the menu action.
    void buttonAndMenuItem_data()
    {
        QTest::addColumn<QString>("way");
        QTest::addColumn<bool>("yes");
        QTest::addRow("Command21, Yes") << "Command21" << true;
        QTest::addRow("Command21, No") << "Command21" << false;
        QTest::addRow("menu end, Yes") << "end" << true;
        QTest::addRow("menu end, No") << "end" << false;
    }

    void buttonAndMenuItem()
    {
        QFETCH(QString, way);
        QFETCH(bool, yes);
        FIND_CONTROL(firstBoat3, QPushButton, m_window.get(), "Command3");
        FIND_CONTROL(firstCode, QLineEdit, m_window.get(), "Text2");
        FIND_CONTROL(boat3Mark, QWidget, m_window.get(), "Image3");
        // Something on the window to see that No leaves it alone.
        QTest::mouseClick(firstBoat3, Qt::LeftButton);
        // Exactly one answer is queued, and exactly one question is expected.
        m_platform->answers = {yes ? Answer::Yes : Answer::No};

        if (way == "end") {
            FIND_CONTROL(end, QAction, m_window->menuBar(), "end");
            end->trigger();
        } else {
            FIND_CONTROL(button, QPushButton, m_window.get(), way);
            QTest::mouseClick(button, Qt::LeftButton);
        }

        QCOMPARE(m_platform->boxes.size(), 1);
        QCOMPARE(m_platform->boxes[0].kind, QStringLiteral("question"));
        QCOMPARE(m_platform->boxes[0].title, QStringLiteral("終了確認"));
        QCOMPARE(m_platform->boxes[0].text, QStringLiteral("終了しますか？"));
        // Yes asks the platform to quit once without a beep. No beeps once and never quits.
        QCOMPARE(m_platform->quits, yes ? 1 : 0);
        QCOMPARE(m_platform->beeps, yes ? 0 : 1);
        // The window stays visible even on Yes, because the fake platform only counts the quit
        // request.
        QVERIFY(m_window->isVisible());
        QCOMPARE(firstCode->text(), QStringLiteral("3"));
        QVERIFY(boat3Mark->isVisible());
    }

    void closeRequestNoThenYes()
    {
        m_platform->answers = {Answer::No};
        // close() returns false when the question is answered No, so the close is refused.
        QVERIFY(!m_window->close());
        QVERIFY(m_window->isVisible());
        QCOMPARE(m_platform->boxes.size(), 1);
        QCOMPARE(m_platform->boxes[0].title, QStringLiteral("終了確認"));
        QCOMPARE(m_platform->beeps, 1);

        m_platform->answers = {Answer::Yes};
        // A second close asks again, with a second box, and Yes lets the window hide.
        QVERIFY(m_window->close());
        QVERIFY(!m_window->isVisible());
        QCOMPARE(m_platform->boxes.size(), 2);
        QCOMPARE(m_platform->beeps, 1);
        // The close itself ends the program; nothing asks to quit a second time.
        QCOMPARE(m_platform->quits, 0);
    }

    void sessionEnd_data()
    {
        QTest::addColumn<bool>("interactive");
        QTest::addColumn<QList<Answer>>("answers");
        QTest::addColumn<bool>("mayEnd");
        QTest::addColumn<int>("boxes");
        QTest::addColumn<int>("beeps");
        QTest::addRow("Yes lets the session end") << true << QList<Answer>{Answer::Yes} << true << 1 << 0;
        QTest::addRow("No refuses it, with a beep") << true << QList<Answer>{Answer::No} << false << 1 << 1;
        // When the session cannot wait for an answer, no box is shown and the end is not
        // cancelled.
        QTest::addRow("a session that cannot wait is not held up") << false << QList<Answer>{} << true << 0 << 0;
    }

    void sessionEnd()
    {
        QFETCH(bool, interactive);
        QFETCH(QList<Answer>, answers);
        QFETCH(bool, mayEnd);
        QFETCH(int, boxes);
        QFETCH(int, beeps);
        m_platform->answers = answers;
        // Counting cancel calls tells whether the window refused to let the session end.
        struct FakeRequest : kazetori::SessionEndRequest
        {
            bool interactive = false;
            int cancels = 0;
            bool allowsInteraction() override { return interactive; }
            void cancel() override { ++cancels; }
        } request;
        request.interactive = interactive;
        m_window->answerSessionEnd(request);
        QCOMPARE(request.cancels, mayEnd ? 0 : 1);
        QCOMPARE(m_platform->boxes.size(), boxes);
        QCOMPARE(m_platform->beeps, beeps);
        // Letting the session end is not the same as asking to quit, so quits stays zero.
        QCOMPARE(m_platform->quits, 0);
        QVERIFY(m_window->isVisible());
    }

    void questionBoxLooksRight()
    {
        kazetori::QuestionBox box(QStringLiteral("終了確認"), QStringLiteral("終了しますか？"));
        QCOMPARE(box.windowTitle(), QStringLiteral("終了確認"));
        QCOMPARE(box.text(), QStringLiteral("終了しますか？"));
        QCOMPARE(box.icon(), QMessageBox::Question);
        QCOMPARE(box.standardButtons(), QMessageBox::Yes | QMessageBox::No);
        // With Yes as the default button, Enter answers Yes.
        QCOMPARE(box.defaultButton(), box.button(QMessageBox::Yes));
        QVERIFY(box.isModal());
    }

    // Escape and the close box must not answer; Enter answers Yes.
    void questionBoxAnswersOnlyThroughItsButtons()
    {
        kazetori::QuestionBox box(QStringLiteral("終了確認"), QStringLiteral("終了しますか？"));
        bool openAfterEscape = false;
        bool closeRefused = false;
        bool openAfterClose = false;
        bool unanswered = false;
        // exec() blocks until the box is answered. The zero-delay timer therefore runs these
        // checks only once the box's event loop has started.
        QTimer::singleShot(0, &box, [&] {
            QTest::keyClick(&box, Qt::Key_Escape);
            openAfterEscape = box.isVisible();
            closeRefused = !box.close();
            openAfterClose = box.isVisible();
            unanswered = box.clickedButton() == nullptr;
            // Return is the only way out here; without it exec() would not return.
            QTest::keyClick(&box, Qt::Key_Return);
        });
        const int result = box.exec();
        QVERIFY(openAfterEscape);
        QVERIFY(closeRefused);
        QVERIFY(openAfterClose);
        QVERIFY(unanswered);
        QCOMPARE(result, int(QMessageBox::Yes));
    }

    void noticeBoxHasOkOnlyNoIconAndTheProgramsName()
    {
        kazetori::NoticeBox box(QStringLiteral("入力した数字が不正です。入力し直して下さい。"));
        QCOMPARE(box.icon(), QMessageBox::NoIcon);
        QCOMPARE(box.standardButtons(), QMessageBox::Ok);
        // The title is the program's name, not one passed in.
        QCOMPARE(box.windowTitle(), QStringLiteral("カゼトリ"));
        QVERIFY(box.isModal());
    }
};

// The message box and window tests need a QApplication, which this main creates.
QTEST_MAIN(TestLeaving)
#include "test_leaving.moc"
