// The window on desktops other than the one it was drawn for: under a dark theme every text keeps a readable
// contrast with the ground it stands on, and Return presses the focused button as Space does.
#include "fake_platform.h"
#include "find_control.h"
#include "gui/look.h"
#include "gui/main_window.h"
#include "gui/window_palette.h"
#include "render/faces.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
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
    return dark;
}

// A style whose own palette is dark too, as Fusion's is under a dark platform theme.
class DarkStyle : public QProxyStyle
{
public:
    DarkStyle() : QProxyStyle(QStringLiteral("Fusion")) { }
    QPalette standardPalette() const override { return darkPalette(); }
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

} // namespace

class TestDesktop : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { kazetori::setUpLook(*qobject_cast<QApplication *>(qApp), kazetori::installedFamilies()); }

    void textsStayReadable_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::addColumn<bool>("darkStyle");
        QTest::addRow("light desktop") << false << false;
        QTest::addRow("dark desktop") << true << false;
        QTest::addRow("dark desktop, and a style that follows it") << true << true;
    }

    void textsStayReadable()
    {
        QFETCH(bool, dark);
        QFETCH(bool, darkStyle);
        const QPalette original = QApplication::palette();
        const QString originalStyle = QApplication::style()->name();
        if (darkStyle)
            QApplication::setStyle(new DarkStyle);
        if (dark)
            QApplication::setPalette(darkPalette());
        FakePlatform platform;
        kazetori::MainWindow window(platform);
        QApplication::setPalette(original);
        if (darkStyle)
            QApplication::setStyle(originalStyle);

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
