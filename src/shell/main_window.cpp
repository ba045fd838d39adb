/*
 * Builds the window from the control and menu tables, takes each part the handlers use by its role
 * or name, and stops the program with qFatal when one is missing, so the handlers never meet a
 * null part. Boat button clicks go to the OrderEntry model, whose state is mirrored onto the mark
 * pictures, their accessible names and the code fields. The tip and chart buttons read those code
 * fields back through readPair, show advice or one chart in the result area, and then
 * describeResult announces what is shown. A half-second timer keeps the clock and the date
 * current, and quitting by button, menu, window close or session end asks the same question
 * through Platform.
 */
#include "shell/main_window.h"

#include "predict/advice_table.h"
#include "predict/chart_table.h"
#include "predict/chart_text.h"
#include "shell/announcement.h"
#include "shell/control_factory.h"
#include "shell/era_date.h"
#include "shell/image_control.h"
#include "shell/window_palette.h"

#include <QCloseEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#if QT_CONFIG(sessionmanager)
#include <QSessionManager>
#endif

namespace kazetori {

namespace {

const QString exitTitle = QStringLiteral("終了確認");
const QString exitQuestion = QStringLiteral("終了しますか？");
const QString sameBoatRefusal = QStringLiteral("入力した数字が不正です。入力し直して下さい。");

// A part the handlers need that the table does not provide stops the program with what is missing.
template<class T> void requirePart(T *part, const QString &what)
{
    // qFatal does not return, so every part that passes this check can be used later without a
    // null test.
    if (!part)
        qFatal("kazetori: the window has no %s", qUtf8Printable(what));
}

#if QT_CONFIG(sessionmanager)
// Adapts the session manager to SessionEndRequest; it only holds a reference, so it lives only
// within sessionCommitRequested.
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

MainWindow::MainWindow(Platform &platform, QWidget *parent) : QMainWindow(parent), m_platform(platform)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("カゼトリ"));
    // No maximize button is offered; with setFixedSize below, the window keeps one size.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
        | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    // Only under a dark desktop: a light one's palette keeps following the desktop.
    if (const QPalette light = windowPalette(palette()); light != palette())
        setPalette(light);

    buildMenus();
    auto *client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    client->setFixedSize(clientSize);
    QPalette clientPalette = client->palette();
    // The client area's background takes the button colour of the palette in force.
    clientPalette.setColor(QPalette::Window, clientPalette.color(QPalette::Button));
    client->setPalette(clientPalette);
    client->setAutoFillBackground(true);
    setCentralWidget(client);
    const Controls controls(client, windowControls());
    controls.setTabOrder();
    // Must come before the announcement's placement, which reads the result area that takeControls
    // sets.
    takeControls(controls);
    // Under everything, where the result area lies, so a screen reader's review finds it there.
    m_announcement = new Announcement(client);
    m_announcement->setGeometry(m_resultArea->geometry());
    m_announcement->lower();
    // The window's height adds the menu bar's preferred height to the client height, so the client
    // area keeps its full fixed size.
    setFixedSize(clientSize.width(), clientSize.height() + menuBar()->sizeHint().height());

#if QT_CONFIG(sessionmanager)
    connect(qApp, &QGuiApplication::commitDataRequest, this, &MainWindow::sessionCommitRequested);
#endif

    // Last, since it starts the clock timer and fills the labels that takeControls has just set.
    formLoad();
}

void MainWindow::buildMenus()
{
    for (const MenuDef &def : menuBarDefs()) {
        QMenu *menu = menuBar()->addMenu(QString::fromUtf8(def.caption));
        menu->setObjectName(QString::fromUtf8(def.name));
        for (const MenuItemDef &item : def.items) {
            // An entry without a caption becomes a separator, and the separator still receives the
            // entry's object name.
            QAction *action = item.caption ? menu->addAction(QString::fromUtf8(item.caption)) : menu->addSeparator();
            action->setObjectName(QString::fromUtf8(item.name));
        }
    }
    // Found by object name, so the menu table must contain an item named "end".
    auto *end = menuBar()->findChild<QAction *>(QStringLiteral("end"));
    requirePart(end, QStringLiteral("menu item end"));
    connect(end, &QAction::triggered, this, &MainWindow::endClick);
}

void MainWindow::takeControls(const Controls &controls)
{
    // The roles of the pictures and boat buttons come from the table, so their numbers are written only there.
    for (const ControlDef &def : windowControls()) {
        if (def.kind == ControlKind::Image && def.image.kind == ImageSource::Chart) {
            m_charts[static_cast<std::size_t>(pairIndex(def.image.pair))] = controls.require<ImageControl>(def);
        } else if (def.kind == ControlKind::Image && def.image.kind == ImageSource::BlankChart) {
            m_blankChart = controls.require<ImageControl>(def);
        } else if (def.place >= 1 && def.place <= 3) {
            MarkBox &marks = m_markBoxes[static_cast<std::size_t>(def.place - 1)];
            if (def.kind == ControlKind::PictureBox) {
                marks.box = controls.require<QFrame>(def);
            } else if (def.kind == ControlKind::Image) {
                auto *image = controls.require<ImageControl>(def);
                const Picture picture = def.image.picture;
                if (picture == Picture::WarningMark)
                    marks.warning = image;
                else if (picture == Picture::AnyMark)
                    marks.any = image;
                else if (picture >= Picture::IdleMark1 && picture <= Picture::IdleMark3)
                    marks.idle = image;
                // A picture matching no boat's mark fills no boat slot, and an empty slot is
                // caught by the checks below.
                for (int boat = 1; boat <= 6; ++boat) {
                    if (picture == boatMark(boat))
                        marks.boats[static_cast<std::size_t>(boat - 1)] = image;
                }
            } else if (def.kind == ControlKind::Button && def.place <= 2) {
                for (int boat = 1; boat <= 6; ++boat) {
                    if (def.image.picture == boatFace(boat))
                        m_boatButtons[static_cast<std::size_t>(def.place - 1)][static_cast<std::size_t>(boat - 1)]
                            = controls.require<QPushButton>(def);
                }
            }
        }
    }
    m_clearButton = controls.require<QPushButton>("Command7");
    m_quitButton = controls.require<QPushButton>("Command21");
    m_tipButton = controls.require<QPushButton>("Command22");
    m_chartButton = controls.require<QPushButton>("Command24");
    m_firstCode = controls.require<QLineEdit>("Text2");
    m_secondCode = controls.require<QLineEdit>("Text3");
    m_dateLabel = controls.require<QLabel>("days");
    m_clockLabel = controls.require<QLabel>("Label3");
    m_tipLabel = controls.require<QLabel>("Label4");
    m_resultArea = controls.require<QFrame>("Picture4");

    for (std::size_t pair = 0; pair < m_charts.size(); ++pair) {
        const OrderedPair p = pairAt(static_cast<int>(pair));
        requirePart(m_charts[pair], QStringLiteral("chart of %1-%2").arg(p.first).arg(p.second));
    }
    requirePart(m_blankChart, QStringLiteral("blank chart"));
    for (std::size_t row = 0; row < m_markBoxes.size(); ++row) {
        const MarkBox &marks = m_markBoxes[row];
        const QString column = QStringLiteral("column %1").arg(row + 1);
        requirePart(marks.box, QStringLiteral("mark box of ") + column);
        requirePart(marks.idle, QStringLiteral("idle mark of ") + column);
        requirePart(marks.warning, QStringLiteral("warning mark of ") + column);
        for (std::size_t boat = 0; boat < marks.boats.size(); ++boat)
            requirePart(marks.boats[boat], QStringLiteral("mark of boat %1 in %2").arg(boat + 1).arg(column));
        if (row < m_boatButtons.size()) {
            for (std::size_t boat = 0; boat < 6; ++boat)
                requirePart(
                    m_boatButtons[row][boat], QStringLiteral("button of boat %1 in %2").arg(boat + 1).arg(column));
        }
    }
    // Only the third column is required to have an any-boat mark.
    requirePart(markBox(PlaceRow::ThirdPlace).any, QStringLiteral("any-boat mark"));

    for (PlaceRow row : {PlaceRow::FirstPlace, PlaceRow::SecondPlace}) {
        for (int boat = 1; boat <= 6; ++boat) {
            QPushButton *button = m_boatButtons[static_cast<std::size_t>(row)][static_cast<std::size_t>(boat - 1)];
            // Row and boat are captured by value, so each of the twelve buttons keeps its own
            // pair.
            connect(button, &QPushButton::clicked, this, [this, row, boat] { boatButtonClick(row, boat); });
        }
    }
    connect(m_clearButton, &QPushButton::clicked, this, &MainWindow::command7Click);
    connect(m_quitButton, &QPushButton::clicked, this, &MainWindow::command21Click);
    connect(m_tipButton, &QPushButton::clicked, this, &MainWindow::command22Click);
    connect(m_chartButton, &QPushButton::clicked, this, &MainWindow::command24Click);

    // Created here but started only in formLoad.
    m_clockTimer = new QTimer(this);
    m_clockTimer->setObjectName(QStringLiteral("Timer1"));
    connect(m_clockTimer, &QTimer::timeout, this, &MainWindow::timer1Timer);
}

void MainWindow::centreOnScreen()
{
    // The window has no screen before it is placed on one, and is then left where it is; otherwise
    // its centre is put on the centre of the screen's available area.
    if (const QScreen *screen = this->screen())
        move(screen->availableGeometry().center() - rect().center());
}

void MainWindow::formLoad()
{
    showIdleMarks();
    showDate(m_platform.currentDate());
    // Twice a second, so a change of second shows at most half a second late.
    m_clockTimer->start(500);
}

void MainWindow::timer1Timer()
{
    m_clockLabel->setText(clockText(m_platform.currentTime()));
    // A window left open overnight would otherwise show today's time beside yesterday's date.
    const QDate today = m_platform.currentDate();
    if (today != m_shownDate)
        showDate(today);
}

void MainWindow::showDate(QDate date)
{
    // Remembered so the timer redraws the date only when the day changes.
    m_shownDate = date;
    m_dateLabel->setText(eraDateText(date));
}

void MainWindow::mirrorChoice(PlaceRow row)
{
    MarkBox &marks = markBox(row);
    for (int boat = 1; boat <= 6; ++boat)
        marks.boats[static_cast<std::size_t>(boat - 1)]->setVisible(m_entry.isShown(row, MarkKind::BoatMark, boat));
    marks.idle->setVisible(m_entry.isShown(row, MarkKind::IdleMark));
    describeMarkBox(row);
}

void MainWindow::describeMarkBox(PlaceRow row)
{
    static const QString places[] = {QStringLiteral("1着"), QStringLiteral("2着"), QStringLiteral("3着")};
    QString seen;
    switch (m_entry.seenKind(row)) {
    case MarkKind::BoatMark:
        seen = QStringLiteral("%1号艇").arg(m_entry.choice(row).boat);
        break;
    case MarkKind::WarningMark:
        seen = QStringLiteral("入力の重複");
        break;
    case MarkKind::AnyMark:
        seen = QStringLiteral("全艇");
        break;
    case MarkKind::IdleMark:
        seen = QStringLiteral("未選択");
        break;
    }
    // For example, the first row with boat 3 chosen is named "1着: 3号艇".
    markBox(row).box->setAccessibleName(places[static_cast<std::size_t>(row)] + QStringLiteral(": ") + seen);
}

void MainWindow::showIdleMarks()
{
    // The same assignments at start-up and on Clear; the warning marks are left as they are, under the idle
    // marks, until their row's next choice.
    for (PlaceRow row : allPlaceRows)
        mirrorChoice(row);
    // Only the third row has an any-boat mark, so it is set apart from the rows' loop.
    markBox(PlaceRow::ThirdPlace).any->setVisible(m_entry.isShown(PlaceRow::ThirdPlace, MarkKind::AnyMark));
}

void MainWindow::mirrorMarks(PlaceRow row)
{
    mirrorChoice(row);
    markBox(row).warning->setVisible(m_entry.isShown(row, MarkKind::WarningMark));
    // Described again after the warning mark's visibility has been set from the model.
    describeMarkBox(row);
}

void MainWindow::boatButtonClick(PlaceRow row, int boat)
{
    // The returned count is the number of beeps, one for each conflict.
    const int conflicts = m_entry.chooseBoat(row, boat);
    mirrorMarks(row);
    for (int i = 0; i < conflicts; ++i)
        m_platform.beep();
    QLineEdit *field = row == PlaceRow::FirstPlace ? m_firstCode : m_secondCode;
    // The hidden field holds the model's code, which readCodeFields later reads back.
    field->setText(QString::fromStdString(m_entry.code(row)));
}

void MainWindow::command7Click()
{
    m_entry.clear();
    showIdleMarks();
}

PairReading MainWindow::readCodeFields() const
{
    return readPair(m_firstCode->text().toStdString(), m_secondCode->text().toStdString());
}

void MainWindow::command22Click()
{
    const PairReading reading = readCodeFields();
    switch (reading.outcome) {
    // Shows the blank picture but leaves any tip text in place.
    case PairReading::NothingChosen:
        m_blankChart->setVisible(true);
        break;
    case PairReading::ValidPair:
        // The blank picture covers any chart left on show; the tip is drawn above both.
        m_blankChart->setVisible(true);
        m_tipLabel->setText(QString::fromUtf8(adviceText(reading.pair)));
        break;
    case PairReading::SameBoat:
        // The result area is left as it was; describeResult still runs below and re-announces it.
        m_platform.tell(this, sameBoatRefusal);
        break;
    case PairReading::NoMatch:
        break;
    }
    describeResult();
}

void MainWindow::command24Click()
{
    // The area is emptied first, so a refusal below leaves it empty.
    m_tipLabel->setText(QString());
    for (ImageControl *chart : m_charts)
        chart->setVisible(false);
    m_blankChart->setVisible(false);

    const PairReading reading = readCodeFields();
    switch (reading.outcome) {
    case PairReading::NothingChosen:
        m_blankChart->setVisible(true);
        break;
    case PairReading::ValidPair:
        m_charts[static_cast<std::size_t>(pairIndex(reading.pair))]->setVisible(true);
        break;
    case PairReading::SameBoat:
        m_platform.tell(this, sameBoatRefusal);
        break;
    case PairReading::NoMatch:
        break;
    }
    describeResult();
}

void MainWindow::describeResult()
{
    QString text;
    // A tip wins; otherwise, only with the blank picture hidden, a visible chart that is not
    // covered is described, the last such one if several; with neither, the empty text clears the
    // description and the announcement.
    if (!m_tipLabel->text().isEmpty()) {
        text = tipText(m_tipLabel->text());
    } else if (!m_blankChart->isVisible()) {
        for (std::size_t pair = 0; pair < m_charts.size(); ++pair) {
            if (m_charts[pair]->isVisible() && !m_charts[pair]->isCovered())
                text = chartText(chartTable()[pair]);
        }
    }
    m_tipLabel->setAccessibleName(tipText(m_tipLabel->text()));
    m_resultArea->setAccessibleDescription(text);
    m_announcement->announce(text);
}

bool MainWindow::askToQuit()
{
    // Only an explicit Yes counts; any other answer keeps the program running.
    return m_platform.askYesNo(this, exitTitle, exitQuestion) == Platform::Answer::Yes;
}

void MainWindow::command21Click()
{
    if (askToQuit())
        m_platform.quitNow();
    else
        m_platform.beep();
}

void MainWindow::endClick()
{
    command21Click();
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    if (askToQuit()) {
        // The close goes ahead only on Yes; otherwise the window stays open and the refusal is
        // signalled by a beep.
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
    // Released after answering, whether or not the end was cancelled, so the session manager may
    // move on to other clients.
    manager.release();
#else
    Q_UNUSED(manager)
#endif
}

} // namespace kazetori
