#include "gui/message_boxes.h"

#include "core/program.h"

#include <QCloseEvent>
#include <QKeyEvent>

namespace kazetori {

QuestionBox::QuestionBox(const QString &title, const QString &text, QWidget *parent)
    : QMessageBox(QMessageBox::Question, title, text, QMessageBox::Yes | QMessageBox::No, parent)
{
    setObjectName(QStringLiteral("QuestionBox"));
    // GNOME's button layout would otherwise make No the default.
    setDefaultButton(QMessageBox::Yes);
    setWindowModality(Qt::ApplicationModal);
}

void QuestionBox::keyPressEvent(QKeyEvent *event)
{
    if (event->matches(QKeySequence::Cancel)) {
        event->accept();
        return;
    }
    QMessageBox::keyPressEvent(event);
}

void QuestionBox::closeEvent(QCloseEvent *event)
{
    // Answering through a button hides the box without a close event, so whatever arrives here is the title
    // bar's close box or the window manager's close shortcut.
    event->ignore();
}

NoticeBox::NoticeBox(const QString &text, QWidget *parent)
    : QMessageBox(QMessageBox::NoIcon, QString::fromUtf8(displayName), text, QMessageBox::Ok, parent)
{
    setObjectName(QStringLiteral("NoticeBox"));
    setWindowModality(Qt::ApplicationModal);
}

} // namespace kazetori
