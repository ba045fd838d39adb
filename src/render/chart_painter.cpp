#include "render/chart_painter.h"

#include "render/chart_layout.h"

#include <QCoreApplication>
#include <QGlyphRun>
#include <QPainter>
#include <QPainterPath>
#include <QTextLayout>
#include <QThread>

#include <array>
#include <cmath>
#include <deque>
#include <memory>
#include <unordered_map>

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

void drawMark(QPainter &p, const ChartMark &mark, const DigitOutline &outline)
{
    p.fillRect(mark.rect, mark.frame);
    p.fillRect(mark.rect.adjusted(2, 2, -2, -2), mark.fill);
    QPainterPath path = outline.path;
    path.translate(mark.rect.center() - outline.centre);
    p.fillPath(path, mark.digitColour);
}

// Texts shaped once, where drawText shapes its text again on every call. The glyph runs are drawn from the
// device positions drawText works out, so their glyphs land on the same pixels at any scale. (QStaticText
// rounds a line's origin and its glyphs' offsets apart, and at scales such as 1.25 moved whole lines a pixel.)
class ShapedTexts
{
public:
    ShapedTexts() = default;
    // A copy would look its texts up by the addresses of another layout's.
    ShapedTexts(const ShapedTexts &) = delete;
    ShapedTexts &operator=(const ShapedTexts &) = delete;

    void draw(QPainter &p, const ChartText &text)
    {
        auto shaped = m_shaped.find(&text);
        if (shaped == m_shaped.end())
            shaped = m_shaped.emplace(&text, shape(text)).first;
        p.setPen(text.colour);
        // drawText starts its glyphs at the origin's x cut to 26.6 fixed point.
        const QPointF origin(std::trunc(text.origin.x() * 64) / 64, text.origin.y());
        for (const QGlyphRun &run : shaped->second)
            p.drawGlyphRun(origin, run);
    }

private:
    // The glyphs' positions from a baseline that starts at the origin.
    static QList<QGlyphRun> shape(const ChartText &text)
    {
        QTextLayout layout(text.text, text.font);
        layout.beginLayout();
        QTextLine line = layout.createLine();
        layout.endLayout();
        // Its ascent is known once it is laid out.
        line.setPosition(QPointF(0, -line.ascent()));
        return layout.glyphRuns();
    }

    std::unordered_map<const ChartText *, QList<QGlyphRun>> m_shaped; // by the texts of the layout drawn with them
};

struct PreparedChart
{
    ChartLayout layout;
    ShapedTexts texts;
};

// What the window's charts are drawn from, prepared once and kept, the one cache of the drawing: each of the
// thirty charts of the table laid out, with its texts shaped, and the outlines of the digits in the boat squares
// (six digits in two sizes, shared by all), which FreeType would load and hint afresh for every path, half of
// what a chart took to draw. Kept for the GUI thread alone, which draws the window's charts; other threads, and
// entries from outside the table, prepare theirs for each drawing.
class KeptCharts
{
public:
    // Null but on the GUI thread.
    static KeptCharts *forThisThread()
    {
        const QCoreApplication *app = QCoreApplication::instance();
        if (!app || QThread::currentThread() != app->thread())
            return nullptr;
        static KeptCharts kept;
        return &kept;
    }

    // Null for an entry from outside the table.
    PreparedChart *chart(const ChartEntry &entry)
    {
        const int index = pairIndex(entry.pair);
        if (index < 0 || index >= orderedPairCount || &chartTable()[static_cast<std::size_t>(index)] != &entry)
            return nullptr;
        std::unique_ptr<PreparedChart> &chart = m_charts[static_cast<std::size_t>(index)];
        if (!chart)
            chart.reset(new PreparedChart{layOutChart(entry), {}});
        return chart.get();
    }

    const DigitOutline &digitOutline(const QFont &font, const QString &digit)
    {
        for (const DigitOutline &outline : m_outlines) {
            if (outline.digit == digit && outline.font == font)
                return outline;
        }
        return m_outlines.emplace_back(outlineOf(font, digit));
    }

private:
    std::array<std::unique_ptr<PreparedChart>, orderedPairCount> m_charts;
    std::deque<DigitOutline> m_outlines;
};

// A boat square, with its digit's outline from what is kept where there is such a thing.
void drawMark(QPainter &p, const ChartMark &mark, KeptCharts *kept)
{
    if (kept)
        drawMark(p, mark, kept->digitOutline(mark.digitFont, mark.digit));
    else
        drawMark(p, mark, outlineOf(mark.digitFont, mark.digit));
}

void drawAdviceLine(QPainter &p, const ChartAdviceLine &line, ShapedTexts &texts, KeptCharts *kept)
{
    p.save();
    p.translate(line.left, 0);
    if (line.scale != 1)
        p.scale(line.scale, 1.0);
    for (const ChartAdviceLine::Piece &piece : line.pieces) {
        if (const auto *text = std::get_if<ChartText>(&piece))
            texts.draw(p, *text);
        else
            drawMark(p, std::get<ChartMark>(piece), kept);
    }
    p.restore();
}

void drawChart(QPainter &p, PreparedChart &chart, KeptCharts *kept)
{
    const ChartLayout &layout = chart.layout;
    for (std::size_t i = 0; i < layout.pair.size(); ++i) {
        drawMark(p, layout.pair[i], kept);
        p.fillRect(layout.dashes[i].rect, layout.dashes[i].colour);
    }

    for (const ChartStroke &stroke : layout.fan) {
        p.setPen(QPen(stroke.colour, stroke.width, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(stroke.line);
    }

    for (const ChartRank &rank : layout.ranks) {
        drawMark(p, rank.mark, kept);
        // Sign first, in the order the pieces were placed, so their antialiased edges blend as they always have.
        for (auto piece = rank.percentage.pieces.rbegin(); piece != rank.percentage.pieces.rend(); ++piece)
            chart.texts.draw(p, *piece);
    }

    // Over the fan, so the cut reads as one unbroken line.
    if (layout.cut)
        p.fillRect(layout.cut->bar.rect, layout.cut->bar.colour);

    p.fillRect(layout.adviceBox.rect, layout.adviceBox.colour);
    for (const ChartAdviceLine &line : layout.adviceLines)
        drawAdviceLine(p, line, chart.texts, kept);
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
    KeptCharts *kept = KeptCharts::forThisThread();
    if (PreparedChart *chart = kept ? kept->chart(entry) : nullptr) {
        drawChart(p, *chart, kept);
    } else {
        PreparedChart fresh{layOutChart(entry), {}};
        drawChart(p, fresh, kept);
    }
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
