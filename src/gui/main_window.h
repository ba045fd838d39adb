// The program's one window, Form1: the three entry columns with their mark boxes on the left, the result area
// with its buttons on the right, the date, the clock and the menu bar. It is built from the table in
// window_layout.h and is a view of a Session (core/session.h): each handler passes the user's act to the
// session and shows the snapshot that comes back. All it does to the desktop (beeps, boxes, the time,
// quitting) goes through the Platform it is given.
#pragma once

#include "core/session.h"
#include "gui/platform.h"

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
class ChoiceButton;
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

    // Shows what a session says: its whole view, whatever the window showed before, then what the act that
    // made it asks for (the beeps, the announcement, the refusal). Each act of the user's ends here.
    void present(const Snapshot &snapshot);
    const Session &session() const { return m_session; }

    void centreOnScreen();
    // Asks the user when the session lets the program interact, and refuses the end on No.
    void answerSessionEnd(SessionEndRequest &request);

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The pictures stacked in one mark box.
    struct MarkBox
    {
        QFrame *box = nullptr;
        ImageControl *idle = nullptr;
        ImageControl *warning = nullptr;
        ImageControl *any = nullptr; // third column only
        std::array<ImageControl *, boatCount> boats{};
    };

    void buildMenus();
    void takeControls(const Controls &controls);

    // The user's acts, each passed to the session.
    void chooseBoat(PlaceRow row, int boat);
    void clearChoices();
    void showTip();
    void showChart();
    void tick();
    void confirmQuit();
    void sessionCommitRequested(QSessionManager &manager);

    // The view alone: every widget property the snapshot decides.
    void showView(const Snapshot &snapshot);
    void showMarkBox(PlaceRow row, const MarkBoxView &view);
    void showResult(const ResultView &view);
    bool askToQuit();
    // The menus have no access keys, so F10 and a lone Alt open the menu bar from the keyboard.
    void openMenuBar();

    Platform &m_platform;
    Session m_session;

    std::array<MarkBox, 3> m_markBoxes;
    std::array<std::array<ChoiceButton *, boatCount>, 2> m_boatButtons{}; // first and second column
    bool m_altAlone = false; // Alt is down and nothing else has happened since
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
};

} // namespace kazetori
