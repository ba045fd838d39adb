// Reading the two code fields: every outcome, the numeric comparison, and any text that is not a plain
// numeral, which must read as no match rather than as a wrong pair.
#include "core/pair_reading.h"

#include <QtTest>
#include <string>

using kazetori::PairReading;

// Registering the type lets PairReading be used as a Qt Test data column.
Q_DECLARE_METATYPE(PairReading)

class TestPairReading : public QObject
{
    Q_OBJECT
private slots:
    void reading_data()
    {
        // The fields are byte arrays, so a row can hold an embedded zero byte, a multi-byte
        // character or 400 digits.
        QTest::addColumn<QByteArray>("first");
        QTest::addColumn<QByteArray>("second");
        QTest::addColumn<PairReading>("expected");
        const PairReading noMatch = PairReading::noMatch();
        QTest::addRow("both 0: nothing chosen") << QByteArray("0") << QByteArray("0") << PairReading::nothingChosen();
        // The second field is the code the second row writes, the boat plus 8, so 10 reads as boat
        // 2.
        QTest::addRow("first pair") << QByteArray("1") << QByteArray("10") << PairReading::validPair(1, 2);
        QTest::addRow("reversed pair") << QByteArray("2") << QByteArray("9") << PairReading::validPair(2, 1);
        QTest::addRow("last pair") << QByteArray("6") << QByteArray("13") << PairReading::validPair(6, 5);
        // Code 9 is boat 1 in second place, the same boat as first place, which is reported on its
        // own and not as a pair.
        QTest::addRow("same boat 1") << QByteArray("1") << QByteArray("9") << PairReading::sameBoatOf(1);
        QTest::addRow("same boat 4") << QByteArray("4") << QByteArray("12") << PairReading::sameBoatOf(4);
        QTest::addRow("same boat 6") << QByteArray("6") << QByteArray("14") << PairReading::sameBoatOf(6);
        QTest::addRow("only the first chosen") << QByteArray("3") << QByteArray("0") << noMatch;
        QTest::addRow("only the second chosen") << QByteArray("0") << QByteArray("11") << noMatch;
        // "2" is not a second-row code, since those run from 9 to 14, so it is no match rather
        // than boat 2.
        QTest::addRow("second field read as a boat, not a code") << QByteArray("1") << QByteArray("2") << noMatch;
        QTest::addRow("first field out of range") << QByteArray("7") << QByteArray("10") << noMatch;
        QTest::addRow("second field past 14") << QByteArray("1") << QByteArray("15") << noMatch;
        // Compared as numbers: "03" reads as 3 and "013" as 13, which is boat 13 - 8 = 5.
        QTest::addRow("compared as numbers: leading zeros")
            << QByteArray("03") << QByteArray("013") << PairReading::validPair(3, 5);
        QTest::addRow("compared as numbers: a zero fraction")
            << QByteArray("3.0") << QByteArray("13.00") << PairReading::validPair(3, 5);
        QTest::addRow("a fraction is never equal") << QByteArray("3.5") << QByteArray("13") << noMatch;
        QTest::addRow("empty") << QByteArray("") << QByteArray("10") << noMatch;
        QTest::addRow("spaces") << QByteArray(" 1") << QByteArray("10 ") << noMatch;
        QTest::addRow("trailing letters") << QByteArray("3a") << QByteArray("13") << noMatch;
        QTest::addRow("exponent") << QByteArray("1e1") << QByteArray("10") << noMatch;
        QTest::addRow("NaN") << QByteArray("NaN") << QByteArray("NaN") << noMatch;
        QTest::addRow("hexadecimal") << QByteArray("0x3") << QByteArray("13") << noMatch;
        QTest::addRow("negative") << QByteArray("-1") << QByteArray("10") << noMatch;
        QTest::addRow("plus sign") << QByteArray("+1") << QByteArray("10") << noMatch;
        QTest::addRow("lone point") << QByteArray("1.") << QByteArray("10") << noMatch;
        // The full-width digit is a multi-byte character; only ASCII digits count as a numeral.
        QTest::addRow("full-width digit") << QByteArray("１") << QByteArray("10") << noMatch;
        QTest::addRow("huge string of digits") << QByteArray(400, '9') << QByteArray("10") << noMatch;
        // The digits end in "10", but the value as a whole is far past 14 and must not wrap round
        // to a valid code.
        QTest::addRow("huge number ending in a valid code")
            << QByteArray("1") << QByteArray("100000000000000000000000000000000000000010") << noMatch;
        // The explicit length keeps the zero byte; a reader that stopped at it would see "1" and
        // find a valid pair.
        QTest::addRow("a zero byte inside") << QByteArray("1\0", 2) << QByteArray("10") << noMatch;
    }

    void reading()
    {
        QFETCH(QByteArray, first);
        QFETCH(QByteArray, second);
        QFETCH(PairReading, expected);
        // The string views carry explicit sizes, so the zero byte and every trailing character
        // reach readPair.
        const PairReading actual = kazetori::readPair(
            std::string_view(first.constData(), first.size()), std::string_view(second.constData(), second.size()));
        // Comparing the fields one by one names the field that differs in a failure; the final
        // check makes sure operator== agrees with them.
        QCOMPARE(int(actual.outcome), int(expected.outcome));
        QCOMPARE(actual.pair.first, expected.pair.first);
        QCOMPARE(actual.pair.second, expected.pair.second);
        QCOMPARE(actual.sameBoat, expected.sameBoat);
        QVERIFY(actual == expected);
    }

    // Every field value the entry columns can write, against each other: 1 + 30 + 6 matches, the rest nothing.
    void everyCombinationOfWrittenCodes()
    {
        // 0 for an empty row, boats 1 to 6 for the first row and codes 9 to 14 for the second:
        // every value the entry columns can write.
        QList<std::string> firsts{"0", "1", "2", "3", "4", "5", "6"};
        QList<std::string> seconds{"0", "9", "10", "11", "12", "13", "14"};
        int nothing = 0, valid = 0, same = 0, noMatch = 0;
        for (const auto &f : firsts) {
            for (const auto &s : seconds) {
                const PairReading r = kazetori::readPair(f, s);
                nothing += r.outcome == PairReading::NothingChosen;
                valid += r.outcome == PairReading::ValidPair;
                same += r.outcome == PairReading::SameBoat;
                noMatch += r.outcome == PairReading::NoMatch;
                if (r.outcome == PairReading::ValidPair) {
                    QCOMPARE(r.pair.first, std::stoi(f));
                    // The second boat is the code minus 8, as 13 becomes 5.
                    QCOMPARE(r.pair.second, std::stoi(s) - 8);
                }
            }
        }
        // Of the 7 × 7 = 49 pairs: one both-zero pair, 6 same-boat pairs, 6 × 5 = 30 ordered pairs
        // of different boats, and 12 where exactly one field is 0.
        QCOMPARE(nothing, 1);
        QCOMPARE(valid, 30);
        QCOMPARE(same, 6);
        QCOMPARE(noMatch, 49 - 37);
    }
};

QTEST_APPLESS_MAIN(TestPairReading)
#include "test_pair_reading.moc"
