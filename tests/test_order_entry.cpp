// The order-entry rules on their own, with no window: click sequences and the rows, codes and conflicts
// they leave.
#include "core/order_entry.h"

#include <QtTest>
#include <stdexcept>

using kazetori::MarkKind;
using kazetori::OrderEntry;
using kazetori::PlaceRow;

namespace {

// A step is "1:b" (first place, boat b), "2:b" (second place, boat b) or "C" (Clear); returns the conflicts
// of each step, 0 for Clear.
QList<int> play(OrderEntry &entry, const QString &steps)
{
    // Steps are split at spaces with empty parts skipped, so "" plays nothing and returns an empty
    // list.
    QList<int> conflicts;
    for (const QString &step : steps.split(' ', Qt::SkipEmptyParts)) {
        if (step == "C") {
            entry.clear();
            conflicts << 0;
        } else {
            // Any first character other than '1' selects the second row; a step can never reach
            // ThirdPlace, which the out-of-range test reaches by a direct cast instead. "2:5"
            // gives SecondPlace and mid(2) gives "5", which is 5.
            const PlaceRow row = step[0] == '1' ? PlaceRow::FirstPlace : PlaceRow::SecondPlace;
            // chooseBoat returns the number of conflicts its click found, and play records that
            // number for each step.
            conflicts << entry.chooseBoat(row, step.mid(2).toInt());
        }
    }
    return conflicts;
}

// What each mark box shows: the boat's digit, W for the warning mark, I for the idle mark.
QString seen(const OrderEntry &entry)
{
    QStringList boxes;
    for (PlaceRow row : kazetori::allPlaceRows) {
        // seenKind gives the picture on top in the row, and a boat mark's digit comes from the
        // row's choice. "A" is never among the expected strings, so an AnyMark showing would fail
        // the comparison.
        switch (entry.seenKind(row)) {
        case MarkKind::IdleMark:
            boxes << "I";
            break;
        case MarkKind::WarningMark:
            boxes << "W";
            break;
        case MarkKind::AnyMark:
            boxes << "A";
            break;
        case MarkKind::BoatMark:
            boxes << QString::number(entry.choice(row).boat);
            break;
        }
    }
    return boxes.join(' ');
}

QString choices(const OrderEntry &entry)
{
    QStringList out;
    for (PlaceRow row : kazetori::allPlaceRows)
        out << (entry.choice(row).isBoat() ? QString::number(entry.choice(row).boat) : QStringLiteral("-"));
    return out.join(' ');
}

QString warnings(const OrderEntry &entry)
{
    QStringList out;
    // The warning flag is reported whether or not it is seen; at the start all three flags are set
    // while every row shows I.
    for (PlaceRow row : kazetori::allPlaceRows)
        out << (entry.warning(row) ? "1" : "0");
    return out.join(' ');
}

QString codes(const OrderEntry &entry)
{
    QStringList out;
    for (PlaceRow row : kazetori::allPlaceRows)
        out << QString::fromStdString(entry.code(row));
    // '|' separates the fields because the third row's code is empty, which gives a trailing
    // "0|0|".
    return out.join('|');
}

} // namespace

class TestOrderEntry : public QObject
{
    Q_OBJECT
private slots:
    void sequences_data()
    {
        QTest::addColumn<QString>("steps");
        QTest::addColumn<QList<int>>("conflicts");
        QTest::addColumn<QString>("seenMarks");
        QTest::addColumn<QString>("rowChoices");
        QTest::addColumn<QString>("rowWarnings");
        QTest::addColumn<QString>("rowCodes");

        // At the start each warning is set but hidden under the idle mark, the first two codes are
        // 0 and the third row has no code.
        QTest::addRow("start: idle marks over set warnings, codes 0 0 and empty") << "" << QList<int>{} << "I I I"
                                                                                  << "- - -"
                                                                                  << "1 1 1"
                                                                                  << "0|0|";
        QTest::addRow("a first choice shows its boat and writes its code") << "1:3" << QList<int>{0} << "3 I I"
                                                                           << "3 - -"
                                                                           << "0 1 1"
                                                                           << "3|0|";
        // Traced: 1:1 finds no clash and returns 0; 2:1 finds boat 1 in the first row and returns
        // 1, warns the second row only, and writes 1 + 8 = 9.
        QTest::addRow("the same boat in the second row is warned, the first row is not")
            << "1:1 2:1" << QList<int>{0, 1} << "1 W I"
            << "1 1 -"
            << "0 1 1"
            << "1|9|";
        // Code 13 is 5 + 8 for the second row; this time the row clicked last, the first, is the
        // one warned.
        QTest::addRow("the first row is warned when the second row already holds the boat")
            << "2:5 1:5" << QList<int>{0, 1} << "W 5 I"
            << "5 5 -"
            << "1 0 1"
            << "5|13|";
        // 1:2 removes the clash, but the second row's warning stays until that row is chosen
        // again, as the next row shows.
        QTest::addRow("a warning made stale elsewhere stays on its row")
            << "1:1 2:1 1:2" << QList<int>{0, 1, 0} << "2 W I"
            << "2 1 -"
            << "0 1 1"
            << "2|9|";
        QTest::addRow("choosing the row again clears the stale warning")
            << "1:1 2:1 1:2 2:1" << QList<int>{0, 1, 0, 0} << "2 1 I"
            << "2 1 -"
            << "0 0 1"
            << "2|9|";
        QTest::addRow("the same button twice gives the same state") << "1:4 1:4" << QList<int>{0, 0} << "4 I I"
                                                                    << "4 - -"
                                                                    << "0 1 1"
                                                                    << "4|0|";
        // Each repeat of 2:4 finds the clash again and returns 1 again; the second row's code is 4
        // + 8 = 12.
        QTest::addRow("each click beeps for every conflict it finds") << "1:4 2:4 2:4" << QList<int>{0, 1, 1} << "4 W I"
                                                                      << "4 4 -"
                                                                      << "0 1 1"
                                                                      << "4|12|";
        // The third click chooses 4 again in the first row while the second row holds 4, so it
        // returns 1 and both rows end warned, with both choices still 4.
        QTest::addRow("a boat covered by its row's own warning still counts")
            << "1:4 2:4 1:4" << QList<int>{0, 1, 1} << "W W I"
            << "4 4 -"
            << "1 1 1"
            << "4|12|";
        // Clear empties the choices and shows every idle mark, but the codes 4 and 6 + 8 = 14
        // remain, and the warning flags are left as they were.
        QTest::addRow("Clear shows the idle marks and keeps the codes") << "1:4 2:6 C" << QList<int>{0, 0, 0} << "I I I"
                                                                        << "- - -"
                                                                        << "0 0 1"
                                                                        << "4|14|";
        QTest::addRow("Clear keeps a warning hidden under the idle mark")
            << "1:1 2:1 C" << QList<int>{0, 1, 0} << "I I I"
            << "- - -"
            << "0 1 1"
            << "1|9|";
        // After Clear the first row holds no boat, so 2:1 finds nothing to clash with and returns
        // 0, and choosing the second row clears its warning.
        QTest::addRow("after Clear nothing conflicts and the next choice clears the warning")
            << "1:1 2:1 C 2:1" << QList<int>{0, 1, 0, 0} << "I 1 I"
            << "- 1 -"
            << "0 0 1"
            << "1|9|";
        QTest::addRow("Clear at start and Clear twice change nothing visible") << "C C" << QList<int>{0, 0} << "I I I"
                                                                               << "- - -"
                                                                               << "1 1 1"
                                                                               << "0|0|";
        // Each choice overwrites the row's code, so boats 1 to 6 write 9 to 14 in turn and the
        // last, 14, stays.
        QTest::addRow("second-row codes are the boat plus eight")
            << "2:1 2:2 2:3 2:4 2:5 2:6" << QList<int>{0, 0, 0, 0, 0, 0} << "I 6 I"
            << "- 6 -"
            << "1 0 1"
            << "0|14|";
        QTest::addRow("first-row codes are the boat") << "1:6 1:5 1:1" << QList<int>{0, 0, 0} << "1 I I"
                                                      << "1 - -"
                                                      << "0 1 1"
                                                      << "1|0|";
    }

    void sequences()
    {
        QFETCH(QString, steps);
        QFETCH(QList<int>, conflicts);
        QFETCH(QString, seenMarks);
        QFETCH(QString, rowChoices);
        QFETCH(QString, rowWarnings);
        QFETCH(QString, rowCodes);
        // A fresh entry for each row, so no row depends on the state another row left.
        OrderEntry entry;
        QCOMPARE(play(entry, steps), conflicts);
        QCOMPARE(seen(entry), seenMarks);
        QCOMPARE(choices(entry), rowChoices);
        QCOMPARE(warnings(entry), rowWarnings);
        QCOMPARE(codes(entry), rowCodes);
    }

    // Which pictures are shown follows from choice and warning, and at most one boat mark per row.
    void shownPicturesFollowTheRow()
    {
        OrderEntry entry;
        // The sequence ends with the first row emptied by Clear and boat 3 in the second row, with
        // the second row's warning cleared by that choice.
        play(entry, "1:4 2:4 1:2 C 2:3");
        for (PlaceRow row : kazetori::allPlaceRows) {
            int boatsShown = 0;
            for (int boat = 1; boat <= 6; ++boat) {
                const bool shown = entry.isShown(row, MarkKind::BoatMark, boat);
                QCOMPARE(shown, entry.choice(row).boat == boat);
                // The bool adds as 0 or 1, which counts the boat marks shown in the row.
                boatsShown += shown;
            }
            QVERIFY(boatsShown <= 1);
            QCOMPARE(entry.isShown(row, MarkKind::IdleMark), !entry.choice(row).isBoat());
            QCOMPARE(entry.isShown(row, MarkKind::WarningMark), entry.warning(row));
            // No AnyMark is shown on any row after this sequence.
            QVERIFY(!entry.isShown(row, MarkKind::AnyMark));
        }
        QCOMPARE(seen(entry), QStringLiteral("I 3 I"));
    }

    void outOfRangeIsRefusedAndChangesNothing_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("boat");
        // The row is stored as an int and cast back, because play cannot produce ThirdPlace.
        QTest::addRow("third row") << int(PlaceRow::ThirdPlace) << 1;
        QTest::addRow("boat 0") << int(PlaceRow::FirstPlace) << 0;
        QTest::addRow("boat 7") << int(PlaceRow::SecondPlace) << 7;
        QTest::addRow("negative boat") << int(PlaceRow::FirstPlace) << -3;
    }

    void outOfRangeIsRefusedAndChangesNothing()
    {
        QFETCH(int, row);
        QFETCH(int, boat);
        OrderEntry entry;
        // Sets up a state with a warning and the codes "2|10|", so any change made before the
        // throw would show in the checks below.
        play(entry, "1:2 2:2");
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, entry.chooseBoat(static_cast<PlaceRow>(row), boat));
        // A refused call leaves both the marks and the codes as they were.
        QCOMPARE(seen(entry), QStringLiteral("2 W I"));
        QCOMPARE(codes(entry), QStringLiteral("2|10|"));
    }
};

QTEST_APPLESS_MAIN(TestOrderEntry)
#include "test_order_entry.moc"
