// Speed of the things a user waits for, offscreen: building the window to its first paint, drawing charts,
// a Command24 click to the repainted result area, and the order-entry operations. Run by `make bench`,
// which reports the median of repeated runs.
#include "app/start_up.h"
#include "core/order_entry.h"
#include "gui/main_window.h"
#include "render/chart_painter.h"

#include "bench_window.h"

#include <QApplication>
#include <QPushButton>
#include <benchmark/benchmark.h>

namespace {

void windowToFirstPaint(benchmark::State &state)
{
    QuietPlatform platform;
    for (auto _ : state) {
        kazetori::MainWindow window(platform);
        QPixmap firstPaint = window.grab();
        benchmark::DoNotOptimize(firstPaint);
    }
}
BENCHMARK(windowToFirstPaint)->Unit(benchmark::kMillisecond);

void drawOneChart(benchmark::State &state)
{
    const kazetori::ChartEntry &entry = kazetori::chartEntry({3, 5});
    const qreal scale = state.range(0);
    for (auto _ : state) {
        QImage chart = kazetori::renderChart(&entry, scale);
        benchmark::DoNotOptimize(chart);
    }
}
BENCHMARK(drawOneChart)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

void drawAllCharts(benchmark::State &state)
{
    for (auto _ : state) {
        for (const kazetori::ChartEntry &entry : kazetori::chartTable()) {
            QImage chart = kazetori::renderChart(&entry);
            benchmark::DoNotOptimize(chart);
        }
    }
}
BENCHMARK(drawAllCharts)->Unit(benchmark::kMillisecond);

void command24ClickToRepaint(benchmark::State &state)
{
    ShownWindow window;
    QPushButton *command24 = window.chartButton();
    QWidget *resultArea = window.resultArea();
    int pair = 0;
    for (auto _ : state) {
        // A different chart each time, as a user changing the pair would see; the pair is chosen on the
        // boat buttons, outside the time measured.
        state.PauseTiming();
        window.choose(kazetori::pairAt(pair++ % kazetori::orderedPairCount));
        state.ResumeTiming();
        command24->click();
        resultArea->repaint();
    }
}
BENCHMARK(command24ClickToRepaint)->Unit(benchmark::kMicrosecond);

void orderEntryChooseBoat(benchmark::State &state)
{
    kazetori::OrderEntry entry;
    int boat = 0;
    for (auto _ : state) {
        const int conflicts = entry.chooseBoat(
            boat % 2 ? kazetori::PlaceRow::SecondPlace : kazetori::PlaceRow::FirstPlace, boat % 6 + 1);
        benchmark::DoNotOptimize(conflicts);
        ++boat;
    }
}
BENCHMARK(orderEntryChooseBoat);

void orderEntryClear(benchmark::State &state)
{
    kazetori::OrderEntry entry;
    for (auto _ : state) {
        entry.chooseBoat(kazetori::PlaceRow::FirstPlace, 3);
        entry.clear();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(orderEntryClear);

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    kazetori::configureApplication(app);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
