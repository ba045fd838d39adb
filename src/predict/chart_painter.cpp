#include "predict/chart_painter.h"

#include "predict/chart_layout.h"

#include <QPainter>
#include <QPainterPath>

namespace kazetori {

namespace {

void drawMark(QPainter &p, const ChartMark &mark)
{
    p.fillRect(mark.rect, mark.frame);
    p.fillRect(mark.rect.adjusted(2, 2, -2, -2), mark.fill);
    QPainterPath path;
    path.addText(0, 0, mark.digitFont, mark.digit);
    path.translate(mark.rect.center() - path.boundingRect().center());
    p.fillPath(path, mark.digitColour);
}

void drawText(QPainter &p, const ChartText &text)
{
    p.setFont(text.font);
    p.setPen(text.colour);
    p.drawText(text.origin, text.text);
}

void drawAdviceLine(QPainter &p, const ChartAdviceLine &line)
{
    p.save();
    p.translate(line.left, 0);
    if (line.scale != 1)
        p.scale(line.scale, 1.0);
    for (const ChartAdviceLine::Piece &piece : line.pieces) {
        if (const auto *text = std::get_if<ChartText>(&piece))
            drawText(p, *text);
        else
            drawMark(p, std::get<ChartMark>(piece));
    }
    p.restore();
}

void drawChart(QPainter &p, const ChartLayout &layout)
{
    for (std::size_t i = 0; i < layout.pair.size(); ++i) {
        drawMark(p, layout.pair[i]);
        p.fillRect(layout.dashes[i].rect, layout.dashes[i].colour);
    }

    for (const ChartStroke &stroke : layout.fan) {
        p.setPen(QPen(stroke.colour, stroke.width, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(stroke.line);
    }

    for (const ChartRank &rank : layout.ranks) {
        drawMark(p, rank.mark);
        // Sign first, in the order the pieces were placed, so their antialiased edges blend as they always have.
        for (auto piece = rank.percentage.pieces.rbegin(); piece != rank.percentage.pieces.rend(); ++piece)
            drawText(p, *piece);
    }

    // Over the fan, so the cut reads as one unbroken line.
    if (layout.cut)
        p.fillRect(layout.cut->bar.rect, layout.cut->bar.colour);

    p.fillRect(layout.adviceBox.rect, layout.adviceBox.colour);
    for (const ChartAdviceLine &line : layout.adviceLines)
        drawAdviceLine(p, line);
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
    drawChart(p, layOutChart(entry));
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
