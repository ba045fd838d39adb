// The program's one window, Form1: the three entry columns with their mark boxes on the left, the result area
// with its buttons on the right, the date, the clock and the menu bar. It builds itself from the table in
// window_layout.h, owns the OrderEntry it mirrors onto the marks and the hidden code fields, and does all it
// does to the desktop (beeps, boxes, the time, quitting) through the Platform it is given.
#pragma once

#include "order_entry.h"
#include "pair_reading.h"
#include "platform.h"

#include <QHash>
#include <QMainWindow>

class QLabel;
class QLineEdit;
class QSessionManager;
class QTimer;

namespace kazetori {

class ImageControl;

class MainWindow : public QMainWindow
{
    Q_OBJECT
public:
    explicit MainWindow(Platform &platform, QWidget *parent = nullptr);

    void centreOnScreen();
    // Whether the desktop session may end now; asks the user when the session lets the program interact.
    bool confirmSessionEnd(bool allowsInteraction);

    const OrderEntry &orderEntry() const { return m_entry; }

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void buildControls();
    void buildMenus();
    void setTabOrderFromTable();

    void formLoad();
    void timer1Timer();
    void boatButtonClick(PlaceRow row, int boat);
    void command7Click();
    void command21Click();
    void endClick();
    void command22Click();
    void command24Click();

    PairReading readCodeFields() const;
    bool askToQuit();
    void showIdleMarks();
    // The row's boat marks and idle mark, then with mirrorMarks its warning mark too, from the model.
    void mirrorChoice(PlaceRow row);
    void mirrorMarks(PlaceRow row);
    void sessionCommitRequested(QSessionManager &manager);

    ImageControl *image(int number) const;
    QWidget *control(const QString &name) const { return m_controls.value(name); }

    Platform &m_platform;
    OrderEntry m_entry;
    QHash<QString, QWidget *> m_controls;
    QTimer *m_timer1 = nullptr;
    QLabel *m_days = nullptr;
    QLabel *m_clock = nullptr;
    QLabel *m_label4 = nullptr;
    QLineEdit *m_text2 = nullptr;
    QLineEdit *m_text3 = nullptr;
};

} // namespace kazetori
