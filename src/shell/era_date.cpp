#include "shell/era_date.h"

#include <memory>
#include <unicode/calendar.h>
#include <unicode/dtfmtsym.h>
#include <unicode/gregocal.h>
#include <unicode/timezone.h>

namespace kazetori {

namespace {

QString fromIcu(const icu::UnicodeString &text)
{
    return QString(reinterpret_cast<const QChar *>(text.getBuffer()), text.length());
}

} // namespace

QString eraDateText(QDate date)
{
    if (!date.isValid())
        return {};

    UErrorCode status = U_ZERO_ERROR;
    const icu::Locale japanese("ja_JP@calendar=japanese");
    // Work in UTC on a plain day: the date is already local, and no offset may move it across midnight.
    std::unique_ptr<icu::Calendar> calendar(
        icu::Calendar::createInstance(icu::TimeZone::getGMT()->clone(), japanese, status));
    if (U_FAILURE(status))
        return {};
    calendar->clear();
    icu::GregorianCalendar gregorian(*icu::TimeZone::getGMT(), icu::Locale::getRoot(), status);
    gregorian.clear();
    gregorian.set(date.year(), date.month() - 1, date.day());
    const UDate instant = gregorian.getTime(status);
    calendar->setTime(instant, status);

    // Fields, not a formatted pattern: ICU's Japanese patterns print the first year of an era as 元年.
    const int era = calendar->get(UCAL_ERA, status);
    const int eraYear = calendar->get(UCAL_YEAR, status);
    const int weekday = calendar->get(UCAL_DAY_OF_WEEK, status);
    icu::DateFormatSymbols symbols(icu::Locale("ja_JP"), "japanese", status);
    if (U_FAILURE(status))
        return {};

    int eraCount = 0;
    const icu::UnicodeString *eraNames = symbols.getEraNames(eraCount);
    int weekdayCount = 0;
    const icu::UnicodeString *weekdays
        = symbols.getWeekdays(weekdayCount, icu::DateFormatSymbols::FORMAT, icu::DateFormatSymbols::ABBREVIATED);
    if (era < 0 || era >= eraCount || weekday < 1 || weekday >= weekdayCount)
        return {};

    return QStringLiteral("%1%2年%3月%4日(%5)")
        .arg(fromIcu(eraNames[era]))
        .arg(eraYear)
        .arg(date.month())
        .arg(date.day())
        .arg(fromIcu(weekdays[weekday]));
}

QString clockText(QTime time)
{
    return time.toString(QStringLiteral("H:mm:ss"));
}

} // namespace kazetori
