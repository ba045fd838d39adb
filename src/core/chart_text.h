// The text form of a third-place chart and of a tip, for screen readers: what the chart shows, read in order
// (the pair, the candidates by rank with their percentages, where the red cut line falls, the advice lines with
// each small boat square read as its boat), and a tip without the runs of blanks that place its lines.
#pragma once

#include "core/chart_table.h"

#include <QString>

namespace kazetori {

QString chartText(const ChartEntry &entry);
QString tipText(const QString &shown);
// A boat as a screen reader names it: 「3号艇」.
QString boatName(int boat);

} // namespace kazetori
