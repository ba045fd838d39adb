// The program on desktops other than the one it was drawn for. Under a dark theme every surface it shows (the
// window, the boxes, the menus) keeps one light look with readable texts, and disabled controls still look
// disabled; the keyboard focus shows as a ring two device-independent pixels thick that stands 3:1 against the
// colours on both sides of it, on every control that takes the focus, at 1x and 2x; and Return presses the
// focused button as Space does.
#include "fake_platform.h"
#include "find_control.h"
#include "gui/look.h"
#include "gui/main_window.h"
#include "gui/message_boxes.h"
#include "gui/window_palette.h"
#include "render/faces.h"

#include <QApplication>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QProxyStyle>
#include <QPushButton>
#include <QRegion>
#include <QtTest>

namespace {

QPalette darkPalette()
{
    QPalette dark(QColor(53, 53, 53), QColor(53, 53, 53));
    dark.setColor(QPalette::WindowText, Qt::white);
    dark.setColor(QPalette::ButtonText, Qt::white);
    dark.setColor(QPalette::Text, Qt::white);
    dark.setColor(QPalette::Base, QColor(42, 42, 42));
    dark.setColor(QPalette::Light, QColor(80, 80, 80));
    dark.setColor(QPalette::Dark, QColor(20, 20, 20));
    dark.setColor(QPalette::Highlight, QColor(21, 83, 158));
    dark.setColor(QPalette::HighlightedText, Qt::white);
    return dark;
}

// A style whose own palette is dark too, as Fusion's is under a dark platform theme.
class DarkStyle : public QProxyStyle
{
public:
    DarkStyle() : QProxyStyle(QStringLiteral("Fusion")) { }
    QPalette standardPalette() const override { return darkPalette(); }
};

// The desktop a test starts the program on: its palette (and style) as the platform theme sets them before
// main() sets up the look, which is done here too. The test program's own desktop comes back when it goes.
class Desktop
{
public:
    // Dark sets the dark palette on the application; DarkTheme gives it as a platform theme does, as the
    // palette Qt starts from.
    enum Kind { Light, Dark, DarkWithStyle, DarkTheme, PaleHighlight, WindowsStyle };

    explicit Desktop(Kind kind) : m_restyled(kind == DarkWithStyle || kind == DarkTheme || kind == WindowsStyle)
    {
        if (kind == DarkWithStyle || kind == DarkTheme)
            QApplication::setStyle(new DarkStyle);
        if (kind == WindowsStyle)
            QApplication::setStyle(QStringLiteral("Windows"));
        if (kind == Dark || kind == DarkWithStyle)
            QApplication::setPalette(darkPalette());
        if (kind == PaleHighlight) {
            // A light desktop whose highlight is too pale to mark anything on a light ground by itself.
            QPalette pale = own().palette;
            pale.setColor(QPalette::Highlight, QColor(200, 225, 250));
            pale.setColor(QPalette::HighlightedText, Qt::black);
            QApplication::setPalette(pale);
        }
        lookSetUp();
    }
    ~Desktop()
    {
        if (m_restyled)
            QApplication::setStyle(own().style);
        QApplication::setPalette(own().palette);
        lookSetUp();
    }

    // The test program's desktop, before the look is set up on it.
    static void remember()
    {
        own().style = QApplication::style()->name();
        own().palette = QApplication::palette();
    }

private:
    struct Own
    {
        QString style;
        QPalette palette;
    };
    static Own &own()
    {
        static Own desktop;
        return desktop;
    }
    static void lookSetUp() { kazetori::setUpLook(*qobject_cast<QApplication *>(qApp), kazetori::installedFamilies()); }

    bool m_restyled;
};

// The colour a widget's ground shows: its own when it fills its background, else its container's.
QColor groundOf(const QWidget *widget)
{
    for (const QWidget *w = widget; w; w = w->parentWidget()) {
        if (w->autoFillBackground())
            return w->palette().color(w->backgroundRole());
    }
    return widget->window()->palette().color(QPalette::Window);
}

// A widget as it is drawn, at the given scale.
QImage rendered(QWidget *widget, int scale)
{
    QImage image(widget->size() * scale, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::transparent);
    widget->render(&image);
    return image;
}

// The colour most of an image shows: its ground.
QColor commonestColour(const QImage &image)
{
    QHash<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            ++counts[image.pixel(x, y)];
    }
    QRgb commonest = 0;
    int most = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > most) {
            most = it.value();
            commonest = it.key();
        }
    }
    return QColor::fromRgb(commonest);
}

// How far the content of a control stands out from its face: the contrast of its darkest pixel against its
// lightest, inside the frame the style draws around it.
qreal contentContrast(const QImage &image)
{
    const int margin = 4;
    QColor darkest = Qt::white;
    QColor lightest = Qt::black;
    for (int y = margin; y < image.height() - margin; ++y) {
        for (int x = margin; x < image.width() - margin; ++x) {
            const QColor colour = image.pixelColor(x, y);
            if (kazetori::contrastRatio(colour, Qt::black) < kazetori::contrastRatio(darkest, Qt::black))
                darkest = colour;
            if (kazetori::contrastRatio(colour, Qt::black) > kazetori::contrastRatio(lightest, Qt::black))
                lightest = colour;
        }
    }
    return kazetori::contrastRatio(darkest, lightest);
}

// A control's rectangle in a rendering of its window at the given scale.
QRect deviceRect(const QWidget *control, int scale)
{
    return {control->mapTo(control->window(), QPoint(0, 0)) * scale, control->size() * scale};
}

// What is wrong with the focus ring on the control at `rect` of `image`, or nothing: along every side, the
// outermost 2 device-independent pixels are of one colour that stands at least 3:1 against the pixel outside
// them and the pixel inside them.
QString ringFault(const QImage &image, const QRect &rect, int scale)
{
    const int band = 2 * scale;
    struct Side
    {
        const char *name;
        QPoint from;
        QPoint along;
        QPoint inwards;
        int length;
    };
    const Side sides[] = {
        {"top", rect.topLeft(), {1, 0}, {0, 1}, rect.width()},
        {"bottom", rect.bottomLeft(), {1, 0}, {0, -1}, rect.width()},
        {"left", rect.topLeft(), {0, 1}, {1, 0}, rect.height()},
        {"right", rect.topRight(), {0, 1}, {-1, 0}, rect.height()},
    };
    for (const Side &side : sides) {
        // Clear of the corners, where the band of the next side lies inside this one.
        for (int t = band + scale; t < side.length - band - scale; ++t) {
            const QPoint edge = side.from + side.along * t;
            const QColor colour = image.pixelColor(edge);
            for (int depth = 1; depth < band; ++depth) {
                if (image.pixelColor(edge + side.inwards * depth) != colour)
                    return QStringLiteral("%1 side, %2 px along: the ring is %3 px thick, not %4")
                        .arg(side.name)
                        .arg(t)
                        .arg(depth)
                        .arg(band);
            }
            const QColor outside = image.pixelColor(edge - side.inwards);
            const QColor inside = image.pixelColor(edge + side.inwards * band);
            const qreal outwards = kazetori::contrastRatio(colour, outside);
            const qreal inwards = kazetori::contrastRatio(colour, inside);
            if (outwards < 3 || inwards < 3) {
                return QStringLiteral("%1 side, %2 px along: the ring's %3 stands %4:1 against %5 outside and %6:1 "
                                      "against %7 inside")
                    .arg(side.name)
                    .arg(t)
                    .arg(colour.name())
                    .arg(outwards, 0, 'f', 2)
                    .arg(outside.name())
                    .arg(inwards, 0, 'f', 2)
                    .arg(inside.name());
            }
        }
    }
    return {};
}

// The first pixel that differs between two renderings other than on the edges of the given controls, 3
// device-independent pixels deep (the ring and its light line), or nothing.
QString changeBesideEdges(const QImage &before, const QImage &after, const QList<QRect> &controls, int scale)
{
    QRegion edges;
    for (const QRect &rect : controls) {
        const int depth = 3 * scale;
        edges += QRegion(rect).subtracted(QRegion(rect.adjusted(depth, depth, -depth, -depth)));
    }
    for (int y = 0; y < before.height(); ++y) {
        for (int x = 0; x < before.width(); ++x) {
            if (before.pixel(x, y) != after.pixel(x, y) && !edges.contains(QPoint(x, y)))
                return QStringLiteral("the pixel at %1, %2 changed").arg(x).arg(y);
        }
    }
    return {};
}

} // namespace

class TestDesktop : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        Desktop::remember();
        kazetori::setUpLook(*qobject_cast<QApplication *>(qApp), kazetori::installedFamilies());
    }

    void textsStayReadable_data()
    {
        QTest::addColumn<int>("desktop");
        QTest::addRow("light desktop") << int(Desktop::Light);
        QTest::addRow("dark desktop") << int(Desktop::Dark);
        QTest::addRow("dark desktop, and a style that follows it") << int(Desktop::DarkWithStyle);
        QTest::addRow("dark desktop, from the platform theme") << int(Desktop::DarkTheme);
    }

    void textsStayReadable()
    {
        QFETCH(int, desktop);
        const Desktop started(static_cast<Desktop::Kind>(desktop));
        FakePlatform platform;
        kazetori::MainWindow window(platform);

        int checked = 0;
        for (const QLabel *label : window.findChildren<QLabel *>()) {
            if (!label->isVisibleTo(&window) || label->objectName().isEmpty())
                continue;
            const qreal ratio = kazetori::contrastRatio(label->palette().color(QPalette::WindowText), groundOf(label));
            QVERIFY2(ratio >= 4.5, qPrintable(QStringLiteral("%1: %2:1").arg(label->objectName()).arg(ratio)));
            ++checked;
        }
        for (const QPushButton *button : window.findChildren<QPushButton *>()) {
            if (!button->isEnabled() || button->text().isEmpty())
                continue;
            const QPalette &p = button->palette();
            const qreal ratio = kazetori::contrastRatio(p.color(QPalette::ButtonText), p.color(QPalette::Button));
            QVERIFY2(ratio >= 4.5, qPrintable(QStringLiteral("%1: %2:1").arg(button->objectName()).arg(ratio)));
            ++checked;
        }
        QCOMPARE(checked, 6 + 4); // days, Label1 twice, Label2, Label3, Label4; the four working text buttons
    }

    // The boxes and the drop-down menus are windows of their own, which a palette set on the main window
    // would not reach.
    void everySurfaceHasTheWindowsLightLook_data() { textsStayReadable_data(); }

    void everySurfaceHasTheWindowsLightLook()
    {
        QFETCH(int, desktop);
        const Desktop started(static_cast<Desktop::Kind>(desktop));
        FakePlatform platform;
        kazetori::MainWindow window(platform);
        kazetori::QuestionBox question(QStringLiteral("終了確認"), QStringLiteral("終了しますか？"), &window);
        kazetori::NoticeBox notice(QStringLiteral("入力した数字が不正です。入力し直して下さい。"), &window);
        QList<QWidget *> surfaces{&window, &question, &notice};
        for (const QAction *action : window.menuBar()->actions())
            surfaces.append(action->menu());
        QCOMPARE(surfaces.size(), 3 + 3);

        const QColor windowGround = window.palette().color(QPalette::Window);
        for (QWidget *surface : std::as_const(surfaces)) {
            const QString name = surface->objectName();
            if (auto *menu = qobject_cast<QMenu *>(surface))
                menu->popup(QPoint(0, 0));
            else
                surface->show();
            QVERIFY(QTest::qWaitForWindowExposed(surface));
            const QColor ground = commonestColour(rendered(surface, 1));
            surface->hide();
            QVERIFY2(kazetori::contrastRatio(ground, Qt::black) > kazetori::contrastRatio(ground, Qt::white),
                qPrintable(QStringLiteral("%1 stands on %2").arg(name, ground.name())));
            const QPalette &p = surface->palette();
            QCOMPARE(p.color(QPalette::Window), windowGround);
            const std::pair<QPalette::ColorRole, QPalette::ColorRole> texts[] = {
                {QPalette::WindowText, QPalette::Window}, {QPalette::ButtonText, QPalette::Button},
                {QPalette::Text, QPalette::Base},
                {QPalette::HighlightedText, QPalette::Highlight}, // a selected menu item
            };
            for (const auto &[text, on] : texts) {
                const qreal ratio = kazetori::contrastRatio(p.color(text), p.color(on));
                QVERIFY2(ratio >= 4.5,
                    qPrintable(QStringLiteral("%1: %2 on %3, %4:1")
                                   .arg(name, p.color(text).name(), p.color(on).name())
                                   .arg(ratio)));
            }
        }
    }

    // Each disabled button beside a working one of the same kind: its content stands out less, yet shows.
    void disabledControlsLookDisabled_data() { textsStayReadable_data(); }

    void disabledControlsLookDisabled()
    {
        QFETCH(int, desktop);
        const Desktop started(static_cast<Desktop::Kind>(desktop));
        FakePlatform platform;
        kazetori::MainWindow window(platform);
        const std::pair<const char *, const char *> pairs[] = {
            {"Command22", "Command23"}, // 勝負レースの確認 and 3連単の確率を算出
            {"Command9", "Command15"}, // the face of boat 1, second column and third
        };
        for (const auto &[working, disabled] : pairs) {
            FIND_CONTROL(on, QPushButton, &window, working);
            FIND_CONTROL(off, QPushButton, &window, disabled);
            QVERIFY(on->isEnabled());
            QVERIFY(!off->isEnabled());
            const qreal shown = contentContrast(rendered(on, 1));
            const qreal dimmed = contentContrast(rendered(off, 1));
            const QString figures
                = QStringLiteral("%1 %2:1, %3 %4:1").arg(working).arg(shown).arg(disabled).arg(dimmed);
            QVERIFY2(dimmed < shown * 0.75, qPrintable(figures));
            QVERIFY2(dimmed >= 1.5, qPrintable(figures));
        }
    }

    void focusRingMarksEveryControl_data()
    {
        QTest::addColumn<int>("desktop");
        QTest::addColumn<int>("scale");
        QTest::addRow("light desktop at 1x") << int(Desktop::Light) << 1;
        QTest::addRow("light desktop at 2x") << int(Desktop::Light) << 2;
        QTest::addRow("dark desktop at 1x") << int(Desktop::Dark) << 1;
        QTest::addRow("dark desktop at 2x") << int(Desktop::Dark) << 2;
        QTest::addRow("dark desktop from the platform theme") << int(Desktop::DarkTheme) << 1;
        QTest::addRow("a desktop whose highlight is pale") << int(Desktop::PaleHighlight) << 1;
        // Its dotted focus rectangle inside the buttons gives way to the ring.
        QTest::addRow("the Windows style") << int(Desktop::WindowsStyle) << 1;
    }

    // Tab by Tab through the window and then through the exit question: each control the focus reaches shows
    // the ring, and nothing else on the window changes, not even the control's inside. The window starts with
    // the focus on its first mark box, and shows no ring until the keyboard moves it.
    void focusRingMarksEveryControl()
    {
        QFETCH(int, desktop);
        QFETCH(int, scale);
        const Desktop started(static_cast<Desktop::Kind>(desktop));
        FakePlatform platform;
        kazetori::MainWindow window(platform);
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QWidget *const first = QApplication::focusWidget();
        QVERIFY(first);

        QWidget *previous = first;
        QImage before = rendered(&window, scale);
        QStringList marked;
        do {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QWidget *now = QApplication::focusWidget();
            const QImage after = rendered(&window, scale);
            const QString name = now->objectName();
            const QString fault = ringFault(after, deviceRect(now, scale), scale);
            QVERIFY2(fault.isEmpty(), qPrintable(name + ": " + fault));
            QList<QRect> edges{deviceRect(now, scale)};
            if (!marked.isEmpty())
                edges.append(deviceRect(previous, scale));
            const QString change = changeBesideEdges(before, after, edges, scale);
            QVERIFY2(change.isEmpty(),
                qPrintable(QStringLiteral("from %1 to %2: %3").arg(previous->objectName(), name, change)));
            marked.append(name);
            previous = now;
            before = after;
        } while (previous != first && marked.size() <= 20);
        QCOMPARE(marked.size(), 20);

        // A box opened from a window the keyboard works in marks its focus at once.
        kazetori::QuestionBox question(QStringLiteral("終了確認"), QStringLiteral("終了しますか？"), &window);
        question.show();
        question.activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), &question);
        for (int answer = 0; answer < 2; ++answer) {
            QWidget *now = QApplication::focusWidget();
            QVERIFY(qobject_cast<QPushButton *>(now));
            const QString fault = ringFault(rendered(&question, scale), deviceRect(now, scale), scale);
            QVERIFY2(fault.isEmpty(), qPrintable(qobject_cast<QPushButton *>(now)->text() + ": " + fault));
            QTest::keyClick(now, Qt::Key_Tab);
            QVERIFY(QApplication::focusWidget() != now);
        }
    }

    void keysPressTheFocusedButton_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addRow("Space") << int(Qt::Key_Space) << Qt::KeyboardModifiers();
        QTest::addRow("Return") << int(Qt::Key_Return) << Qt::KeyboardModifiers();
        QTest::addRow("keypad Enter") << int(Qt::Key_Enter) << Qt::KeyboardModifiers(Qt::KeypadModifier);
    }

    void keysPressTheFocusedButton()
    {
        QFETCH(int, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        FakePlatform platform;
        kazetori::MainWindow window(platform);
        FIND_CONTROL(button, QPushButton, &window, "Command11");
        FIND_CONTROL(field, QLineEdit, &window, "Text3");
        QTest::keyClick(button, Qt::Key(key), modifiers);
        QCOMPARE(field->text(), QStringLiteral("11"));

        // And the question of 終了 comes up from the keyboard too.
        FIND_CONTROL(quit, QPushButton, &window, "Command21");
        QTest::keyClick(quit, Qt::Key(key), modifiers);
        QCOMPARE(platform.boxes.size(), 1);
    }
};

QTEST_MAIN(TestDesktop)
#include "test_desktop.moc"
