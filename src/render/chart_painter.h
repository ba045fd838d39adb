// Drawing a third-place chart: its layout (chart_layout.h) drawn as it stands, in 300 x 300 logical pixels,
// so the same code serves the window at any scale, the tests and the benchmarks.
#pragma once

#include "core/chart_table.h"

#include <QColor>
#include <QImage>
#include <QSize>

class QPainter;

namespace kazetori {

inline constexpr QSize chartSize{300, 300};
inline const QColor chartBackground{0xFF, 0xFF, 0xC0};

void paintChart(QPainter &painter, const ChartEntry &entry);
// The blank picture of the result area: the chart's background alone.
void paintBlankChart(QPainter &painter);
// The chart as a picture of chartSize at the given scale; the blank picture when entry is null.
QImage renderChart(const ChartEntry *entry, qreal devicePixelRatio = 1.0);

} // namespace kazetori
