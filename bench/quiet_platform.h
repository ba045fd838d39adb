// A platform for the benchmarks: it answers every question No and stays silent, so nothing blocks a loop, and
// its date and time stand still.
#pragma once

#include "gui/platform.h"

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
