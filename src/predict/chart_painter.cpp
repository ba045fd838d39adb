#include "predict/chart_painter.h"

#include "predict/chart_layout.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPainterPath>
#include <QThread>

#include <array>
#include <deque>
#include <optional>

namespace kazetori {

namespace {

struct DigitOutline
{
    QFont font;
    QString digit;
    QPainterPath path; // standing on the baseline at the origin
    QPointF centre; // of the path's bounding rect
};

DigitOutline outlineOf(const QFont &font, const QString &digit)
{
    QPainterPath path;
    path.addText(0, 0, font, digit);
    return {font, digit, path, path.boundingRect().center()};
}

bool onGuiThread()
{
    const QCoreApplication *app = QCoreApplication::instance();
    return app && QThread::currentThread() == app->thread();
}

// FreeType loads and hints a glyph's outline afresh each time a path asks for it, which was half of what a
// chart took to draw, and a process needs no more than six digits in two sizes: each is loaded once, by the
// GUI thread, which draws the window's charts.
const DigitOutline &keptDigitOutline(const QFont &font, const QString &digit)
{
    static std::deque<DigitOutline> outlines;
    for (const DigitOutline &outline : outlines) {
        if (outline.digit == digit && outline.font == font)
            return outline;
    }
    return outlines.emplace_back(outlineOf(font, digit));
}

void drawMark(QPainter &p, const ChartMark &mark)
{
    p.fillRect(mark.rect, mark.frame);
    p.fillRect(mark.rect.adjusted(2, 2, -2, -2), mark.fill);
    const DigitOutline outline
        = onGuiThread() ? keptDigitOutline(mark.digitFont, mark.digit) : outlineOf(mark.digitFont, mark.digit);
    QPainterPath path = outline.path;
    path.translate(mark.rect.center() - outline.centre);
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

// A chart's layout is pure data from the constant table, so each of the thirty is laid out once, by the GUI
// thread that draws the window's charts, and kept; other entries and other threads lay theirs out each time.
const ChartLayout *keptLayout(const ChartEntry &entry)
{
    const int index = pairIndex(entry.pair);
    if (index < 0 || index >= orderedPairCount || &chartTable()[static_cast<std::size_t>(index)] != &entry
        || !onGuiThread())
        return nullptr;
    static std::array<std::optional<ChartLayout>, orderedPairCount> layouts;
    std::optional<ChartLayout> &layout = layouts[static_cast<std::size_t>(index)];
    if (!layout)
        layout = layOutChart(entry);
    return &*layout;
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
    if (const ChartLayout *kept = keptLayout(entry))
        drawChart(p, *kept);
    else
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
