// The date and clock texts of the window's top left: the date in the Japanese era calendar, as
// "令和6年6月5日(水)", and the time of day, as "9:05:07". The era comes from ICU's Japanese calendar, so a
// new era arrives with an ICU update rather than a code change.
#pragma once

#include <QDate>
#include <QString>
#include <QTime>

namespace kazetori {

// Empty for an invalid date.
QString eraDateText(QDate date);
QString clockText(QTime time);

} // namespace kazetori
