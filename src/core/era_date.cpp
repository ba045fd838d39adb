#include "core/era_date.h"

#include "core/messages.h"

#include <QLocale>
#include <cstring>
#include <memory>
#include <unicode/calendar.h>
#include <unicode/timezone.h>
#include <unicode/ures.h>

namespace kazetori {

namespace {

QString fromIcu(const icu::UnicodeString &text)
{
    return QString(reinterpret_cast<const QChar *>(text.getBuffer()), text.length());
}

// The era's name as the Japanese locale writes it beside a year, "令和". Read from the locale's own list
// rather than through DateFormatSymbols, which would load every month, weekday and pattern name of the
// calendar as well, some 0.4 MiB, for this one word.
QString eraName(int era)
{
    UErrorCode status = U_ZERO_ERROR;
    const auto closer = [](UResourceBundle *bundle) { ures_close(bundle); };
    std::unique_ptr<UResourceBundle, decltype(closer)> names(ures_open(nullptr, "ja", &status), closer);
    for (const char *key : {"calendar", "japanese", "eras", "abbreviated"})
        ures_getByKey(names.get(), key, names.get(), &status);
    int32_t length = 0;
    const UChar *name = ures_getStringByIndex(names.get(), era, &length, &status);
    if (U_FAILURE(status))
        return {};
    return fromIcu(icu::UnicodeString(name, length));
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
    // Midnight UTC of the day, counted from the Unix epoch as ICU counts, without a Gregorian calendar of
    // its own to convert it.
    constexpr qint64 unixEpochJulianDay = 2440588;
    calendar->setTime(static_cast<UDate>(date.toJulianDay() - unixEpochJulianDay) * U_MILLIS_PER_DAY, status);

    // Fields, not a formatted pattern: ICU's Japanese patterns print the first year of an era as 元年.
    const int era = calendar->get(UCAL_ERA, status);
    const int eraYear = calendar->get(UCAL_YEAR, status);
    if (U_FAILURE(status))
        return std::nullopt;
    const QString name = eraName(era);
    if (name.isEmpty())
        return std::nullopt;
    return EraYear{name, eraYear};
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
            qWarning().noquote() << translate("EraDate",
                "kazetori: ICU's Japanese calendar is not available, so the date shows the Western year instead of "
                "the era");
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
