// Rendered charts, probed where a drawing fault would show: the fills and two-pixel frames of the large marks,
// the cut bar's rows, the right edge of each percentage's ink, the corners of the advice box and its lines, the
// digit in every square, at 1x and at 2x; and a chart drawn from what is kept of it against one drawn afresh.
// The colours are the layout's, whose values and texts test_chart_layout reads.
#include "render/boat_colour.h"
#include "render/chart_layout.h"
#include "render/chart_painter.h"
#include "render/faces.h"

#include <QFont>
#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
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

// A square's digit as drawn: how much each pixel inside the square, clear of its frame and of its fill's
// antialiased edge, has of the digit's colour, read over the box of its solid ink as a coarse grid, the way
// the digits of a dot-matrix face differ.
struct Ink
{
    static constexpr int columns = 4;
    static constexpr int rows = 6;

    QRect box;
    std::array<qreal, columns * rows> grid{};

    // The mean difference of the grids, from 0 for the same shape; 2 when the boxes differ in size by more
    // than hinting explains.
    qreal unlikeness(const Ink &other) const
    {
        if (qAbs(box.width() - other.box.width()) > 3 || qAbs(box.height() - other.box.height()) > 3)
            return 2;
        qreal sum = 0;
        for (std::size_t cell = 0; cell < grid.size(); ++cell)
            sum += qAbs(grid[cell] - other.grid[cell]);
        return sum / grid.size();
    }
};

qreal distance(const QColor &a, const QColor &b)
{
    return qAbs(a.red() - b.red()) + qAbs(a.green() - b.green()) + qAbs(a.blue() - b.blue());
}

Ink inkIn(const QImage &image, const QRectF &square, const QColor &fill, const QColor &digit)
{
    const int margin = int(square.width() / 12) + 1;
    const QRect inside = square.toAlignedRect().adjusted(margin, margin, -margin, -margin);
    const auto cover
        = [&](int x, int y) { return qMin(1.0, distance(image.pixelColor(x, y), fill) / distance(digit, fill)); };
    Ink ink;
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            if (cover(x, y) > 0.5)
                ink.box |= QRect(x, y, 1, 1);
        }
    }
    std::array<int, Ink::columns * Ink::rows> pixels{};
    for (int y = ink.box.top(); y <= ink.box.bottom(); ++y) {
        for (int x = ink.box.left(); x <= ink.box.right(); ++x) {
            const std::size_t cell = std::size_t((y - ink.box.top()) * Ink::rows / ink.box.height() * Ink::columns
                + (x - ink.box.left()) * Ink::columns / ink.box.width());
            ink.grid[cell] += cover(x, y);
            ++pixels[cell];
        }
    }
    for (std::size_t cell = 0; cell < ink.grid.size(); ++cell)
        ink.grid[cell] /= qMax(1, pixels[cell]);
    return ink;
}

// A digit drawn on its own in the square's font and colours, by drawText into a roomy image: its shape and size
// to compare a square's ink with, whatever the chart does to place it.
Ink referenceInk(const kazetori::ChartMark &mark, const QString &digit, qreal scale)
{
    const QSize room = (mark.rect.size() * 2 * scale).toSize();
    QImage image(room, QImage::Format_RGB32);
    image.fill(mark.fill);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.scale(scale, scale);
    p.setFont(mark.digitFont);
    p.setPen(mark.digitColour);
    p.drawText(QRectF(QPointF(0, 0), mark.rect.size() * 2), Qt::AlignCenter, digit);
    p.end();
    return inkIn(image, QRectF(image.rect()), mark.fill, mark.digitColour);
}

// The squares of a chart, the advice lines' in chart pixels.
QList<kazetori::ChartMark> squaresOf(const kazetori::ChartLayout &layout)
{
    QList<kazetori::ChartMark> marks{layout.pair.begin(), layout.pair.end()};
    for (const kazetori::ChartRank &rank : layout.ranks)
        marks << rank.mark;
    for (const kazetori::ChartAdviceLine &line : layout.adviceLines) {
        for (const kazetori::ChartAdviceLine::Piece &piece : line.pieces) {
            if (const auto *mark = std::get_if<kazetori::ChartMark>(&piece)) {
                marks << *mark;
                marks.last().rect = QRectF(line.chartX(mark->rect.left()), mark->rect.top(),
                    mark->rect.width() * line.scale, mark->rect.height());
            }
        }
    }
    return marks;
}

} // namespace

class TestChartPainter : public QObject
{
    Q_OBJECT
private slots:
    // The faces as start-up chooses them.
    void initTestCase() { kazetori::chooseFaceFamilies(kazetori::installedFamilies()); }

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
        const kazetori::ChartLayout layout = kazetori::layOutChart(entry);
        const QColor purple = layout.adviceBox.colour;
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
        const QColor cutRed(0xFF, 0x09, 0x00);
        const QList<int> barRows = probe.rowsOf(cutRed, 10);
        if (entry.cutAfterRank == ChartEntry::noCutLine) {
            QVERIFY(!layout.cut);
            QVERIFY2(barRows.isEmpty(), qPrintable(QString("red rows at %1").arg(barRows.value(0))));
            QVERIFY(probe.rowsOf(cutRed, 285).isEmpty());
        } else {
            QVERIFY(layout.cut);
            QCOMPARE(layout.cut->bar.colour, cutRed);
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

    // Every square shows its own digit, at its own size, in its middle: the digit's ink is centred in the square
    // and is more like that digit drawn in the square's font than like any other digit.
    void eachSquareShowsItsDigit_data()
    {
        QTest::addColumn<qreal>("scale");
        QTest::addRow("at 1x") << 1.0;
        QTest::addRow("at 2x") << 2.0;
    }

    void eachSquareShowsItsDigit()
    {
        QFETCH(qreal, scale);
        for (const ChartEntry &entry : kazetori::chartTable()) {
            const QImage image = kazetori::renderChart(&entry, scale);
            for (const kazetori::ChartMark &mark : squaresOf(kazetori::layOutChart(entry))) {
                const QString where = QStringLiteral("the %1 of %2-%3 at (%4, %5)")
                                          .arg(mark.digit)
                                          .arg(entry.pair.first)
                                          .arg(entry.pair.second)
                                          .arg(mark.rect.x())
                                          .arg(mark.rect.y());
                const QRectF square(mark.rect.topLeft() * scale, mark.rect.size() * scale);
                const Ink ink = inkIn(image, square, mark.fill, mark.digitColour);
                QVERIFY2(!ink.box.isEmpty(), qPrintable(where));
                const QPointF offCentre = QRectF(ink.box).center() - square.center();
                QVERIFY2(qAbs(offCentre.x()) <= 1.5 && qAbs(offCentre.y()) <= 1.5,
                    qPrintable(
                        QStringLiteral("%1: off centre by (%2, %3)").arg(where).arg(offCentre.x()).arg(offCentre.y())));
                QString likest;
                qreal least = 2;
                for (int digit = 1; digit <= 6; ++digit) {
                    const qreal unlike = ink.unlikeness(referenceInk(mark, QString::number(digit), scale));
                    if (unlike < least) {
                        least = unlike;
                        likest = QString::number(digit);
                    }
                }
                QVERIFY2(likest == mark.digit,
                    qPrintable(QStringLiteral("%1 looks like %2")
                                   .arg(where, likest.isEmpty() ? QStringLiteral("no digit of its size") : likest)));
            }
        }
    }

    // The large squares have a frame two pixels wide on every side, then the boat's fill.
    void largeSquaresHaveTwoPixelFrames()
    {
        for (const ChartEntry &entry : kazetori::chartTable()) {
            const QImage image = kazetori::renderChart(&entry, 1.0);
            const kazetori::ChartLayout layout = kazetori::layOutChart(entry);
            QList<kazetori::ChartMark> marks{layout.pair.begin(), layout.pair.end()};
            for (const kazetori::ChartRank &rank : layout.ranks)
                marks << rank.mark;
            for (const kazetori::ChartMark &mark : marks) {
                const QRect square = mark.rect.toRect();
                const QString where = QStringLiteral("the square of %1 in %2-%3")
                                          .arg(mark.boat)
                                          .arg(entry.pair.first)
                                          .arg(entry.pair.second);
                // Near a corner, clear of the digit: inwards from the left edge and down from the top edge.
                const int along = 4;
                for (int depth = 0; depth < 3; ++depth) {
                    const QColor expected = depth < 2 ? mark.frame : mark.fill;
                    QVERIFY2(image.pixelColor(square.left() + depth, square.top() + along) == expected,
                        qPrintable(QStringLiteral("%1: left edge, %2 px in").arg(where).arg(depth)));
                    QVERIFY2(image.pixelColor(square.left() + along, square.top() + depth) == expected,
                        qPrintable(QStringLiteral("%1: top edge, %2 px in").arg(where).arg(depth)));
                    QVERIFY2(image.pixelColor(square.right() - depth, square.bottom() - along) == expected,
                        qPrintable(QStringLiteral("%1: right edge, %2 px in").arg(where).arg(depth)));
                }
            }
        }
    }

    // A chart of the table is laid out and its texts shaped once, then drawn from what was kept; a copy of its
    // entry is drawn from scratch. Both give the same picture, wherever the scale puts glyphs between pixels.
    void aKeptChartDrawsAsAFreshOne_data()
    {
        QTest::addColumn<qreal>("scale");
        QTest::addRow("at 1x") << 1.0;
        QTest::addRow("at 1.25x, glyphs between pixels") << 1.25;
        QTest::addRow("at 2x") << 2.0;
    }

    void aKeptChartDrawsAsAFreshOne()
    {
        QFETCH(qreal, scale);
        for (const ChartEntry &entry : kazetori::chartTable()) {
            const ChartEntry copy = entry;
            kazetori::renderChart(&entry, scale);
            QCOMPARE(kazetori::renderChart(&entry, scale), kazetori::renderChart(&copy, scale));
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
