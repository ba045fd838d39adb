// Thousands of random clicks on every control of the real window, from a fixed seed, with what the window shows
// checked after each one against the model of session_model.h. A failure prints the seed and the clicks.
#include "fake_platform.h"
#include "find_control.h"
#include "gui/look.h"
#include "gui/main_window.h"
#include "render/faces.h"
#include "session_model.h"

#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QtTest>
#include <array>
#include <memory>
#include <random>

using kazetori::MainWindow;
using Answer = kazetori::Platform::Answer;

namespace {

const QStringList buttonNames = [] {
    QStringList names;
    for (int n = 1; n <= 24; ++n)
        names << QStringLiteral("Command%1").arg(n);
    names << QStringLiteral("Command31");
    return names;
}();
const QStringList menuItemNames{"read", "print", "end", "data", "help2", "ver"};

// The controls a session clicks and reads, found once before it starts.
struct SessionControls
{
    QList<QPair<QString, QObject *>> clickable; // buttons, "menu:" items and the stadium list
    std::array<QFrame *, 3> markBoxes{}; // Picture1 to Picture3
    std::array<QWidget *, 57> images{}; // Image1 to Image56 at their numbers
    QLineEdit *text2 = nullptr;
    QLineEdit *text3 = nullptr;
    QLineEdit *text4 = nullptr;
    QLabel *label4 = nullptr;
};

} // namespace

class TestRandomSessions : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { kazetori::setUpLook(*qobject_cast<QApplication *>(qApp), kazetori::installedFamilies()); }

    void sessions_data()
    {
        QTest::addColumn<quint32>("seed");
        QTest::addColumn<int>("clicks");
        QTest::addRow("seed 20261212") << quint32(20261212) << 2500;
        QTest::addRow("seed 7") << quint32(7) << 2500;
    }

    void sessions()
    {
        QFETCH(quint32, seed);
        QFETCH(int, clicks);
        FakePlatform platform;
        MainWindow window(platform);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        SessionControls controls;
        for (const QString &name : buttonNames) {
            FIND_CONTROL(button, QPushButton, &window, name);
            controls.clickable.append({name, button});
        }
        for (const QString &item : menuItemNames) {
            FIND_CONTROL(action, QAction, window.menuBar(), item);
            controls.clickable.append({"menu:" + item, action});
        }
        FIND_CONTROL(stadiums, QComboBox, &window, "Combo2");
        controls.clickable.append({QStringLiteral("Combo2"), stadiums});
        for (int box = 0; box < 3; ++box) {
            FIND_CONTROL(markBox, QFrame, &window, QStringLiteral("Picture%1").arg(box + 1));
            controls.markBoxes[box] = markBox;
        }
        for (int n = 1; n <= 56; ++n) {
            FIND_CONTROL(image, QWidget, &window, QStringLiteral("Image%1").arg(n));
            controls.images[n] = image;
        }
        FIND_CONTROL(text2, QLineEdit, &window, "Text2");
        FIND_CONTROL(text3, QLineEdit, &window, "Text3");
        FIND_CONTROL(text4, QLineEdit, &window, "Text4");
        FIND_CONTROL(label4, QLabel, &window, "Label4");
        controls.text2 = text2;
        controls.text3 = text3;
        controls.text4 = text4;
        controls.label4 = label4;

        std::mt19937 random(seed);
        SessionModel expected;
        QStringList done;
        for (int i = 0; i < clicks; ++i) {
            const auto &[name, control] = controls.clickable[int(random() % controls.clickable.size())];
            done << name;
            // Leaving is answered No, so the session goes on; the exit paths have their own tests.
            platform.answers = {Answer::No};
            click(control);
            expected.act(name);
            const QString broken = check(controls, platform, expected);
            if (!broken.isEmpty()) {
                QFAIL(qPrintable(QStringLiteral("%1 after click %2 (%3); seed %4; clicks: %5")
                                     .arg(broken)
                                     .arg(i + 1)
                                     .arg(name)
                                     .arg(seed)
                                     .arg(done.join(' '))));
            }
        }
    }

private:
    static void click(QObject *control)
    {
        if (auto *action = qobject_cast<QAction *>(control))
            action->trigger();
        else
            QTest::mouseClick(qobject_cast<QWidget *>(control), Qt::LeftButton);
    }

    static QString toText(const QList<int> &pictures)
    {
        QStringList names;
        for (int n : pictures)
            names << QStringLiteral("Image%1").arg(n);
        return names.isEmpty() ? QStringLiteral("nothing") : names.join(' ');
    }

    static QString check(const SessionControls &controls, const FakePlatform &platform, const SessionModel &e)
    {
        const auto visible = [&](int n) { return controls.images[std::size_t(n)]->isVisible(); };
        const int firstBoat[] = {1, 8, 15};
        const char *boxes[] = {"Picture1", "Picture2", "Picture3"};
        for (int row = 0; row < 3; ++row) {
            int boatsShown = 0;
            for (int boat = 1; boat <= 6; ++boat)
                boatsShown += visible(firstBoat[row] + boat - 1);
            if (boatsShown > 1)
                return QStringLiteral("%1 shows %2 boat marks").arg(boxes[row]).arg(boatsShown);

            const int seen = e.seenPicture(row);
            const QObjectList children = controls.markBoxes[std::size_t(row)]->children();
            QString top;
            for (auto it = children.rbegin(); it != children.rend() && top.isEmpty(); ++it) {
                if (auto *w = qobject_cast<QWidget *>(*it); w && w->isVisible())
                    top = w->objectName();
            }
            if (top != QStringLiteral("Image%1").arg(seen))
                return QStringLiteral("%1 shows %2, not Image%3").arg(boxes[row], top).arg(seen);
        }
        if (visible(24))
            return QStringLiteral("the any-boat mark is shown");

        const QString text2 = controls.text2->text();
        const QString text3 = controls.text3->text();
        static const QStringList firstCodes{"0", "1", "2", "3", "4", "5", "6"};
        static const QStringList secondCodes{"0", "9", "10", "11", "12", "13", "14"};
        if (!firstCodes.contains(text2) || text2 != e.text2)
            return QStringLiteral("Text2 is '%1', not '%2'").arg(text2, e.text2);
        if (!secondCodes.contains(text3) || text3 != e.text3)
            return QStringLiteral("Text3 is '%1', not '%2'").arg(text3, e.text3);
        if (!controls.text4->text().isEmpty())
            return QStringLiteral("Text4 is not empty");

        QList<int> shown;
        for (int n = 26; n <= 56; ++n) {
            if (visible(n))
                shown << n;
        }
        if (shown != e.resultShown)
            return QStringLiteral("the result area shows %1, not %2").arg(toText(shown), toText(e.resultShown));
        const QString caption = controls.label4->text();
        if (e.tipHeading.isEmpty() ? !caption.isEmpty() : !caption.startsWith(e.tipHeading))
            return QStringLiteral("Label4 reads '%1', expected a tip starting '%2'").arg(caption, e.tipHeading);

        if (platform.beeps != e.beeps)
            return QStringLiteral("%1 beeps, expected %2").arg(platform.beeps).arg(e.beeps);
        int notices = 0;
        int questions = 0;
        for (const auto &box : platform.boxes) {
            notices += box.kind == "notice";
            questions += box.kind == "question";
        }
        if (notices != e.notices)
            return QStringLiteral("%1 refusals, expected %2").arg(notices).arg(e.notices);
        if (questions != e.questions)
            return QStringLiteral("%1 exit questions, expected %2").arg(questions).arg(e.questions);
        if (platform.quits != 0)
            return QStringLiteral("the program quit");
        return {};
    }
};

QTEST_MAIN(TestRandomSessions)
#include "test_random_sessions.moc"
