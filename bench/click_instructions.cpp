// The instructions a Command24 click costs, to the repainted result area: the window offscreen, each of the
// thirty charts asked for once to warm what is kept of them, then once more with callgrind collecting only
// around the click and the repaint. Run under `valgrind --tool=callgrind --collect-atstart=no` by budgets.sh,
// which divides the total by the clicks: a count that is the same from run to run, where times on a shared
// machine swing by a fifth.
#include "app/start_up.h"
#include "gui/main_window.h"
#include "gui/platform.h"

#include "bench_window.h"

#include <QApplication>
#include <QPushButton>
#include <cstdio>
#include <valgrind/callgrind.h>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    kazetori::configureApplication(app);
    ShownWindow window;
    QWidget *resultArea = window.resultArea();
    QPushButton *chartButton = window.chartButton();
    if (!resultArea || !chartButton) {
        std::fprintf(stderr, "click_instructions: the window has no Picture4 or Command24\n");
        return 1;
    }
    int clicks = 0;
    for (int round = 0; round < 2; ++round) {
        for (int index = 0; index < kazetori::orderedPairCount; ++index) {
            window.choose(kazetori::pairAt(index));
            QApplication::processEvents();
            const bool counted = round == 1;
            if (counted)
                CALLGRIND_TOGGLE_COLLECT;
            chartButton->click();
            resultArea->repaint();
            if (counted) {
                CALLGRIND_TOGGLE_COLLECT;
                ++clicks;
            }
        }
    }
    std::printf("%d\n", clicks);
    return 0;
}
