// What the benchmarks work on: a platform that answers every question No and stays silent, so nothing blocks
// a loop, with a date and time that stand still; and the window shown on it, worked as a user works it.
#pragma once

#include "core/boats.h"
#include "core/order_entry.h"
#include "gui/main_window.h"
#include "gui/platform.h"

#include <QApplication>
#include <QPushButton>

class QuietPlatform : public kazetori::Platform
{
public:
    void beep() override { }
    Answer askYesNo(QWidget *, const QString &, const QString &) override { return Answer::No; }
    void tell(QWidget *, const QString &) override { }
    QDate currentDate() const override { return {2024, 6, 5}; }
    QTime currentTime() const override { return {9, 5, 7}; }
    void quitNow() override { }
};

// The window shown and painted once, with the controls the click benchmarks press and repaint.
class ShownWindow
{
public:
    ShownWindow() : m_window(m_platform)
    {
        m_window.show();
        QApplication::processEvents();
    }

    // Marks the pair on the boat buttons of the first two columns.
    void choose(kazetori::OrderedPair pair)
    {
        button(pair.first)->click();
        button(kazetori::fieldCode(kazetori::PlaceRow::SecondPlace, pair.second))->click();
    }

    // 3着目を予想する, and the result area that shows its chart; null where the window lacks one.
    QPushButton *chartButton() const { return button(24); }
    QWidget *resultArea() const { return m_window.findChild<QWidget *>(QStringLiteral("Picture4")); }

private:
    QPushButton *button(int number) const
    {
        return m_window.findChild<QPushButton *>(QStringLiteral("Command%1").arg(number));
    }

    QuietPlatform m_platform;
    kazetori::MainWindow m_window;
};
