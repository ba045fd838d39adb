// Thousands of random clicks on every control of the real window, from a fixed seed, with what the window shows
// checked after each one against the model of session_model.h, and now and then against a window built afresh
// and given the session's snapshot. A failure prints the seed and the clicks.
#include "fake_platform.h"
#include "find_control.h"
#include "gui/look.h"
#include "gui/main_window.h"
#include "render/faces.h"
#include "session_model.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>
#include <QtTest>
#include <array>
#include <functional>
#include <memory>
#include <random>

using kazetori::MainWindow;
using Answer = kazetori::Platform::Answer;

namespace {

// The controls that do nothing: the disabled buttons, the menu items but 終了 and the disabled stadium list.
const QStringList idleButtons{
    "Command8", "Command15", "Command16", "Command17", "Command18", "Command19", "Command20", "Command23", "Command31"};
const QStringList idleMenuItems{"read", "print", "data", "help2", "ver"};

struct Clickable
{
    QString name; // the control's name, "menu:" and its name for a menu item
    QObject *control;
    Act act;
};

// The controls a session clicks and reads, found once before it starts.
struct SessionControls
{
    QList<Clickable> clickable; // buttons, menu items and the stadium list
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
        const QList<Act> acts = sessionActs() + QList<Act>{Act::leave()};
        for (const Act &act : acts) {
            FIND_CONTROL(button, QPushButton, &window, buttonFor(act));
            controls.clickable.append({button->objectName(), button, act});
        }
        for (const QString &name : idleButtons) {
            FIND_CONTROL(button, QPushButton, &window, name);
            controls.clickable.append({name, button, Act::nothing()});
        }
        for (const QString &item : idleMenuItems + QStringList{"end"}) {
            FIND_CONTROL(action, QAction, window.menuBar(), item);
            controls.clickable.append({"menu:" + item, action, item == "end" ? Act::leave() : Act::nothing()});
        }
        FIND_CONTROL(stadiums, QComboBox, &window, "Combo2");
        controls.clickable.append({QStringLiteral("Combo2"), stadiums, Act::nothing()});
        for (int box = 0; box < 3; ++box) {
            FIND_CONTROL(markBox, QFrame, &window, QStringLiteral("Picture%1").arg(box + 1));
            controls.markBoxes[box] = markBox;
        }
        for (int n = 1; n <= picture::blank; ++n) {
            FIND_CONTROL(image, QWidget, &window, picture::name(n));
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
            const auto &[name, control, act] = controls.clickable[int(random() % controls.clickable.size())];
            done << name;
            // Leaving is answered No, so the session goes on; the exit paths have their own tests.
            platform.answers = {Answer::No};
            click(control);
            expected.act(act);
            QString broken = check(controls, platform, expected);
            // Now and then, and at the end: nothing the window shows is kept only in its widgets.
            if (broken.isEmpty() && ((i + 1) % 500 == 0 || i + 1 == clicks))
                broken = differenceFromAFreshWindow(window);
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
    // Why a window built afresh and given the clicked window's last snapshot looks or reads to a screen reader
    // otherwise than the clicked one, or nothing.
    static QString differenceFromAFreshWindow(MainWindow &clicked)
    {
        FakePlatform platform;
        MainWindow fresh(platform);
        // Its clock would show its own session's snapshot.
        auto *clock = fresh.findChild<QTimer *>(QStringLiteral("Timer1"));
        if (!clock)
            return QStringLiteral("the window has no Timer1");
        clock->stop();
        fresh.show();
        if (!QTest::qWaitForWindowExposed(&fresh))
            return QStringLiteral("the fresh window was not shown");
        // Given no events from here on: the clicked window's clock may have ticked while the fresh one was shown.
        fresh.present(clicked.session().current());
        if (clicked.grab().toImage() != fresh.grab().toImage())
            return QStringLiteral("a fresh window given the snapshot looks otherwise");
        const QStringList clickedTree = accessibleTree(clicked);
        const QStringList freshTree = accessibleTree(fresh);
        for (qsizetype i = 0; i < qMax(clickedTree.size(), freshTree.size()); ++i) {
            const QString was = clickedTree.value(i);
            const QString is = freshTree.value(i);
            if (was != is)
                return QStringLiteral("a fresh window given the snapshot reads '%1' where the clicked one reads '%2'")
                    .arg(is, was);
        }
        return {};
    }

    // Everything a screen reader reads of the window, one line an element, depth first. Not the keyboard focus,
    // the active window or what is under the mouse: those are the desktop's, where the last click left them.
    static QStringList accessibleTree(QWidget &window)
    {
        QStringList lines;
        QAccessibleInterface *root = QAccessible::queryAccessibleInterface(&window);
        const QPoint origin = root->rect().topLeft();
        std::function<void(QAccessibleInterface *, int, bool)> walk
            = [&](QAccessibleInterface *element, int depth, bool hidden) {
                  const QAccessible::State state = element->state();
                  QStringList flags;
                  const std::pair<bool, const char *> named[] = {{state.invisible, "invisible"},
                      {state.offscreen, "offscreen"}, {state.disabled, "disabled"}, {state.checkable, "checkable"},
                      {state.checked, "checked"}, {state.pressed, "pressed"}, {state.selected, "selected"},
                      {state.expanded, "expanded"}, {state.readOnly, "readOnly"}, {state.editable, "editable"}};
                  for (const auto &[set, name] : named) {
                      if (set)
                          flags << QString::fromLatin1(name);
                  }
                  // Of what lies in a hidden element only its texts are the program's: the items of the stadium list,
                  // which is never shown, are laid out when an accessible interface first asks for them.
                  if (hidden)
                      flags = QStringList{QStringLiteral("in a hidden element")};
                  hidden = hidden || state.invisible;
                  const QObject *object = element->object();
                  const QRect where = hidden ? QRect() : element->rect().translated(-origin);
                  lines << QStringLiteral("%1%2 role %3 name '%4' description '%5' value '%6' at %7,%8 %9x%10 %11")
                               .arg(QString(depth, QLatin1Char(' ')), object ? object->objectName() : QString())
                               .arg(int(element->role()))
                               .arg(element->text(QAccessible::Name), element->text(QAccessible::Description),
                                   element->text(QAccessible::Value))
                               .arg(where.x())
                               .arg(where.y())
                               .arg(where.width())
                               .arg(where.height())
                               .arg(flags.join(QLatin1Char(' ')));
                  for (int i = 0; i < element->childCount(); ++i) {
                      if (QAccessibleInterface *child = element->child(i))
                          walk(child, depth + 1, hidden);
                  }
              };
        walk(root, 0, false);
        return lines;
    }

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
            names << picture::name(n);
        return names.isEmpty() ? QStringLiteral("nothing") : names.join(' ');
    }

    static QString check(const SessionControls &controls, const FakePlatform &platform, const SessionModel &e)
    {
        const auto visible = [&](int n) { return controls.images[std::size_t(n)]->isVisible(); };
        const char *boxes[] = {"Picture1", "Picture2", "Picture3"};
        for (int row = 0; row < 3; ++row) {
            int boatsShown = 0;
            for (int boat = 1; boat <= 6; ++boat)
                boatsShown += visible(picture::boatMark(row, boat));
            if (boatsShown > 1)
                return QStringLiteral("%1 shows %2 boat marks").arg(boxes[row]).arg(boatsShown);

            const int seen = e.seenPicture(row);
            const QObjectList children = controls.markBoxes[std::size_t(row)]->children();
            QString top;
            for (auto it = children.rbegin(); it != children.rend() && top.isEmpty(); ++it) {
                if (auto *w = qobject_cast<QWidget *>(*it); w && w->isVisible())
                    top = w->objectName();
            }
            if (top != picture::name(seen))
                return QStringLiteral("%1 shows %2, not %3").arg(boxes[row], top, picture::name(seen));
        }
        if (visible(picture::anyMark))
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
        for (int n = picture::chart(1, 2); n <= picture::blank; ++n) {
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
