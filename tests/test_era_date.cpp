// The era date and clock texts, including both era changes of recent times and the first year of an era,
// which must read as 1, not 元; and the Western year that stands in when ICU cannot name the era, with its
// warning. CTest runs this in a time zone ahead of UTC and in one behind it, and under a Japanese locale, where
// the warning is in Japanese.
#include "core/era_date.h"
#include "core/messages.h"

#include <QtTest>

namespace {

std::optional<kazetori::EraYear> noEra(QDate)
{
    return std::nullopt;
}

QtMessageHandler qtTestHandler = nullptr;
QStringList warnings;
bool japanese = false;

// Keeps every warning of the run, so that "once" counts from the first call, whichever test makes it.
void keepWarnings(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtWarningMsg)
        warnings.append(message);
    else
        qtTestHandler(type, context, message);
}

} // namespace

class TestEraDate : public QObject
{
    Q_OBJECT
private slots:
    // The messages' language as main() chooses it, from the locale CTest gives the run.
    void initTestCase()
    {
        qtTestHandler = qInstallMessageHandler(keepWarnings);
        japanese = kazetori::chooseMessageLanguage() == QLatin1StringView("ja");
        QCOMPARE(japanese, qEnvironmentVariable("LANG").startsWith(QLatin1StringView("ja_JP")));
    }
    void cleanupTestCase() { qInstallMessageHandler(qtTestHandler); }

    void eraDate_data()
    {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<QString>("text");
        QTest::addRow("Heisei, two-digit month and day") << QDate(2001, 10, 11) << "平成13年10月11日(木)";
        QTest::addRow("last day of Heisei") << QDate(2019, 4, 30) << "平成31年4月30日(火)";
        QTest::addRow("first day of Reiwa reads year 1") << QDate(2019, 5, 1) << "令和1年5月1日(水)";
        QTest::addRow("single-digit month and day") << QDate(2024, 6, 5) << "令和6年6月5日(水)";
        QTest::addRow("last day of Showa") << QDate(1989, 1, 7) << "昭和64年1月7日(土)";
        QTest::addRow("first day of Heisei reads year 1") << QDate(1989, 1, 8) << "平成1年1月8日(日)";
        // Before 1970, and eras further back in ICU's list of names.
        QTest::addRow("last day of Meiji") << QDate(1912, 7, 29) << "明治45年7月29日(月)";
        QTest::addRow("first day of Taisho reads year 1") << QDate(1912, 7, 30) << "大正1年7月30日(火)";
        QTest::addRow("first day of Showa reads year 1") << QDate(1926, 12, 25) << "昭和1年12月25日(土)";
        QTest::addRow("year end") << QDate(2026, 12, 31) << "令和8年12月31日(木)";
        QTest::addRow("leap day") << QDate(2024, 2, 29) << "令和6年2月29日(木)";
    }

    void eraDate()
    {
        QFETCH(QDate, date);
        QFETCH(QString, text);
        QCOMPARE(kazetori::eraDateText(date), text);
    }

    void eraDateOfAnInvalidDateIsEmpty() { QCOMPARE(kazetori::eraDateText(QDate()), QString()); }

    void weekdaysRunSundayToSaturday()
    {
        const QString names = QStringLiteral("日月火水木金土");
        for (int day = 0; day < 7; ++day) {
            // 2024-06-02 was a Sunday.
            const QString text = kazetori::eraDateText(QDate(2024, 6, 2 + day));
            QCOMPARE(text.right(3), QStringLiteral("(%1)").arg(names[day]));
        }
    }

    void withoutIcuTheWesternYearStandsIn_data()
    {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<QString>("text");
        QTest::addRow("Saturday") << QDate(2026, 12, 12) << "2026年12月12日(土)";
        QTest::addRow("single-digit month and day, Wednesday") << QDate(2024, 6, 5) << "2024年6月5日(水)";
        QTest::addRow("Sunday") << QDate(2024, 6, 2) << "2024年6月2日(日)";
        QTest::addRow("first day of Reiwa") << QDate(2019, 5, 1) << "2019年5月1日(水)";
    }

    void withoutIcuTheWesternYearStandsIn()
    {
        QFETCH(QDate, date);
        QFETCH(QString, text);
        QCOMPARE(kazetori::eraDateText(date, noEra), text);
    }

    void withoutIcuOneWarningForTheWholeRun()
    {
        kazetori::eraDateText(QDate(2026, 12, 12), noEra);
        kazetori::eraDateText(QDate(2026, 12, 13), noEra);
        QCOMPARE(warnings.size(), 1);
        QCOMPARE(warnings.first(),
            japanese ? QStringLiteral("kazetori: ICU の和暦が使えないため、日付を元号ではなく西暦で表示します")
                     : QStringLiteral("kazetori: ICU's Japanese calendar is not available, so the date shows the "
                                      "Western year instead of the era"));
    }

    void clock_data()
    {
        QTest::addColumn<QTime>("time");
        QTest::addColumn<QString>("text");
        QTest::addRow("hour without leading zero") << QTime(9, 5, 7) << "9:05:07";
        QTest::addRow("noon") << QTime(12, 0, 0) << "12:00:00";
        QTest::addRow("last second") << QTime(23, 59, 59) << "23:59:59";
        QTest::addRow("midnight") << QTime(0, 0, 0) << "0:00:00";
        QTest::addRow("fractions are dropped") << QTime(14, 3, 9, 999) << "14:03:09";
    }

    void clock()
    {
        QFETCH(QTime, time);
        QFETCH(QString, text);
        QCOMPARE(kazetori::clockText(time), text);
    }
};

QTEST_APPLESS_MAIN(TestEraDate)
#include "test_era_date.moc"
