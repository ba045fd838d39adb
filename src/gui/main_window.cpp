#include "gui/main_window.h"

#include "core/program.h"
#include "gui/accessible/announcement.h"
#include "gui/accessible/choice_button.h"
#include "gui/accessible/image_control.h"
#include "gui/control_factory.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <algorithm>
#if QT_CONFIG(sessionmanager)
#include <QSessionManager>
#endif

namespace kazetori {

namespace {

const QString exitTitle = QStringLiteral("終了確認");
const QString exitQuestion = QStringLiteral("終了しますか？");

// The table's roles fix each control's kind at compile time (window_layout.h), so the cast cannot fail.
template<class T> T *as(QWidget *control)
{
    auto *typed = qobject_cast<T *>(control);
    Q_ASSERT(typed);
    return typed;
}

std::size_t at(PlaceRow row)
{
    return static_cast<std::size_t>(row);
}

std::size_t at(int boat)
{
    return static_cast<std::size_t>(boat - 1);
}

// Qt 6.4 tells assistive technology of every name and description set, new or not, and a screen reader may
// read one out again; the view is shown whole after every act and tick, so only a new one is set.
void setAccessibleNameOf(QWidget *widget, const QString &name)
{
    if (widget->accessibleName() != name)
        widget->setAccessibleName(name);
}

void setAccessibleDescriptionOf(QWidget *widget, const QString &description)
{
    if (widget->accessibleDescription() != description)
        widget->setAccessibleDescription(description);
}

// Likewise for the texts: a line edit tells assistive technology of every text set.
template<class Widget> void setTextOf(Widget *widget, const QString &text)
{
    if (widget->text() != text)
        widget->setText(text);
}

#if QT_CONFIG(sessionmanager)
class QtSessionEndRequest : public SessionEndRequest
{
public:
    explicit QtSessionEndRequest(QSessionManager &manager) : m_manager(manager) { }
    bool allowsInteraction() override { return m_manager.allowsInteraction(); }
    void cancel() override { m_manager.cancel(); }

private:
    QSessionManager &m_manager;
};
#endif

} // namespace

MainWindow::MainWindow(Platform &platform, QWidget *parent)
    : QMainWindow(parent), m_platform(platform), m_session(platform.currentDate())
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QString::fromUtf8(displayName));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
        | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);

    buildMenus();
    auto *client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    client->setFixedSize(clientSize);
    QPalette clientPalette = client->palette();
    clientPalette.setColor(QPalette::Window, clientPalette.color(QPalette::Button));
    client->setPalette(clientPalette);
    client->setAutoFillBackground(true);
    setCentralWidget(client);
    const Controls controls(client, windowControls());
    controls.setTabOrder();
    takeControls(controls);
    // Under everything, where the result area lies, so a screen reader's review finds it there.
    m_announcement = new Announcement(client);
    m_announcement->setGeometry(m_resultArea->geometry());
    m_announcement->lower();
    setFixedSize(clientSize.width(), clientSize.height() + menuBar()->sizeHint().height());

#if QT_CONFIG(sessionmanager)
    connect(qApp, &QGuiApplication::commitDataRequest, this, &MainWindow::sessionCommitRequested);
#endif
    // Every key passes here first, whichever control has the focus.
    qApp->installEventFilter(this);

    // Start-up: the idle marks and today's date before the window is first shown, then the clock.
    present(m_session.current());
    m_clockTimer = new QTimer(this);
    m_clockTimer->setObjectName(QStringLiteral("Timer1"));
    connect(m_clockTimer, &QTimer::timeout, this, &MainWindow::tick);
    m_clockTimer->start(500);
}

void MainWindow::buildMenus()
{
    for (const MenuDef &def : menuBarDefs()) {
        QMenu *menu = menuBar()->addMenu(QString::fromUtf8(def.caption));
        menu->setObjectName(QString::fromUtf8(def.name));
        // The open menu names itself to a screen reader, which otherwise reads its items without saying whose.
        menu->setAccessibleName(menu->title());
        for (const MenuItemDef &item : def.items) {
            QAction *action = item.caption ? menu->addAction(QString::fromUtf8(item.caption)) : menu->addSeparator();
            action->setObjectName(QString::fromUtf8(item.name));
            if (item.action == MenuItemDef::Quit)
                connect(action, &QAction::triggered, this, &MainWindow::confirmQuit);
        }
    }
}

void MainWindow::takeControls(const Controls &controls)
{
    for (const ControlDef &def : windowControls()) {
        QWidget *control = controls.of(def);
        const ControlRole &role = def.role;
        MarkBox &marks = m_markBoxes[at(role.row)];
        switch (role.kind) {
        case ControlRole::MarkBox:
            marks.box = as<QFrame>(control);
            break;
        case ControlRole::BoatMark:
            marks.boats[at(role.boat)] = as<ImageControl>(control);
            break;
        case ControlRole::IdleMark:
            marks.idle = as<ImageControl>(control);
            break;
        case ControlRole::WarningMark:
            marks.warning = as<ImageControl>(control);
            break;
        case ControlRole::AnyMark:
            marks.any = as<ImageControl>(control);
            break;
        case ControlRole::BoatButton:
            // The third column's buttons are disabled and nothing enables them: they have no act.
            if (role.row != PlaceRow::ThirdPlace) {
                auto *button = as<ChoiceButton>(control);
                m_boatButtons[at(role.row)][at(role.boat)] = button;
                connect(button, &QPushButton::clicked, this,
                    [this, row = role.row, boat = role.boat] { chooseBoat(row, boat); });
            }
            break;
        case ControlRole::ClearButton:
            connect(as<QPushButton>(control), &QPushButton::clicked, this, &MainWindow::clearChoices);
            break;
        case ControlRole::QuitButton:
            connect(as<QPushButton>(control), &QPushButton::clicked, this, &MainWindow::confirmQuit);
            break;
        case ControlRole::TipButton:
            connect(as<QPushButton>(control), &QPushButton::clicked, this, &MainWindow::showTip);
            break;
        case ControlRole::ChartButton:
            connect(as<QPushButton>(control), &QPushButton::clicked, this, &MainWindow::showChart);
            break;
        case ControlRole::FirstCode:
            m_firstCode = as<QLineEdit>(control);
            break;
        case ControlRole::SecondCode:
            m_secondCode = as<QLineEdit>(control);
            break;
        case ControlRole::DateLabel:
            m_dateLabel = as<QLabel>(control);
            break;
        case ControlRole::ClockLabel:
            m_clockLabel = as<QLabel>(control);
            break;
        case ControlRole::TipLabel:
            m_tipLabel = as<QLabel>(control);
            break;
        case ControlRole::ResultArea:
            m_resultArea = as<QFrame>(control);
            break;
        case ControlRole::BlankChart:
            m_blankChart = as<ImageControl>(control);
            break;
        case ControlRole::Chart:
            m_charts[static_cast<std::size_t>(pairIndex(role.pair))] = as<ImageControl>(control);
            break;
        case ControlRole::AnyBoatButton:
        case ControlRole::None:
            break;
        }
    }
}

void MainWindow::centreOnScreen()
{
    if (const QScreen *screen = this->screen())
        move(screen->availableGeometry().center() - rect().center());
}

void MainWindow::chooseBoat(PlaceRow row, int boat)
{
    present(m_session.chooseBoat(row, boat));
}

void MainWindow::clearChoices()
{
    present(m_session.clearChoices());
}

void MainWindow::showTip()
{
    present(m_session.showTip());
}

void MainWindow::showChart()
{
    present(m_session.showChart());
}

void MainWindow::tick()
{
    present(m_session.tick(m_platform.currentDate(), m_platform.currentTime()));
}

void MainWindow::present(const Snapshot &snapshot)
{
    // Hidden first, so that the view shows it anew and a screen reader speaks it, the same text a second time too.
    if (!snapshot.announcement.isEmpty())
        m_announcement->hide();
    showView(snapshot);
    for (int i = 0; i < snapshot.beeps; ++i)
        m_platform.beep();
    // After the widgets: the box opens over the window as the act has left it.
    if (!snapshot.refusal.isEmpty())
        m_platform.tell(this, snapshot.refusal);
}

void MainWindow::showView(const Snapshot &snapshot)
{
    for (PlaceRow row : allPlaceRows)
        showMarkBox(row, snapshot.marks[at(row)]);
    setTextOf(m_firstCode, snapshot.firstCode);
    setTextOf(m_secondCode, snapshot.secondCode);
    showResult(snapshot.result);
    setTextOf(m_dateLabel, snapshot.date);
    setTextOf(m_clockLabel, snapshot.clock);
    setAccessibleNameOf(m_announcement, snapshot.notice);
    m_announcement->setVisible(!snapshot.notice.isEmpty());
}

void MainWindow::showMarkBox(PlaceRow row, const MarkBoxView &view)
{
    MarkBox &marks = m_markBoxes[at(row)];
    for (int boat = 1; boat <= boatCount; ++boat)
        marks.boats[at(boat)]->setVisible(view.boatShown[at(boat)]);
    marks.idle->setVisible(view.idleShown);
    marks.warning->setVisible(view.warningShown);
    if (marks.any)
        marks.any->setVisible(view.anyShown);
    setAccessibleNameOf(marks.box, view.name);
    if (row != PlaceRow::ThirdPlace) {
        for (int boat = 1; boat <= boatCount; ++boat)
            m_boatButtons[at(row)][at(boat)]->setChosen(boat == view.chosenBoat);
    }
}

void MainWindow::showResult(const ResultView &view)
{
    setTextOf(m_tipLabel, view.tip);
    for (int index = 0; index < orderedPairCount; ++index)
        m_charts[static_cast<std::size_t>(index)]->setVisible(view.chart && pairIndex(*view.chart) == index);
    m_blankChart->setVisible(view.blankShown);
    // Each text once in the area: the tip's on its label, a chart's on the area itself.
    setAccessibleNameOf(m_tipLabel, view.tipSpoken);
    setAccessibleDescriptionOf(m_resultArea, view.chartSpoken);
}

void MainWindow::openMenuBar()
{
    const QList<QAction *> menus = menuBar()->actions();
    if (menus.isEmpty())
        return;
    menuBar()->setActiveAction(menus.first());
    // With its first item highlighted, as the keyboard opens a menu, so that a screen reader reads the item.
    if (QMenu *menu = menus.first()->menu()) {
        const QList<QAction *> items = menu->actions();
        const auto first = std::find_if(items.begin(), items.end(), [](QAction *item) { return !item->isSeparator(); });
        if (first != items.end())
            menu->setActiveAction(*first);
    }
}

bool MainWindow::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease) {
        // Alt held for a click, or while the window lost the keyboard, opened nothing.
        if (type == QEvent::MouseButtonPress || (type == QEvent::WindowDeactivate && watched == this))
            m_altAlone = false;
        return false;
    }
    // Keys for this window only, and not while a box or a menu has them.
    auto *widget = qobject_cast<QWidget *>(watched);
    if (!widget || widget->window() != this || QApplication::activeModalWidget() || QApplication::activePopupWidget())
        return false;
    const auto *key = static_cast<QKeyEvent *>(event);
    if (key->isAutoRepeat())
        return false;
    const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
    if (type == QEvent::KeyPress) {
        m_altAlone = key->key() == Qt::Key_Alt && (modifiers & ~Qt::AltModifier) == Qt::NoModifier;
        if (key->key() == Qt::Key_F10 && modifiers == Qt::NoModifier) {
            openMenuBar();
            return true;
        }
        return false;
    }
    if (key->key() == Qt::Key_Alt && m_altAlone) {
        m_altAlone = false;
        openMenuBar();
        return true;
    }
    return false;
}

bool MainWindow::askToQuit()
{
    return m_platform.askYesNo(this, exitTitle, exitQuestion) == Platform::Answer::Yes;
}

void MainWindow::confirmQuit()
{
    if (askToQuit())
        m_platform.quitNow();
    else
        m_platform.beep();
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    if (askToQuit()) {
        event->accept();
    } else {
        event->ignore();
        m_platform.beep();
    }
}

void MainWindow::answerSessionEnd(SessionEndRequest &request)
{
    // Nothing is ever unsaved, so a session that cannot wait for an answer may simply go ahead.
    if (!request.allowsInteraction() || askToQuit())
        return;
    m_platform.beep();
    request.cancel();
}

void MainWindow::sessionCommitRequested(QSessionManager &manager)
{
#if QT_CONFIG(sessionmanager)
    QtSessionEndRequest request(manager);
    answerSessionEnd(request);
    manager.release();
#else
    Q_UNUSED(manager)
#endif
}

} // namespace kazetori
