// The program on desktops other than the one it was drawn for. Under a dark theme every surface it shows (the
// window, the boxes, the menus) keeps one light look with readable texts, and disabled controls still look
// disabled; and Return presses the focused button as Space does.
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
    enum Kind { Light, Dark, DarkWithStyle };

    explicit Desktop(Kind kind) : m_restyled(kind == DarkWithStyle)
    {
        if (m_restyled)
            QApplication::setStyle(new DarkStyle);
        if (kind == Dark || kind == DarkWithStyle)
            QApplication::setPalette(darkPalette());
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
