// The chart table against the rules its content keeps, and against a few of its rows written down here.
#include "core/chart_table.h"

#include <QtTest>
#include <set>

using kazetori::ChartEntry;
using kazetori::OrderedPair;

// Slots run in the order written, each against the one static table; QTEST_APPLESS_MAIN builds no
// application object, so nothing here may need fonts or a display.
class TestChartTable : public QObject
{
    Q_OBJECT
private slots:
    // An entry must sit at the index pairAt gives its pair, and chartEntry must hand back that
    // very element: the address comparison fails on a copy or on a different row holding an equal
    // pair.
    void everyPairInOrder()
    {
        const auto &table = kazetori::chartTable();
        for (int index = 0; index < kazetori::orderedPairCount; ++index) {
            const ChartEntry &entry = table[static_cast<std::size_t>(index)];
            QCOMPARE(entry.pair, kazetori::pairAt(index));
            QCOMPARE(&kazetori::chartEntry(entry.pair), &entry);
        }
    }

    void candidatesAreTheOtherFourBoats()
    {
        for (const ChartEntry &entry : kazetori::chartTable()) {
            // A std::set drops repeats, so a candidate list naming a boat twice leaves a smaller
            // set and fails the comparison, as does one naming a boat of the pair.
            std::set<int> boats;
            for (const auto &candidate : entry.candidates)
                boats.insert(candidate.boat);
            std::set<int> expected{1, 2, 3, 4, 5, 6};
            expected.erase(entry.pair.first);
            expected.erase(entry.pair.second);
            QCOMPARE(boats, expected);
        }
    }

    // Tenths lie between 0 and 1000, the whole, and may stay level from one rank to the next
    // (ties) but never rise.
    void percentagesNeverRiseDownTheRanks()
    {
        for (const ChartEntry &entry : kazetori::chartTable()) {
            for (std::size_t rank = 1; rank < entry.candidates.size(); ++rank)
                QVERIFY(entry.candidates[rank].tenths <= entry.candidates[rank - 1].tenths);
            for (const auto &candidate : entry.candidates)
                QVERIFY(candidate.tenths >= 0 && candidate.tenths <= 1000);
        }
    }

    // Every sum is 1000 except the two listed rows, 991 and 998.
    void sumsAreAsListed()
    {
        int hundreds = 0;
        for (const ChartEntry &entry : kazetori::chartTable()) {
            int sum = 0;
            for (const auto &candidate : entry.candidates)
                sum += candidate.tenths;
            if (entry.pair == OrderedPair{2, 6})
                QCOMPARE(sum, 991);
            else if (entry.pair == OrderedPair{4, 2})
                QCOMPARE(sum, 998);
            else
                QCOMPARE(sum, 1000);
            // The bool adds as 0 or 1, so this counts the rows that reach 1000.
            hundreds += sum == 1000;
        }
        // The count catches a table with rows missing, which the checks row by row would let
        // through.
        QCOMPARE(hundreds, 28);
    }

    void rows_data()
    {
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("second");
        QTest::addColumn<QList<int>>("boats");
        QTest::addColumn<QList<int>>("tenths");
        QTest::addColumn<int>("cut");
        // 312 + 285 + 261 + 142 = 1000; the last column is cutAfterRank.
        QTest::addRow("1-2") << 1 << 2 << QList<int>{6, 3, 5, 4} << QList<int>{312, 285, 261, 142} << 3;
        // Cut 0 for 1-4, a pair the uncut list below names, so this row holds only while noCutLine
        // is 0; the equal 277s keep boat 2 ahead of boat 3.
        QTest::addRow("ties keep their order: 1-4")
            << 1 << 4 << QList<int>{2, 3, 6, 5} << QList<int>{277, 277, 234, 212} << 0;
        QTest::addRow("cut after rank 1: 2-4")
            << 2 << 4 << QList<int>{5, 3, 6, 1} << QList<int>{334, 250, 222, 194} << 1;
        // 83 tenths is under a hundred; 333 + 305 + 277 + 83 = 998, the sum the test above expects
        // for 4-2.
        QTest::addRow("below ten: 4-2") << 4 << 2 << QList<int>{1, 6, 3, 5} << QList<int>{333, 305, 277, 83} << 3;
        QTest::addRow("below ten: 6-3") << 6 << 3 << QList<int>{1, 2, 4, 5} << QList<int>{335, 285, 285, 95} << 3;
        QTest::addRow("ties keep their order: 6-4")
            << 6 << 4 << QList<int>{3, 2, 1, 5} << QList<int>{500, 250, 125, 125} << 1;
        QTest::addRow("6-5") << 6 << 5 << QList<int>{1, 3, 2, 4} << QList<int>{313, 313, 187, 187} << 2;
    }

    void rows()
    {
        QFETCH(int, first);
        QFETCH(int, second);
        QFETCH(QList<int>, boats);
        QFETCH(QList<int>, tenths);
        QFETCH(int, cut);
        // chartEntry is looked up by the pair, not by index, so these rows check the lookup too.
        const ChartEntry &entry = kazetori::chartEntry({first, second});
        for (int rank = 0; rank < 4; ++rank) {
            QCOMPARE(entry.candidates[static_cast<std::size_t>(rank)].boat, boats[rank]);
            QCOMPARE(entry.candidates[static_cast<std::size_t>(rank)].tenths, tenths[rank]);
        }
        QCOMPARE(entry.cutAfterRank, cut);
    }

    void fiveChartsHaveNoCutAndShareTheirAdvice()
    {
        QList<OrderedPair> uncut;
        for (const ChartEntry &entry : kazetori::chartTable()) {
            if (entry.cutAfterRank == ChartEntry::noCutLine)
                uncut << entry.pair;
        }
        // QList equality is order-sensitive, so the five pairs must come in table order.
        QCOMPARE(uncut, (QList<OrderedPair>{{1, 4}, {2, 1}, {2, 3}, {3, 1}, {4, 1}}));
        // The text is taken as UTF-8, and the first piece of the first line must exist for at(0).
        const auto firstLine
            = [](OrderedPair pair) { return QString::fromUtf8(kazetori::chartEntry(pair).adviceLines[0].at(0).text); };
        for (OrderedPair pair : uncut)
            QCOMPARE(firstLine(pair), QStringLiteral("３着はすべての目を購入！"));
    }

    // Marks at the start, in the middle, at the end and two in a row.
    void adviceLinesMixTextAndMarks()
    {
        using Piece = kazetori::AdvicePiece;
        // Four pieces: a text, boat 1's square, a text, boat 3's square, so a mark in the middle
        // and one at the end.
        const auto &e55 = kazetori::chartEntry({6, 5}).adviceLines[1];
        QCOMPARE(e55.size(), std::size_t(4));
        QCOMPARE(e55[1].kind, Piece::BoatSquare);
        QCOMPARE(e55[1].boat, 1);
        QCOMPARE(QString::fromUtf8(e55[2].text), QStringLiteral("と"));
        QCOMPARE(e55[3].boat, 3);
        // 1-6 starts with two squares in a row, boats 4 then 5, and its other two lines are empty.
        const auto &e30 = kazetori::chartEntry({1, 6}).adviceLines;
        QCOMPARE(e30[0][0].boat, 4);
        QCOMPARE(e30[0][1].boat, 5);
        QVERIFY(e30[1].empty());
        QVERIFY(e30[2].empty());
        QCOMPARE(QString::fromUtf8(kazetori::chartEntry({2, 5}).adviceLines[1][2].text), QStringLiteral("は1度くらい"));
    }
};

QTEST_APPLESS_MAIN(TestChartTable)
#include "test_chart_table.moc"
