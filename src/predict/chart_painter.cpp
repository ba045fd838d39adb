#include "predict/chart_painter.h"

#include "faces/faces.h"
#include "predict/boat_colour.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <vector>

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
constexpr int percentTops[] = {28, 72, 120, 166};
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

QFont digitFont(qreal pixelSize)
{
    QFont font(faceName(Face::Arial));
    font.setPixelSize(qRound(pixelSize));
    font.setBold(true);
    return font;
}

QFont adviceFont()
{
    QFont font(faceName(Face::Gothic));
    font.setPixelSize(19);
    return font;
}

void drawCentredDigit(QPainter &p, int boat, const QRectF &box, qreal pixelSize, const QColor &colour)
{
    QPainterPath path;
    path.addText(0, 0, digitFont(pixelSize), QString::number(boat));
    path.translate(box.center() - path.boundingRect().center());
    p.fillPath(path, colour);
}

void drawLargeMark(QPainter &p, int boat, int left, int top)
{
    const QRect box(left, top, markWidth, markHeight);
    const BoatColour colour = boatColour(boat);
    p.fillRect(box, frameDark);
    p.fillRect(box.adjusted(2, 2, -2, -2), colour.fill);
    drawCentredDigit(p, boat, box, 30, colour.digit);
}

void drawSmallMark(QPainter &p, int boat, const QRectF &box)
{
    const BoatColour colour = boatColour(boat);
    // A frame that shows against the purple: white around the dark fills, black around the rest.
    const bool darkFill = boat == 2 || boat == 4;
    p.fillRect(box, darkFill ? QColor(Qt::white) : QColor(Qt::black));
    p.fillRect(box.adjusted(2, 2, -2, -2), colour.fill);
    drawCentredDigit(p, boat, box, 22, colour.digit);
}

// Right-aligned at percentRight, with the decimal point in a cell wider than it needs.
void drawPercentage(QPainter &p, int tenths, int glyphTop)
{
    const QFont font = digitFont(25);
    const QFontMetricsF metrics(font);
    const qreal baseline = glyphTop + metrics.capHeight();
    p.setFont(font);
    p.setPen(percentBlue);

    // The sign's ink ends at the right edge; the other pieces follow leftwards at their natural advances.
    const QString sign = QStringLiteral("%");
    qreal pen = percentRight - (metrics.horizontalAdvance(sign) - metrics.rightBearing(sign.back()));
    p.drawText(QPointF(pen, baseline), sign);
    const QString fraction = QString::number(tenths % 10);
    pen -= metrics.horizontalAdvance(fraction);
    p.drawText(QPointF(pen, baseline), fraction);
    const QString point = QStringLiteral(".");
    pen -= pointCellWidth;
    p.drawText(QPointF(pen + (pointCellWidth - metrics.horizontalAdvance(point)) / 2, baseline), point);
    const QString whole = QString::number(tenths / 10);
    pen -= metrics.horizontalAdvance(whole);
    p.drawText(QPointF(pen, baseline), whole);
}

// Where each piece of an advice line starts, and the line's whole width; a mark keeps a small gap from
// whatever stands beside it.
struct LineLayout
{
    std::vector<qreal> starts;
    qreal width = 0;
};

LineLayout layoutLine(const AdviceLine &line, const QFontMetricsF &metrics)
{
    LineLayout layout;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const AdvicePiece &piece = line[i];
        if (i > 0 && (piece.kind == AdvicePiece::BoatSquare || line[i - 1].kind == AdvicePiece::BoatSquare))
            layout.width += smallMarkGap;
        layout.starts.push_back(layout.width);
        layout.width += piece.kind == AdvicePiece::Text ? metrics.horizontalAdvance(QString::fromUtf8(piece.text))
                                                        : smallMarkSide;
    }
    return layout;
}

void drawAdviceLine(QPainter &p, const AdviceLine &line, int top)
{
    const QFont font = adviceFont();
    const QFontMetricsF metrics(font);
    const qreal baseline = top + 17;
    const LineLayout layout = layoutLine(line, metrics);

    p.save();
    p.translate(adviceLeft, 0);
    // A line that would run out of the box is narrowed to fit rather than cut off.
    const qreal room = adviceBox.right() - 4 - adviceLeft;
    if (layout.width > room)
        p.scale(room / layout.width, 1.0);
    p.setFont(font);
    p.setPen(Qt::white);
    for (std::size_t i = 0; i < line.size(); ++i) {
        const AdvicePiece &piece = line[i];
        if (piece.kind == AdvicePiece::Text)
            p.drawText(QPointF(layout.starts[i], baseline), QString::fromUtf8(piece.text));
        else
            drawSmallMark(p, piece.boat, QRectF(layout.starts[i], top - 3, smallMarkSide, smallMarkSide));
    }
    p.restore();
}

} // namespace

void paintBlankChart(QPainter &painter)
{
    painter.fillRect(QRect(QPoint(0, 0), chartSize), chartBackground);
}

void paintChart(QPainter &p, const ChartEntry &entry)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    paintBlankChart(p);

    drawLargeMark(p, entry.pair.first, firstBoatLeft, headerTop);
    p.fillRect(QRect(59, 30, 25, 6), Qt::black);
    drawLargeMark(p, entry.pair.second, secondBoatLeft, headerTop);
    p.fillRect(QRect(130, 31, 25, 6), Qt::black);

    p.setPen(QPen(Qt::black, 4, Qt::SolidLine, Qt::FlatCap));
    for (int rank = 1; rank < 4; ++rank) {
        const int markMiddle = headerTop + rank * rankPitch + markHeight / 2;
        p.drawLine(QPointF(fanStartX[rank - 1], fanStartY), QPointF(fanEndX, markMiddle));
    }

    for (int rank = 0; rank < 4; ++rank) {
        const Candidate &candidate = entry.candidates[static_cast<std::size_t>(rank)];
        drawLargeMark(p, candidate.boat, candidateLeft, headerTop + rank * rankPitch);
        drawPercentage(p, candidate.tenths, percentTops[rank]);
    }

    // Over the fan, so the cut reads as one unbroken line.
    if (entry.cutAfterRank != ChartEntry::noCutLine)
        p.fillRect(QRect(8, cutCentres[entry.cutAfterRank - 1] - 1, 283, 3), cutRed);

    p.fillRect(adviceBox, advicePurple);
    for (std::size_t line = 0; line < entry.adviceLines.size(); ++line)
        drawAdviceLine(p, entry.adviceLines[line], adviceTops[line]);
    p.restore();
}

QImage renderChart(const ChartEntry *entry, qreal devicePixelRatio)
{
    QImage image(chartSize * devicePixelRatio, QImage::Format_RGB32);
    image.setDevicePixelRatio(devicePixelRatio);
    QPainter painter(&image);
    if (entry)
        paintChart(painter, *entry);
    else
        paintBlankChart(painter);
    return image;
}

} // namespace kazetori
