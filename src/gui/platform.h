// The operations of the desktop the window's handlers rely on: the beep, the two kinds of message box, the
// current date and time, and ending the program. MainWindow receives one; QtPlatform is the real thing and
// the tests pass a fake that records beeps and boxes and answers them.
#pragma once

#include <QDate>
#include <QString>
#include <QTime>

class QWidget;

namespace kazetori {

class Platform
{
public:
    enum class Answer { Yes, No };

    virtual ~Platform() = default;

    virtual void beep() = 0;
    // Modal Yes/No question with the question icon and a title of its own.
    virtual Answer askYesNo(QWidget *parent, const QString &title, const QString &text) = 0;
    // Modal box with OK alone, no icon and no title of its own: the title bar shows the program's name.
    virtual void tell(QWidget *parent, const QString &text) = 0;
    virtual QDate currentDate() const = 0;
    virtual QTime currentTime() const = 0;
    // Ends the program at once, without asking the window whether it may close.
    virtual void quitNow() = 0;
};

class QtPlatform : public Platform
{
public:
    void beep() override;
    Answer askYesNo(QWidget *parent, const QString &title, const QString &text) override;
    void tell(QWidget *parent, const QString &text) override;
    QDate currentDate() const override;
    QTime currentTime() const override;
    void quitNow() override;
};

} // namespace kazetori
