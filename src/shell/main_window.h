// The program's one window, Form1: the three entry columns with their mark boxes on the left, the result area
// with its buttons on the right, the date, the clock and the menu bar. It is built from the table in
// window_layout.h, takes the controls its handlers use once, owns the OrderEntry it mirrors onto the marks and
// the hidden code fields, and does all it does to the desktop (beeps, boxes, the time, quitting) through the
// Platform it is given.
#pragma once

#include "entry/order_entry.h"
#include "predict/pair_reading.h"
#include "shell/platform.h"

#include <QDate>
#include <QMainWindow>
#include <array>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QSessionManager;
class QTimer;

namespace kazetori {

class Announcement;
class Controls;
class ImageControl;

// The part of the desktop session's request to end that the window answers: whether it may ask the user, and
// refusing. Lets the answer be tested without a session manager.
class SessionEndRequest
{
public:
    virtual ~SessionEndRequest() = default;
    virtual bool allowsInteraction() = 0;
    virtual void cancel() = 0;
};

class MainWindow : public QMainWindow
{
    Q_OBJECT
public:
    explicit MainWindow(Platform &platform, QWidget *parent = nullptr);

    void centreOnScreen();
    // Asks the user when the session lets the program interact, and refuses the end on No.
    void answerSessionEnd(SessionEndRequest &request);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    // The pictures stacked in one mark box.
    struct MarkBox
    {
        QFrame *box = nullptr;
        ImageControl *idle = nullptr;
        ImageControl *warning = nullptr;
        ImageControl *any = nullptr; // third column only
        std::array<ImageControl *, 6> boats{};
    };

    void buildMenus();
    void takeControls(const Controls &controls);

    void formLoad();
    void timer1Timer();
    void boatButtonClick(PlaceRow row, int boat);
    void command7Click();
    void command21Click();
    void endClick();
    void command22Click();
    void command24Click();
    void sessionCommitRequested(QSessionManager &manager);

    void showDate(QDate date);
    PairReading readCodeFields() const;
    bool askToQuit();
    void showIdleMarks();
    // The row's boat marks and idle mark, then with mirrorMarks its warning mark too, from the model.
    void mirrorChoice(PlaceRow row);
    void mirrorMarks(PlaceRow row);
    // Tells assistive technology what a mark box and the result area show, and announces a result as it
    // appears.
    void describeMarkBox(PlaceRow row);
    void describeResult();
    MarkBox &markBox(PlaceRow row) { return m_markBoxes[static_cast<std::size_t>(row)]; }

    Platform &m_platform;
    OrderEntry m_entry;

    std::array<MarkBox, 3> m_markBoxes;
    std::array<std::array<QPushButton *, 6>, 2> m_boatButtons{}; // first and second column, boats 1 to 6
    QPushButton *m_clearButton = nullptr;
    QPushButton *m_quitButton = nullptr;
    QPushButton *m_tipButton = nullptr;
    QPushButton *m_chartButton = nullptr;
    QLineEdit *m_firstCode = nullptr;
    QLineEdit *m_secondCode = nullptr;
    QLabel *m_dateLabel = nullptr;
    QLabel *m_clockLabel = nullptr;
    QLabel *m_tipLabel = nullptr;
    QFrame *m_resultArea = nullptr;
    Announcement *m_announcement = nullptr;
    ImageControl *m_blankChart = nullptr;
    std::array<ImageControl *, orderedPairCount> m_charts{}; // in pair order
    QTimer *m_clockTimer = nullptr;
    QDate m_shownDate;
};

} // namespace kazetori
