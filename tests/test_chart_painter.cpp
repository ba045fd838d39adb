// Rendered charts, probed where a drawing fault would show: the fills of the large marks, the cut bar's rows,
// the right edge of each percentage's ink, the corners of the advice box and its lines, at 1x and at 2x. What
// the chart says (texts, digits, ranks) is read from its layout in test_chart_layout.
#include "predict/boat_colour.h"
#include "predict/chart_painter.h"

#include <QFont>
#include <QGuiApplication>
#include <QtTest>

using kazetori::ChartEntry;

namespace {

struct Probe
{
    QImage image;
    qreal scale;

    QColor at(qreal x, qreal y) const { return image.pixelColor(int(x * scale), int(y * scale)); }
    int width() const { return image.width(); }
    int height() const { return image.height(); }
    // Device-pixel rows (as logical rows) where the column at logical x has exactly this colour.
    QList<int> rowsOf(const QColor &colour, qreal x) const
    {
        QList<int> rows;
        for (int y = 0; y < height(); ++y) {
            if (image.pixelColor(int(x * scale), y) == colour && !rows.contains(int(y / scale)))
                rows << int(y / scale);
        }
        return rows;
    }
};

bool isPercentBlue(const QColor &c)
{
    return c.blue() > 150 && c.red() < 100 && c.green() < 140;
}

bool isWhite(const QColor &c)
{
    return c.red() > 200 && c.green() > 200 && c.blue() > 200;
}

const QColor purple(0xB5, 0x00, 0xDF);
const QColor cutRed(0xFF, 0x09, 0x00);

} // namespace

class TestChartPainter : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QFont::insertSubstitutions(QStringLiteral("ＭＳ Ｐゴシック"), {QStringLiteral("IPAPGothic")});
        QFont::insertSubstitutions(QStringLiteral("Arial"), {QStringLiteral("Liberation Sans")});
    }

    void charts_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<qreal>("scale");
        for (qreal scale : {1.0, 2.0}) {
            for (int index = 0; index < kazetori::orderedPairCount; ++index) {
                const auto pair = kazetori::pairAt(index);
                QTest::addRow("%d-%d at %gx", pair.first, pair.second, scale) << index << scale;
            }
        }
    }

    void charts()
    {
        QFETCH(int, index);
        QFETCH(qreal, scale);
        const ChartEntry &entry = kazetori::chartTable()[static_cast<std::size_t>(index)];
        const Probe probe{kazetori::renderChart(&entry, scale), scale};
        QCOMPARE(probe.image.size(), QSize(300, 300) * scale);
        QCOMPARE(probe.at(2, 2), kazetori::chartBackground);
        QCOMPARE(probe.at(297, 297), kazetori::chartBackground);

        // Each large mark's fill, just inside its frame and clear of the digit.
        const QList<QPair<int, QPoint>> marks{
            {entry.pair.first, {17, 16}},
            {entry.pair.second, {88, 16}},
            {entry.candidates[0].boat, {161, 16}},
            {entry.candidates[1].boat, {161, 63}},
            {entry.candidates[2].boat, {161, 110}},
            {entry.candidates[3].boat, {161, 157}},
        };
        for (const auto &[boat, topLeft] : marks)
            QCOMPARE(probe.at(topLeft.x() + 4, topLeft.y() + 5), kazetori::boatColour(boat).fill);

        // The cut bar, three rows thick, left of every mark; or none at all.
        const QList<int> barRows = probe.rowsOf(cutRed, 10);
        if (entry.cutAfterRank == ChartEntry::noCutLine) {
            QVERIFY2(barRows.isEmpty(), qPrintable(QString("red rows at %1").arg(barRows.value(0))));
            QVERIFY(probe.rowsOf(cutRed, 285).isEmpty());
        } else {
            const int centre = QList<int>{58, 105, 152}[entry.cutAfterRank - 1];
            QCOMPARE(barRows, (QList<int>{centre - 1, centre, centre + 1}));
            // Drawn over the fan: the bar is unbroken where the strokes cross it.
            for (int x = 8; x <= 290; ++x)
                QCOMPARE(probe.at(x, centre), cutRed);
        }

        // The rightmost blue ink of each percentage.
        const int tops[] = {28, 72, 120, 166};
        for (int top : tops) {
            int rightmost = -1;
            for (int y = int(top * scale); y < int((top + 18) * scale); ++y) {
                for (int x = int(200 * scale); x < probe.width(); ++x) {
                    if (isPercentBlue(probe.image.pixelColor(x, y)))
                        rightmost = qMax(rightmost, x);
                }
            }
            QVERIFY2(qAbs(rightmost / scale - 288) <= 3, qPrintable(QString("ink ends at %1").arg(rightmost / scale)));
        }

        // The advice box's corners, and nothing of it outside.
        for (QPoint corner : {QPoint(19, 202), QPoint(281, 202), QPoint(19, 287), QPoint(281, 287)})
            QCOMPARE(probe.at(corner.x() + 0.25, corner.y() + 0.25), purple);
        for (QPoint outside : {QPoint(18, 202), QPoint(282, 287), QPoint(19, 201), QPoint(281, 288)})
            QCOMPARE(probe.at(outside.x() + 0.25, outside.y() + 0.25), kazetori::chartBackground);

        // The non-empty advice lines hold white ink, the empty ones none.
        const int lineTops[] = {209, 235, 260};
        for (int line = 0; line < 3; ++line) {
            bool inked = false;
            for (int y = int((lineTops[line] - 2) * scale); y < int((lineTops[line] + 22) * scale) && !inked; ++y) {
                for (int x = int(22 * scale); x < int(278 * scale); ++x) {
                    if (isWhite(probe.image.pixelColor(x, y))) {
                        inked = true;
                        break;
                    }
                }
            }
            QCOMPARE(inked, !entry.adviceLines[static_cast<std::size_t>(line)].empty());
        }
    }

    // A made-up line far wider than the box: drawn narrowed, nothing of it lands right of the box.
    void anOverLongAdviceLineStaysInTheBox()
    {
        ChartEntry entry = kazetori::chartEntry({1, 2});
        entry.adviceLines[1] = {{kazetori::AdvicePiece::Text, "この行はとても長いので、箱の幅には収まりません", 0},
            {kazetori::AdvicePiece::BoatSquare, "", 4}, {kazetori::AdvicePiece::Text, "ここまで", 0}};
        for (qreal scale : {1.0, 2.0}) {
            const Probe probe{kazetori::renderChart(&entry, scale), scale};
            for (int y = int(230 * scale); y < int(262 * scale); ++y) {
                for (int x = int(282 * scale); x < probe.width(); ++x)
                    QCOMPARE(probe.image.pixelColor(x, y), kazetori::chartBackground);
            }
        }
    }

    void blankChartIsAllPaleYellow()
    {
        for (qreal scale : {1.0, 2.0}) {
            const QImage blank = kazetori::renderChart(nullptr, scale);
            QCOMPARE(blank.size(), QSize(300, 300) * scale);
            for (int y = 0; y < blank.height(); y += 7) {
                for (int x = 0; x < blank.width(); x += 7)
                    QCOMPARE(blank.pixelColor(x, y), kazetori::chartBackground);
            }
        }
    }
};

QTEST_MAIN(TestChartPainter)
#include "test_chart_painter.moc"
