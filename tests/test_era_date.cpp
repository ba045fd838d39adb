// The era date and clock texts, including both era changes of recent times and the first year of an era,
// which must read as 1, not 元. CTest runs this in a time zone ahead of UTC and in one behind it.
#include "shell/era_date.h"

#include <QtTest>

class TestEraDate : public QObject
{
    Q_OBJECT
private slots:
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
