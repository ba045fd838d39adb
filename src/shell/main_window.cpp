#include "main_window.h"

#include "advice_table.h"
#include "application.h"
#include "chart_painter.h"
#include "era_date.h"
#include "image_control.h"
#include "pictures.h"
#include "window_layout.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPainter>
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
constexpr int firstChartImage = 26;
constexpr int blankChartImage = 56;

// The pictures of a row's mark box, by the numbers in their names.
struct RowPictures
{
    int firstBoat; // boats 1 to 6 follow on
    int idle;
    int warning;
};
constexpr RowPictures rowPictures[] = {{1, 7, 25}, {8, 14, 22}, {15, 21, 23}};
constexpr int anyMarkImage = 24;

const RowPictures &picturesOf(PlaceRow row)
{
    return rowPictures[static_cast<int>(row)];
}

QString keyOf(const ControlDef &def)
{
    // Label1 is a control array of two; every other array has one member and is found by its name.
    if (def.kind == ControlKind::Label && def.index >= 0)
        return QStringLiteral("%1(%2)").arg(QLatin1String(def.name)).arg(def.index);
    return QString::fromUtf8(def.name);
}

// A container with the platform's sunken 3-D border, two pixels each side; its client area lies inside.
class PictureBox : public QFrame
{
public:
    explicit PictureBox(QWidget *parent) : QFrame(parent)
    {
        setFrameStyle(QFrame::Panel | QFrame::Sunken);
        setLineWidth(2);
        setFocusPolicy(Qt::StrongFocus);
        setAutoFillBackground(true);
    }
};

QColor resolve(const Colour &colour, const QPalette &palette)
{
    switch (colour.kind) {
    case Colour::Rgb:
        return QColor(colour.rgb);
    case Colour::ButtonFace:
        return palette.color(QPalette::Button);
    case Colour::ButtonText:
        return palette.color(QPalette::ButtonText);
    case Colour::ButtonShadow:
        return palette.color(QPalette::Dark);
    case Colour::ButtonHighlight:
        return palette.color(QPalette::Light);
    case Colour::Default:
    case Colour::Transparent:
        break;
    }
    return {};
}

void applyFont(QWidget *widget, const FontDef &font)
{
    if (!font.family)
        return;
    QFont f = windowFont(QString::fromUtf8(font.family));
    f.setPointSizeF(font.pointSize);
    f.setBold(font.bold);
    widget->setFont(f);
}

void applyColours(QWidget *widget, const ControlDef &def)
{
    QPalette palette = widget->palette();
    const QColor fore = resolve(def.fore, palette);
    const QColor back = resolve(def.back, palette);
    if (fore.isValid()) {
        palette.setColor(QPalette::WindowText, fore);
        palette.setColor(QPalette::Text, fore);
    }
    if (back.isValid())
        palette.setColor(QPalette::Window, back);
    widget->setPalette(palette);
    widget->setAutoFillBackground(back.isValid());
}

} // namespace

MainWindow::MainWindow(Platform &platform, QWidget *parent) : QMainWindow(parent), m_platform(platform)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("カゼトリ"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
        | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);

    buildMenus();
    buildControls();
    setTabOrderFromTable();
    setFixedSize(clientSize.width(), clientSize.height() + menuBar()->sizeHint().height());

#if QT_CONFIG(sessionmanager)
    connect(qApp, &QGuiApplication::commitDataRequest, this, &MainWindow::sessionCommitRequested);
#endif

    formLoad();
}

void MainWindow::buildMenus()
{
    for (const MenuDef &def : menuBarDefs()) {
        QMenu *menu = menuBar()->addMenu(QString::fromUtf8(def.caption));
        menu->setObjectName(QString::fromUtf8(def.name));
        for (const MenuItemDef &item : def.items) {
            QAction *action = item.caption ? menu->addAction(QString::fromUtf8(item.caption)) : menu->addSeparator();
            action->setObjectName(QString::fromUtf8(item.name));
        }
    }
    auto *end = menuBar()->findChild<QAction *>(QStringLiteral("end"));
    connect(end, &QAction::triggered, this, &MainWindow::endClick);
}

void MainWindow::buildControls()
{
    auto *client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    client->setFixedSize(clientSize);
    QPalette clientPalette = client->palette();
    clientPalette.setColor(QPalette::Window, clientPalette.color(QPalette::Button));
    client->setPalette(clientPalette);
    client->setAutoFillBackground(true);
    setCentralWidget(client);

    const std::vector<ControlDef> &defs = windowControls();
    // Containers first, so their contents have a parent; then everything bottom-up, since a widget created or
    // raised later lies above its siblings.
    for (const ControlDef &def : defs) {
        if (def.kind != ControlKind::PictureBox)
            continue;
        auto *box = new PictureBox(client);
        box->setObjectName(QString::fromUtf8(def.name));
        box->setGeometry(twipsToPixels(def.twips));
        box->setAccessibleName(QString::fromUtf8(def.accessibleName));
        applyColours(box, def);
        m_controls.insert(keyOf(def), box);
    }

    for (auto it = defs.rbegin(); it != defs.rend(); ++it) {
        const ControlDef &def = *it;
        QWidget *parent = client;
        QPoint origin;
        if (qstrcmp(def.container, "Form1") != 0) {
            auto *box = static_cast<QFrame *>(m_controls.value(QString::fromUtf8(def.container)));
            parent = box;
            origin = box->contentsRect().topLeft();
        }

        QWidget *widget = nullptr;
        switch (def.kind) {
        case ControlKind::PictureBox:
            m_controls.value(keyOf(def))->raise();
            continue;
        case ControlKind::Label: {
            auto *label = new QLabel(QString::fromUtf8(def.text), parent);
            label->setWordWrap(true);
            label->setAlignment(def.alignment);
            label->setTextFormat(Qt::PlainText);
            widget = label;
            break;
        }
        case ControlKind::Image: {
            auto *image = new ImageControl(parent);
            switch (def.image.kind) {
            case ImageSource::Small:
                image->setPainter([picture = def.image.picture](QPainter &p) { paintPicture(p, picture); });
                break;
            case ImageSource::Chart:
                image->setPainter([entry = &chartTable()[static_cast<std::size_t>(def.image.chart)]](
                                      QPainter &p) { paintChart(p, *entry); });
                break;
            case ImageSource::BlankChart:
            case ImageSource::None:
                image->setPainter(paintBlankChart);
                break;
            }
            widget = image;
            break;
        }
        case ControlKind::Button: {
            auto *button = new QPushButton(QString::fromUtf8(def.text), parent);
            button->setAutoDefault(false);
            if (def.image.kind == ImageSource::Small) {
                button->setIcon(pictureIcon(def.image.picture));
                button->setIconSize(pictureSize(def.image.picture));
            }
            widget = button;
            break;
        }
        case ControlKind::TextField:
            widget = new QLineEdit(QString::fromUtf8(def.text), parent);
            break;
        case ControlKind::ComboBox: {
            auto *combo = new QComboBox(parent);
            combo->setEditable(true);
            combo->setInsertPolicy(QComboBox::NoInsert);
            for (const char *name : stadiumNames())
                combo->addItem(QString::fromUtf8(name), 0);
            combo->setCurrentIndex(-1);
            combo->setEditText(QString::fromUtf8(def.text));
            widget = combo;
            break;
        }
        case ControlKind::Line:
            widget = new QWidget(parent);
            break;
        }

        widget->setObjectName(QString::fromUtf8(def.name));
        if (def.index >= 0)
            widget->setProperty("index", def.index);
        widget->setGeometry(twipsToPixels(def.twips).translated(origin));
        applyFont(widget, def.font);
        applyColours(widget, def);
        widget->setEnabled(def.enabled);
        if (*def.accessibleName)
            widget->setAccessibleName(QString::fromUtf8(def.accessibleName));
        if (!def.visible)
            widget->setVisible(false);
        m_controls.insert(keyOf(def), widget);
    }

    m_days = qobject_cast<QLabel *>(control(QStringLiteral("days")));
    m_clock = qobject_cast<QLabel *>(control(QStringLiteral("Label3")));
    m_label4 = qobject_cast<QLabel *>(control(QStringLiteral("Label4")));
    m_text2 = qobject_cast<QLineEdit *>(control(QStringLiteral("Text2")));
    m_text3 = qobject_cast<QLineEdit *>(control(QStringLiteral("Text3")));

    for (PlaceRow row : {PlaceRow::FirstPlace, PlaceRow::SecondPlace}) {
        const int firstCommand = row == PlaceRow::FirstPlace ? 1 : 9;
        for (int boat = 1; boat <= 6; ++boat) {
            auto *button
                = qobject_cast<QPushButton *>(control(QStringLiteral("Command%1").arg(firstCommand + boat - 1)));
            connect(button, &QPushButton::clicked, this, [this, row, boat] { boatButtonClick(row, boat); });
        }
    }
    const auto onClick = [this](const char *name, void (MainWindow::*handler)()) {
        connect(qobject_cast<QPushButton *>(control(QString::fromLatin1(name))), &QPushButton::clicked, this, handler);
    };
    onClick("Command7", &MainWindow::command7Click);
    onClick("Command21", &MainWindow::command21Click);
    onClick("Command22", &MainWindow::command22Click);
    onClick("Command24", &MainWindow::command24Click);

    m_timer1 = new QTimer(this);
    m_timer1->setObjectName(QStringLiteral("Timer1"));
    m_timer1->setInterval(0);
    connect(m_timer1, &QTimer::timeout, this, &MainWindow::timer1Timer);
}

void MainWindow::setTabOrderFromTable()
{
    std::vector<const ControlDef *> focusable;
    for (const ControlDef &def : windowControls()) {
        if (def.tabIndex >= 0 && def.kind != ControlKind::Label)
            focusable.push_back(&def);
    }
    std::sort(focusable.begin(), focusable.end(),
        [](const ControlDef *a, const ControlDef *b) { return a->tabIndex < b->tabIndex; });
    for (std::size_t i = 1; i < focusable.size(); ++i)
        setTabOrder(control(keyOf(*focusable[i - 1])), control(keyOf(*focusable[i])));
    control(keyOf(*focusable.front()))->setFocus();
}

void MainWindow::centreOnScreen()
{
    if (const QScreen *screen = this->screen())
        move(screen->availableGeometry().center() - rect().center());
}

ImageControl *MainWindow::image(int number) const
{
    return static_cast<ImageControl *>(control(QStringLiteral("Image%1").arg(number)));
}

void MainWindow::formLoad()
{
    showIdleMarks();
    m_days->setText(eraDateText(m_platform.currentDate()));
    m_timer1->start(500);
}

void MainWindow::timer1Timer()
{
    m_clock->setText(clockText(m_platform.currentTime()));
}

void MainWindow::mirrorChoice(PlaceRow row)
{
    const RowPictures &pictures = picturesOf(row);
    for (int boat = 1; boat <= 6; ++boat)
        image(pictures.firstBoat + boat - 1)->setVisible(m_entry.isShown(row, MarkKind::BoatMark, boat));
    image(pictures.idle)->setVisible(m_entry.isShown(row, MarkKind::IdleMark));
}

void MainWindow::showIdleMarks()
{
    // The same assignments at start-up and on Clear; the warning marks are left as they are, under the idle
    // marks, until their row's next choice.
    for (PlaceRow row : allPlaceRows)
        mirrorChoice(row);
    image(anyMarkImage)->setVisible(m_entry.isShown(PlaceRow::ThirdPlace, MarkKind::AnyMark));
}

void MainWindow::mirrorMarks(PlaceRow row)
{
    mirrorChoice(row);
    image(picturesOf(row).warning)->setVisible(m_entry.isShown(row, MarkKind::WarningMark));
}

void MainWindow::boatButtonClick(PlaceRow row, int boat)
{
    const int conflicts = m_entry.chooseBoat(row, boat);
    mirrorMarks(row);
    for (int i = 0; i < conflicts; ++i)
        m_platform.beep();
    QLineEdit *field = row == PlaceRow::FirstPlace ? m_text2 : m_text3;
    field->setText(QString::fromStdString(m_entry.code(row)));
}

void MainWindow::command7Click()
{
    m_entry.clear();
    showIdleMarks();
}

PairReading MainWindow::readCodeFields() const
{
    return readPair(m_text2->text().toStdString(), m_text3->text().toStdString());
}

void MainWindow::command22Click()
{
    const PairReading reading = readCodeFields();
    switch (reading.outcome) {
    case PairReading::NothingChosen:
        image(blankChartImage)->setVisible(true);
        break;
    case PairReading::ValidPair:
        // The blank picture covers any chart left on show; the tip is drawn above both.
        image(blankChartImage)->setVisible(true);
        m_label4->setText(QString::fromUtf8(adviceText(reading.pair)));
        break;
    case PairReading::SameBoat:
        m_platform.tell(this, sameBoatRefusal);
        break;
    case PairReading::NoMatch:
        break;
    }
}

void MainWindow::command24Click()
{
    // The area is emptied first, so a refusal below leaves it empty.
    m_label4->setText(QString());
    for (int number = firstChartImage; number <= blankChartImage; ++number)
        image(number)->setVisible(false);

    const PairReading reading = readCodeFields();
    switch (reading.outcome) {
    case PairReading::NothingChosen:
        image(blankChartImage)->setVisible(true);
        break;
    case PairReading::ValidPair:
        image(chartEntry(reading.pair).pictureNumber())->setVisible(true);
        break;
    case PairReading::SameBoat:
        m_platform.tell(this, sameBoatRefusal);
        break;
    case PairReading::NoMatch:
        break;
    }
}

bool MainWindow::askToQuit()
{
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
        event->accept();
    } else {
        event->ignore();
        m_platform.beep();
    }
}

bool MainWindow::confirmSessionEnd(bool allowsInteraction)
{
    // Nothing is ever unsaved, so a session that cannot wait for an answer may simply go ahead.
    if (!allowsInteraction || askToQuit())
        return true;
    m_platform.beep();
    return false;
}

void MainWindow::sessionCommitRequested(QSessionManager &manager)
{
#if QT_CONFIG(sessionmanager)
    const bool mayEnd = confirmSessionEnd(manager.allowsInteraction());
    if (!mayEnd)
        manager.cancel();
    manager.release();
#else
    Q_UNUSED(manager)
#endif
}

} // namespace kazetori
