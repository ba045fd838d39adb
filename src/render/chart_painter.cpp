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

void drawAdviceLine(QPainter &p, const ChartAdviceLine &line, ShapedTexts &texts)
{
    p.save();
    p.translate(line.left, 0);
    if (line.scale != 1)
        p.scale(line.scale, 1.0);
    for (const ChartAdviceLine::Piece &piece : line.pieces) {
        if (const auto *text = std::get_if<ChartText>(&piece))
            texts.draw(p, *text);
        else
            drawMark(p, std::get<ChartMark>(piece));
    }
    p.restore();
}

void drawChart(QPainter &p, const ChartLayout &layout, ShapedTexts &texts)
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
            texts.draw(p, *piece);
    }

    // Over the fan, so the cut reads as one unbroken line.
    if (layout.cut)
        p.fillRect(layout.cut->bar.rect, layout.cut->bar.colour);

    p.fillRect(layout.adviceBox.rect, layout.adviceBox.colour);
    for (const ChartAdviceLine &line : layout.adviceLines)
        drawAdviceLine(p, line, texts);
}

struct PreparedChart
{
    ChartLayout layout;
    ShapedTexts texts;
};

// A chart's layout is pure data from the constant table, so each of the thirty is laid out and its texts
// shaped once, by the GUI thread that draws the window's charts, and kept; other entries and other threads
// prepare theirs each time.
PreparedChart *keptChart(const ChartEntry &entry)
{
    const int index = pairIndex(entry.pair);
    if (index < 0 || index >= orderedPairCount || &chartTable()[static_cast<std::size_t>(index)] != &entry
        || !onGuiThread())
        return nullptr;
    static std::array<std::unique_ptr<PreparedChart>, orderedPairCount> charts;
    std::unique_ptr<PreparedChart> &chart = charts[static_cast<std::size_t>(index)];
    if (!chart)
        chart.reset(new PreparedChart{layOutChart(entry), {}});
    return chart.get();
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
    if (PreparedChart *kept = keptChart(entry)) {
        drawChart(p, kept->layout, kept->texts);
    } else {
        PreparedChart fresh{layOutChart(entry), {}};
        drawChart(p, fresh.layout, fresh.texts);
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
