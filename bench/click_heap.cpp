// The heap in use as a punter clicks on and on: the real window with the real message boxes, answered as they
// open (No to leaving, OK to a refusal), and the real clock, clicked at random on every control from a fixed
// seed, after each of the thirty charts and tips has been shown once. Prints what showing those added to the
// heap, "charts BYTES", then the bytes malloc has handed out and not had back, and the resident memory, after
// the given numbers of clicks, one line each, "CLICKS BYTES KIB"; steady_budgets.sh holds the growth between
// the first and the last to a budget.
//   click_heap CLICKS...     (ascending; offscreen unless QT_QPA_PLATFORM says otherwise)
#include "app/start_up.h"
#include "core/boats.h"
#include "core/order_entry.h"
#include "gui/main_window.h"
#include "gui/platform.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <malloc.h>
#include <random>
#include <vector>

namespace {

// The real desktop's operations, with each box answered by its own button as soon as it is shown.
class AnsweringPlatform : public kazetori::QtPlatform
{
public:
    Answer askYesNo(QWidget *parent, const QString &title, const QString &text) override
    {
        answerWhenShown(QMessageBox::No);
        return QtPlatform::askYesNo(parent, title, text);
    }
    void tell(QWidget *parent, const QString &text) override
    {
        answerWhenShown(QMessageBox::Ok);
        QtPlatform::tell(parent, text);
    }

private:
    static void answerWhenShown(QMessageBox::StandardButton answer)
    {
        QTimer::singleShot(0, [answer] {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                if (QAbstractButton *button = box->button(answer))
                    QTest::mouseClick(button, Qt::LeftButton);
            }
        });
    }
};

// Qt's offscreen platform warns of every box it cannot size as a window manager would: thousands of lines that
// would bury the figures.
void dropMessages(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtFatalMsg)
        std::fprintf(stderr, "%s\n", qPrintable(message));
}

std::size_t heapInUse()
{
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

long residentKib()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    }
    return -1;
}

} // namespace

int main(int argc, char *argv[])
{
    std::vector<long> marks;
    for (int i = 1; i < argc; ++i) {
        char *end = nullptr;
        const long clicks = std::strtol(argv[i], &end, 10);
        if (*end || clicks <= 0 || (!marks.empty() && clicks <= marks.back())) {
            std::fprintf(stderr, "usage: click_heap CLICKS... (whole numbers, ascending)\n");
            return 2;
        }
        marks.push_back(clicks);
    }
    if (marks.empty()) {
        std::fprintf(stderr, "usage: click_heap CLICKS... (whole numbers, ascending)\n");
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(dropMessages);
    kazetori::prepareStartUp();
    QApplication app(argc, argv);
    kazetori::configureApplication(app);
    AnsweringPlatform platform;
    kazetori::MainWindow window(platform);
    window.show();
    QApplication::processEvents();

    // Every control a punter can click: all the buttons, the enabled ones and the others, the menu items and
    // the stadium list.
    std::vector<QObject *> controls;
    for (QPushButton *button : window.findChildren<QPushButton *>())
        controls.push_back(button);
    for (QAction *menu : window.menuBar()->actions()) {
        for (QAction *item : menu->menu()->actions()) {
            if (!item->isSeparator())
                controls.push_back(item);
        }
    }
    if (auto *stadiums = window.findChild<QComboBox *>(QStringLiteral("Combo2")))
        controls.push_back(stadiums);

    // Each of the thirty charts and tips once, through the buttons: what the program keeps of them (the charts'
    // drawings and text forms, the glyphs of their texts) is all there before the punter starts.
    const auto button
        = [&window](int number) { return window.findChild<QPushButton *>(QStringLiteral("Command%1").arg(number)); };
    const std::size_t beforeCharts = heapInUse();
    for (int index = 0; index < kazetori::orderedPairCount; ++index) {
        const kazetori::OrderedPair pair = kazetori::pairAt(index);
        for (const int number :
            {pair.first, kazetori::fieldCode(kazetori::PlaceRow::SecondPlace, pair.second), 24, 22}) {
            QTest::mouseClick(button(number), Qt::LeftButton);
            QApplication::processEvents();
        }
    }
    std::printf("charts %zu\n", heapInUse() - beforeCharts);

    std::mt19937 random(20261213);
    long clicked = 0;
    for (const long mark : marks) {
        for (; clicked < mark; ++clicked) {
            QObject *control = controls[random() % controls.size()];
            if (auto *item = qobject_cast<QAction *>(control)) {
                item->trigger();
            } else {
                // As a hand clicks: the window is drawn with the control under the mouse, then pressed, then
                // released, each state of it as the style draws it.
                auto *widget = static_cast<QWidget *>(control);
                QTest::mouseMove(widget);
                QApplication::processEvents();
                QTest::mousePress(widget, Qt::LeftButton);
                QApplication::processEvents();
                QTest::mouseRelease(widget, Qt::LeftButton);
            }
            QApplication::processEvents();
        }
        std::printf("%ld %zu %ld\n", clicked, heapInUse(), residentKib());
        std::fflush(stdout);
    }
    return 0;
}
