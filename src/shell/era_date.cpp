#include "shell/era_date.h"

#include <QLocale>
#include <cstring>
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

std::optional<EraYear> icuEraYear(QDate date)
{
    UErrorCode status = U_ZERO_ERROR;
    const icu::Locale japanese("ja_JP@calendar=japanese");
    // Work in UTC on a plain day: the date is already local, and no offset may move it across midnight.
    std::unique_ptr<icu::Calendar> calendar(
        icu::Calendar::createInstance(icu::TimeZone::getGMT()->clone(), japanese, status));
    // Without its data ICU quietly hands out a Gregorian calendar, whose eras are BC and AD.
    if (U_FAILURE(status) || std::strcmp(calendar->getType(), "japanese") != 0)
        return std::nullopt;
    calendar->clear();
    icu::GregorianCalendar gregorian(*icu::TimeZone::getGMT(), icu::Locale::getRoot(), status);
    gregorian.clear();
    gregorian.set(date.year(), date.month() - 1, date.day());
    const UDate instant = gregorian.getTime(status);
    calendar->setTime(instant, status);

    // Fields, not a formatted pattern: ICU's Japanese patterns print the first year of an era as 元年.
    const int era = calendar->get(UCAL_ERA, status);
    const int eraYear = calendar->get(UCAL_YEAR, status);
    icu::DateFormatSymbols symbols(icu::Locale("ja_JP"), "japanese", status);
    if (U_FAILURE(status))
        return std::nullopt;

    int eraCount = 0;
    const icu::UnicodeString *eraNames = symbols.getEraNames(eraCount);
    if (era < 0 || era >= eraCount || eraNames[era].isEmpty())
        return std::nullopt;
    return EraYear{fromIcu(eraNames[era]), eraYear};
}

QString eraDateText(QDate date, std::optional<EraYear> (*eraOf)(QDate))
{
    if (!date.isValid())
        return {};

    std::optional<EraYear> era = eraOf(date);
    if (!era) {
        static bool warned = false;
        if (!warned) {
            warned = true;
            qWarning().noquote() << QStringLiteral("kazetori: ICU's Japanese calendar is not available, so the date "
                                                   "shows the Western year instead of the era");
        }
        era = EraYear{QString(), date.year()};
    }
    // Qt's own Japanese names, one kanji each: "日" for Sunday to "土" for Saturday.
    const QString weekday = QLocale(QLocale::Japanese).dayName(date.dayOfWeek(), QLocale::ShortFormat);
    return QStringLiteral("%1%2年%3月%4日(%5)")
        .arg(era->era)
        .arg(era->year)
        .arg(date.month())
        .arg(date.day())
        .arg(weekday);
}

QString clockText(QTime time)
{
    return time.toString(QStringLiteral("H:mm:ss"));
}

} // namespace kazetori
