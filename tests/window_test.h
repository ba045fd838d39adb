// Base of the tests that drive the real window: the application set up as main() sets it up, and for every
// test function a fresh window with a fake platform, shown offscreen unless the test asks otherwise. A test
// class that reads the same controls in every test finds them in its own init(), after WindowTest::init().
#pragma once

#include "fake_platform.h"
#include "find_control.h"
#include "gui/look.h"
#include "gui/main_window.h"
#include "render/faces.h"

#include <QApplication>
#include <QPushButton>
#include <QtTest>
#include <memory>

class WindowTest : public QObject
{
    Q_OBJECT
public:
    enum class Shown { Yes, No };
    explicit WindowTest(Shown shown = Shown::Yes) : m_shown(shown) { }

protected:
    std::unique_ptr<FakePlatform> m_platform;
    std::unique_ptr<kazetori::MainWindow> m_window;

protected slots:
    void initTestCase() { kazetori::setUpLook(*qobject_cast<QApplication *>(qApp), kazetori::installedFamilies()); }
    void init()
    {
        m_platform = std::make_unique<FakePlatform>();
        m_window = std::make_unique<kazetori::MainWindow>(*m_platform);
        if (m_shown == Shown::Yes) {
            m_window->show();
            QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        }
    }
    void cleanup()
    {
        m_window.reset();
        m_platform.reset();
    }

private:
    Shown m_shown;
};

// Clicks the window's buttons of the given names in turn, as a user does; fails the test, naming the button,
// where the window has none of that name. A statement of its own: it returns from the test function on failure.
#define CLICK_BUTTONS(names)                                                                                           \
    for (const QString &buttonName_ : names) {                                                                         \
        FIND_CONTROL(button_, QPushButton, m_window.get(), buttonName_);                                               \
        QTest::mouseClick(button_, Qt::LeftButton);                                                                    \
    }
