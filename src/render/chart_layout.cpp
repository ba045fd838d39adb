/*
 * Places every part of a third-place chart in its 300 x 300 pixels before anything is drawn. The
 * boat squares come from boatColour and digitFont. Each percentage is split into four text pieces
 * set right to left from a fixed right edge. Each advice line is laid out from x 0 and narrowed by
 * a scale when it is wider than the box. The fixed positions below are read by rank index, with
 * rank 0 at the top.
 */
#include "render/chart_layout.h"

#include "render/boat_colour.h"
#include "render/faces.h"

#include <QFontMetricsF>
#include <QRect>

namespace kazetori {

namespace {

const QColor percentBlue(0x00, 0x2A, 0xDF);
const QColor cutRed(0xFF, 0x09, 0x00);
const QColor advicePurple(0xB5, 0x00, 0xDF);
const QColor frameDark(0x20, 0x20, 0x20);

// Where things stand, in the chart's pixels.
constexpr int markWidth = 37;
constexpr int markHeight = 36;
constexpr int headerTop = 16;
constexpr int firstBoatLeft = 17;
constexpr int secondBoatLeft = 88;
constexpr int candidateLeft = 161;
constexpr int rankPitch = 47;
constexpr int percentRight = 288;
// These are the glyph tops of the four percentages. Unlike the squares, they are not spaced a
// whole rankPitch apart.
constexpr int percentTops[] = {28, 72, 120, 166};
// This is indexed by cutAfterRank - 1, so it needs a cut after rank 1, 2 or 3.
constexpr int cutCentres[] = {58, 105, 152}; // after rank 1, 2, 3
constexpr int fanStartX[] = {116, 107, 100}; // to ranks 2, 3, 4
constexpr int fanStartY = 55;
constexpr int fanEndX = 155;
const QRect adviceBox(19, 202, 263, 86);
constexpr int adviceLeft = 28;
constexpr int adviceTops[] = {209, 235, 260};
constexpr int smallMarkSide = 26;
constexpr int smallMarkGap = 6;
constexpr qreal pointCellWidth = 10;

QFont adviceFont()
{
    QFont font = faceFont(Face::Gothic);
    font.setPixelSize(19);
    return font;
}

ChartMark largeMark(int boat, int left, int top)
{
    // The digit is later centred in this box, and the 2-pixel frame is drawn inside it.
    const QRect box(left, top, markWidth, markHeight);
    const BoatColour colour = boatColour(boat);
    return {boat, QString::number(boat), box, frameDark, colour.fill, digitFont(30), colour.digit};
}

ChartMark smallMark(int boat, const QRectF &box)
{
    const BoatColour colour = boatColour(boat);
    // A frame that shows against the purple: white around the dark fills, black around the rest.
    const bool darkFill = boat == 2 || boat == 4;
    return {boat, QString::number(boat), box, darkFill ? QColor(Qt::white) : QColor(Qt::black), colour.fill,
        digitFont(22), colour.digit};
}

// Right-aligned at percentRight, with the decimal point in a cell wider than it needs.
ChartPercentage percentage(int tenths, int glyphTop)
{
    const QFont font = digitFont(25);
    const QFontMetricsF metrics(font);
    // Putting the baseline one cap height below glyphTop puts the tops of the digits at glyphTop.
    const qreal baseline = glyphTop + metrics.capHeight();
    const auto piece = [&](const QString &text, qreal x) { return ChartText{text, {x, baseline}, font, percentBlue}; };

    // The sign's ink ends at the right edge; the other pieces follow leftwards at their natural advances.
    const QString sign = QStringLiteral("%");
    // The advance less the last glyph's right bearing is where the sign's ink ends, so its origin
    // lands that far left of percentRight.
    qreal pen = percentRight - (metrics.horizontalAdvance(sign) - metrics.rightBearing(sign.back()));
    const ChartText signPiece = piece(sign, pen);
    // For tenths 312 this gives "2" here and "31" below, which read as "31.2%".
    const QString fraction = QString::number(tenths % 10);
    pen -= metrics.horizontalAdvance(fraction);
    const ChartText fractionPiece = piece(fraction, pen);
    const QString point = QStringLiteral(".");
    pen -= pointCellWidth;
    // The point is centred in its fixed 10-pixel cell, so a narrow point does not pull the whole
    // part toward the tenth.
    const ChartText pointPiece = piece(point, pen + (pointCellWidth - metrics.horizontalAdvance(point)) / 2);
    const QString whole = QString::number(tenths / 10);
    pen -= metrics.horizontalAdvance(whole);
    const ChartText wholePiece = piece(whole, pen);

    // pen now stands at the start of the whole part, so the rect spans from there to the sign's
    // ink edge.
    return {{wholePiece, pointPiece, fractionPiece, signPiece},
        QRectF(QPointF(pen, glyphTop), QPointF(percentRight, baseline))};
}

// A mark keeps a small gap from whatever stands beside it; a line that would run out of the box is narrowed
// to fit rather than cut off.
ChartAdviceLine adviceLine(const AdviceLine &line, int top)
{
    const QFont font = adviceFont();
    const QFontMetricsF metrics(font);
    const qreal baseline = top + 17;

    ChartAdviceLine laidOut;
    laidOut.left = adviceLeft;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const AdvicePiece &piece = line[i];
        // A gap goes on each side of a boat square, but two text pieces touch.
        if (i > 0 && (piece.kind == AdvicePiece::BoatSquare || line[i - 1].kind == AdvicePiece::BoatSquare))
            laidOut.width += smallMarkGap;
        if (piece.kind == AdvicePiece::Text) {
            const QString text = QString::fromUtf8(piece.text);
            // x is the running line width, counted from the line's own 0, not in chart pixels.
            laidOut.pieces.emplace_back(ChartText{text, {laidOut.width, baseline}, font, Qt::white});
            laidOut.width += metrics.horizontalAdvance(text);
        } else {
            laidOut.pieces.emplace_back(
                smallMark(piece.boat, QRectF(laidOut.width, top - 3, smallMarkSide, smallMarkSide)));
            laidOut.width += smallMarkSide;
        }
    }
    // QRect::right() is 19 + 263 - 1 = 281, so room is 281 - 4 - 28 = 249. A 300-pixel line then
    // gets a scale of 0.83.
    const qreal room = adviceBox.right() - 4 - adviceLeft;
    if (laidOut.width > room)
        laidOut.scale = room / laidOut.width;
    return laidOut;
}

} // namespace

QString ChartPercentage::text() const
{
    QString joined;
    for (const ChartText &piece : pieces)
        joined += piece.text;
    return joined;
}

ChartLayout layOutChart(const ChartEntry &entry)
{
    ChartLayout layout;
    layout.pair = {
        largeMark(entry.pair.first, firstBoatLeft, headerTop), largeMark(entry.pair.second, secondBoatLeft, headerTop)};
    layout.dashes = {ChartFill{QRect(59, 30, 25, 6), Qt::black}, ChartFill{QRect(130, 31, 25, 6), Qt::black}};
    for (int rank = 1; rank < 4; ++rank) {
        // For rank 1 this is 16 + 47 + 18 = 81, the vertical middle of the rank-2 square, which is
        // the end of the first fan stroke.
        const int markMiddle = headerTop + rank * rankPitch + markHeight / 2;
        layout.fan[static_cast<std::size_t>(rank - 1)]
            = {QLineF(fanStartX[rank - 1], fanStartY, fanEndX, markMiddle), 4, Qt::black};
    }
    for (int rank = 0; rank < 4; ++rank) {
        const Candidate &candidate = entry.candidates[static_cast<std::size_t>(rank)];
        // Square tops step by rankPitch from headerTop: 16, 63, 110 and 157.
        layout.ranks[static_cast<std::size_t>(rank)]
            = {largeMark(candidate.boat, candidateLeft, headerTop + rank * rankPitch),
                percentage(candidate.tenths, percentTops[rank])};
    }
    if (entry.cutAfterRank != ChartEntry::noCutLine) {
        const int centre = cutCentres[entry.cutAfterRank - 1];
        // The bar is 3 pixels tall, centred on the cut's y, and runs across almost the full chart
        // width.
        layout.cut = ChartCut{entry.cutAfterRank, {QRect(8, centre - 1, 283, 3), cutRed}};
    }
    layout.adviceBox = {adviceBox, advicePurple};
    // adviceTops has three entries, so the entry must have at most three lines. Any slots it does
    // not fill keep their empty default.
    for (std::size_t line = 0; line < entry.adviceLines.size(); ++line)
        layout.adviceLines[line] = adviceLine(entry.adviceLines[line], adviceTops[line]);
    return layout;
}

} // namespace kazetori
