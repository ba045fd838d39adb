#include "gui/platform.h"

#include "gui/message_boxes.h"

#include <QApplication>
#include <QDateTime>

namespace kazetori {

void QtPlatform::beep()
{
    QApplication::beep();
}

Platform::Answer QtPlatform::askYesNo(QWidget *parent, const QString &title, const QString &text)
{
    QuestionBox box(title, text, parent);
    return box.exec() == QMessageBox::Yes ? Answer::Yes : Answer::No;
}

void QtPlatform::tell(QWidget *parent, const QString &text)
{
    NoticeBox box(text, parent);
    box.exec();
}

QDate QtPlatform::currentDate() const
{
    return QDate::currentDate();
}

QTime QtPlatform::currentTime() const
{
    return QTime::currentTime();
}

void QtPlatform::quitNow()
{
    // exit(), not quit(): the event loop ends without closing, or asking, the window.
    QCoreApplication::exit(0);
}

} // namespace kazetori
