// The message boxes the program shows. The Yes/No question answers only through its buttons (Enter is Yes):
// Escape and the box's own close box do nothing, where a plain QMessageBox would read them as No.
#pragma once

#include <QMessageBox>

namespace kazetori {

class QuestionBox : public QMessageBox
{
    Q_OBJECT
public:
    QuestionBox(const QString &title, const QString &text, QWidget *parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
};

// The OK box of a refusal: no icon, and the program's name in the title bar.
class NoticeBox : public QMessageBox
{
    Q_OBJECT
public:
    explicit NoticeBox(const QString &text, QWidget *parent = nullptr);
};

} // namespace kazetori
