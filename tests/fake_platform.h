// A Platform for tests: records every beep and box, answers questions from a queue (No when it runs dry), and
// reports a fixed date and time.
#pragma once

#include "gui/platform.h"

#include <QList>
#include <functional>

struct FakePlatform : kazetori::Platform
{
    struct Box
    {
        QString kind; // "question" or "notice"
        QString title;
        QString text;
    };

    int beeps = 0;
    int quits = 0;
    QList<Box> boxes;
    QList<Answer> answers;
    QDate date{2024, 6, 5};
    QTime time{9, 5, 7};
    // Runs while a box is open, to look at the window as the user sees it behind the box.
    std::function<void()> whileBoxIsOpen;

    void beep() override { ++beeps; }
    Answer askYesNo(QWidget *, const QString &title, const QString &text) override
    {
        boxes.append({QStringLiteral("question"), title, text});
        if (whileBoxIsOpen)
            whileBoxIsOpen();
        return answers.isEmpty() ? Answer::No : answers.takeFirst();
    }
    void tell(QWidget *, const QString &text) override
    {
        boxes.append({QStringLiteral("notice"), QString(), text});
        if (whileBoxIsOpen)
            whileBoxIsOpen();
    }
    QDate currentDate() const override { return date; }
    QTime currentTime() const override { return time; }
    void quitNow() override { ++quits; }
};
