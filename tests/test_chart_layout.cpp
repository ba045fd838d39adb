// The laid-out charts read as a user reads them, for every pair against its row of the chart table: each
// percentage's text beside its rank's square, the digits in the squares, the rank the cut line follows and the
// pieces of each advice line in order inside the box; and an advice line too long for the box narrowed to fit.
#include "render/chart_layout.h"
#include "render/faces.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QtTest>

using kazetori::AdvicePiece;
using kazetori::ChartAdviceLine;
using kazetori::ChartEntry;
using kazetori::ChartLayout;
using kazetori::ChartMark;
using kazetori::ChartText;

namespace {

// Top and bottom of a piece of an advice line, in chart pixels.
QPair<qreal, qreal> verticalExtent(const ChartAdviceLine::Piece &piece)
{
    // A square's extent is its rectangle.
    if (const auto *mark = std::get_if<ChartMark>(&piece))
        return {mark->rect.top(), mark->rect.bottom()};
    // Any piece that is not a square must be text; std::get throws otherwise.
    const auto &text = std::get<ChartText>(piece);
    const QFontMetricsF metrics(text.font);
    // Text is placed by its baseline, so its extent runs from the ascent above the origin to the
    // descent below it.
    return {text.origin.y() - metrics.ascent(), text.origin.y() + metrics.descent()};
}

} // namespace

class TestChartLayout : public QObject
{
    Q_OBJECT

    static void pairRows()
    {
        // Every chart test shares these rows: one per table entry, named by pair and tagged with
        // the cases it exercises.
        QTest::addColumn<int>("index");
        for (int index = 0; index < kazetori::orderedPairCount; ++index) {
            const ChartEntry &entry = kazetori::chartTable()[static_cast<std::size_t>(index)];
            QString name = QStringLiteral("%1-%2").arg(entry.pair.first).arg(entry.pair.second);
            if (entry.cutAfterRank == ChartEntry::noCutLine)
                name += QStringLiteral(", no cut line");
            // Each rank is compared with the rank above it, and the tie tag is added at most once.
            for (std::size_t rank = 1; rank < 4; ++rank) {
                if (entry.candidates[rank].tenths == entry.candidates[rank - 1].tenths) {
                    name += QStringLiteral(", tied ranks");
                    break;
                }
            }
            // Ranks are stored highest first, so the last one is the smallest. Below 100 tenths
            // means under 10.0%, a shorter text to lay out.
            if (entry.candidates[3].tenths < 100)
                name += QStringLiteral(", a percentage below ten");
            // The name goes through "%s", so nothing in it is read as a format.
            QTest::addRow("%s", qPrintable(name)) << index;
        }
    }

    // The index must lie between 0 and orderedPairCount − 1, as pairRows makes it.
    static const ChartEntry &entryAt(int index) { return kazetori::chartTable()[static_cast<std::size_t>(index)]; }

private slots:
    // The faces as start-up chooses them.
    void initTestCase() { kazetori::chooseFaceFamilies(kazetori::installedFamilies()); }

    void squaresShowTheirBoats_data() { pairRows(); }
    void squaresShowTheirBoats()
    {
        QFETCH(int, index);
        const ChartEntry &entry = entryAt(index);
        const ChartLayout layout = kazetori::layOutChart(entry);

        // Two pair squares and four rank squares, each paired with the boat it must show.
        QList<QPair<ChartMark, int>> marks{{layout.pair[0], entry.pair.first}, {layout.pair[1], entry.pair.second}};
        for (std::size_t rank = 0; rank < 4; ++rank)
            marks.append({layout.ranks[rank].mark, entry.candidates[rank].boat});
        for (const auto &[mark, boat] : marks) {
            QCOMPARE(mark.boat, boat);
            // Each square's digit is its boat number as plain text.
            QCOMPARE(mark.digit, QString::number(boat));
        }

        // The pair, then the rank-1 candidate, in one row left to right; the ranks below it, top to bottom.
        QCOMPARE(layout.pair[1].rect.top(), layout.pair[0].rect.top());
        QCOMPARE(layout.ranks[0].mark.rect.top(), layout.pair[0].rect.top());
        QVERIFY(layout.pair[0].rect.right() < layout.pair[1].rect.left());
        QVERIFY(layout.pair[1].rect.right() < layout.ranks[0].mark.rect.left());
        for (std::size_t rank = 1; rank < 4; ++rank) {
            QCOMPARE(layout.ranks[rank].mark.rect.left(), layout.ranks[0].mark.rect.left());
            // Each lower rank starts at the same left edge and below the bottom of the rank above.
            QVERIFY(layout.ranks[rank].mark.rect.top() > layout.ranks[rank - 1].mark.rect.bottom());
        }
    }

    void percentagesStandBesideTheirRanks_data() { pairRows(); }
    void percentagesStandBesideTheirRanks()
    {
        QFETCH(int, index);
        const ChartEntry &entry = entryAt(index);
        const ChartLayout layout = kazetori::layOutChart(entry);

        for (std::size_t rank = 0; rank < 4; ++rank) {
            const int tenths = entry.candidates[rank].tenths;
            const auto &percentage = layout.ranks[rank].percentage;
            // The text is tenths ÷ 10 with one decimal and a percent sign. For example, 205 gives
            // "20.5%" and 308 gives "30.8%".
            QCOMPARE(percentage.text(), QString::number(tenths / 10.0, 'f', 1) + QLatin1Char('%'));

            // The pieces read left to right without overlapping, on one baseline.
            for (std::size_t i = 1; i < percentage.pieces.size(); ++i) {
                const ChartText &before = percentage.pieces[i - 1];
                const ChartText &piece = percentage.pieces[i];
                const qreal beforeEnd = before.origin.x() + QFontMetricsF(before.font).horizontalAdvance(before.text);
                // The 0.01 allows for floating-point rounding where pieces exactly touch.
                QVERIFY2(piece.origin.x() >= beforeEnd - 0.01,
                    qPrintable(QStringLiteral("\"%1\" overlaps \"%2\"").arg(piece.text, before.text)));
                QCOMPARE(piece.origin.y(), before.origin.y());
            }

            // Right of its own rank's square, within that square's row, right-aligned with the others.
            const QRectF square = layout.ranks[rank].mark.rect;
            QVERIFY(percentage.rect.left() > square.right());
            // The text's vertical centre must lie strictly inside its own square's rows.
            QVERIFY2(percentage.rect.center().y() > square.top() && percentage.rect.center().y() < square.bottom(),
                qPrintable(QStringLiteral("rank %1's percentage is centred at y %2, its square spans %3 to %4")
                               .arg(rank + 1)
                               .arg(percentage.rect.center().y())
                               .arg(square.top())
                               .arg(square.bottom())));
            // All four percentages end at rank 1's right edge.
            QCOMPARE(percentage.rect.right(), layout.ranks[0].percentage.rect.right());
        }
    }

    void cutLineFollowsItsRank_data() { pairRows(); }
    void cutLineFollowsItsRank()
    {
        QFETCH(int, index);
        const ChartEntry &entry = entryAt(index);
        const ChartLayout layout = kazetori::layOutChart(entry);

        // An entry without a cut line must lay out none, so the test ends there.
        if (entry.cutAfterRank == ChartEntry::noCutLine) {
            QVERIFY(!layout.cut);
            return;
        }
        QVERIFY(layout.cut);
        QCOMPARE(layout.cut->afterRank, entry.cutAfterRank);
        const qreal row = layout.cut->bar.rect.center().y();
        // cutAfterRank counts from 1. A value of 2 puts the bar between ranks[1] and ranks[2], as
        // in the 3-5 chart's red line after rank 2.
        const auto above = static_cast<std::size_t>(entry.cutAfterRank - 1);
        QVERIFY(row > layout.ranks[above].mark.rect.bottom());
        QVERIFY(row < layout.ranks[above + 1].mark.rect.top());
    }

    void adviceLinesHoldTheirPieces_data() { pairRows(); }
    void adviceLinesHoldTheirPieces()
    {
        QFETCH(int, index);
        const ChartEntry &entry = entryAt(index);
        const ChartLayout layout = kazetori::layOutChart(entry);
        const QRectF box = layout.adviceBox.rect;

        // The first line only has to sit below the box's top.
        qreal bottomBefore = box.top();
        for (std::size_t line = 0; line < 3; ++line) {
            const kazetori::AdviceLine &expected = entry.adviceLines[line];
            const ChartAdviceLine &laidOut = layout.adviceLines[line];
            QCOMPARE(laidOut.pieces.size(), expected.size());
            // An empty line is allowed, but it must lay out no pieces, and it leaves bottomBefore
            // unchanged.
            if (expected.empty())
                continue;

            // In order, left to right, none overlapping the one before; in x of the line's own.
            qreal end = 0;
            // top and bottom start reversed, so the first piece's extent replaces them.
            qreal top = box.bottom();
            qreal bottom = box.top();
            for (std::size_t i = 0; i < expected.size(); ++i) {
                const ChartAdviceLine::Piece &piece = laidOut.pieces[i];
                qreal start = 0;
                qreal width = 0;
                // The table's piece kind decides which variant alternative the laid-out piece must
                // hold.
                if (expected[i].kind == AdvicePiece::Text) {
                    const auto *text = std::get_if<ChartText>(&piece);
                    QVERIFY2(text, qPrintable(QStringLiteral("piece %1 is not text").arg(i + 1)));
                    QCOMPARE(text->text, QString::fromUtf8(expected[i].text));
                    start = text->origin.x();
                    width = QFontMetricsF(text->font).horizontalAdvance(text->text);
                } else {
                    const auto *mark = std::get_if<ChartMark>(&piece);
                    QVERIFY2(mark, qPrintable(QStringLiteral("piece %1 is not a square").arg(i + 1)));
                    QCOMPARE(mark->boat, expected[i].boat);
                    QCOMPARE(mark->digit, QString::number(expected[i].boat));
                    start = mark->rect.left();
                    width = mark->rect.width();
                }
                // Pieces may touch, within rounding, but must not overlap.
                QVERIFY2(
                    start >= end - 0.01, qPrintable(QStringLiteral("piece %1 overlaps the one before").arg(i + 1)));
                end = start + width;
                const auto [pieceTop, pieceBottom] = verticalExtent(piece);
                top = qMin(top, pieceTop);
                bottom = qMax(bottom, pieceBottom);
            }

            // Inside the box, and below the line before it.
            QVERIFY(laidOut.chartX(0) > box.left());
            QVERIFY2(laidOut.chartX(end) <= box.right(),
                qPrintable(QStringLiteral("line %1 ends at x %2").arg(line + 1).arg(laidOut.chartX(end))));
            QVERIFY(top >= box.top());
            QVERIFY(bottom <= box.bottom());
            // The line's vertical midpoint must lie below the bottom of the last non-empty line.
            QVERIFY((top + bottom) / 2 > bottomBefore);
            bottomBefore = bottom;
        }
    }

    // Made-up lines: no line of the table is long enough to need narrowing.
    void onlyAnOverLongLineIsNarrowed()
    {
        ChartEntry entry = kazetori::chartEntry({1, 2});
        // This line holds text, a square and text, too long for the box. The second line is short,
        // and the third is empty.
        entry.adviceLines = {
            kazetori::AdviceLine{{AdvicePiece::Text, "この行はとても長いので、箱の幅には収まりません", 0},
                {AdvicePiece::BoatSquare, "", 4}, {AdvicePiece::Text, "ここまで", 0}},
            kazetori::AdviceLine{{AdvicePiece::Text, "短い行です。", 0}, {AdvicePiece::BoatSquare, "", 1}},
            {},
        };
        const ChartLayout layout = kazetori::layOutChart(entry);
        const QRectF box = layout.adviceBox.rect;

        const ChartAdviceLine &longLine = layout.adviceLines[0];
        // This guards the test itself: unnarrowed, the line's right end would cross the box's
        // edge.
        QVERIFY2(longLine.left + longLine.width > box.right(), "the made-up line would fit unnarrowed");
        QVERIFY(longLine.scale < 1);
        QVERIFY(longLine.chartX(longLine.width) <= box.right());
        QVERIFY(longLine.chartX(0) > box.left());

        const ChartAdviceLine &shortLine = layout.adviceLines[1];
        QCOMPARE(shortLine.scale, 1.0);
        // Narrowing leaves the line's left edge where an unnarrowed line starts.
        QCOMPARE(shortLine.chartX(0), longLine.chartX(0));
        QVERIFY(shortLine.chartX(shortLine.width) <= box.right());
    }
};

QTEST_MAIN(TestChartLayout)
#include "test_chart_layout.moc"
