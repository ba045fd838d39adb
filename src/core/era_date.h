// The date and clock texts of the window's top left: the date in the Japanese era calendar, as
// "令和6年6月5日(水)", and the time of day, as "9:05:07". The era comes from ICU's Japanese calendar, so a
// new era arrives with an ICU update rather than a code change.
#pragma once

#include <QDate>
#include <QString>
#include <QTime>
#include <optional>

namespace kazetori {

// A date's era, named as the Japanese calendar names it ("令和"), and its year within that era.
struct EraYear
{
    QString era;
    int year = 0;
};

// From ICU's Japanese calendar; nothing when ICU cannot tell, as when its data is missing.
std::optional<EraYear> icuEraYear(QDate date);

// Empty for an invalid date. Where `eraOf` cannot tell, the Gregorian year stands in for the era
// ("2026年12月12日(土)") and one warning for the whole run says why.
QString eraDateText(QDate date, std::optional<EraYear> (*eraOf)(QDate) = icuEraYear);
QString clockText(QTime time);

} // namespace kazetori
