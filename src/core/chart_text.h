// The text form of a third-place chart and of a tip, for screen readers: what the chart shows, read in order
// (the pair, the candidates by rank with their percentages, where the red cut line falls, the advice lines with
// each small boat square read as its boat), and a tip without the runs of blanks that place its lines; and the
// names a screen reader gives boats and places, in these texts and on the window's controls.
#pragma once

#include "core/chart_table.h"
#include "core/order_entry.h"

#include <QString>

namespace kazetori {

QString chartText(const ChartEntry &entry);
// The text form of the chart of a pair in the table, made the first time it is asked for and kept: a screen
// reader is given the same charts again and again. These thirty are all the text forms the program keeps.
const QString &keptChartText(OrderedPair pair);
QString tipText(const QString &shown);
// A boat as a screen reader names it: 「3号艇」.
QString boatName(int boat);
// A row of the order entry as a screen reader names it: 「1着」.
QString placeName(PlaceRow row);

} // namespace kazetori
