// A third-place chart laid out before it is drawn: each boat square with its digit, each percentage as the
// text it shows, the fan, the cut line and the advice lines, with where they stand in the chart's 300 x 300
// logical pixels. chart_painter.h draws a layout and nothing else, so what a test reads here is what the picture
// shows. (The chart's text form, core/chart_text.h, reads the table entry itself.)
#pragma once

#include "core/chart_table.h"

#include <QColor>
#include <QFont>
#include <QLineF>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <array>
#include <optional>
#include <variant>
#include <vector>

namespace kazetori {

// A boat square: the boat's fill inside a frame, with the digit centred.
struct ChartMark
{
    int boat;
    QString digit;
    QRectF rect; // the frame's outer edge
    QColor frame;
    QColor fill;
    QFont digitFont;
    QColor digitColour;
};

// Text drawn from a point on its baseline.
struct ChartText
{
    QString text;
    QPointF origin;
    QFont font;
    QColor colour;
};

struct ChartFill
{
    QRectF rect;
    QColor colour;
};

struct ChartStroke
{
    QLineF line;
    qreal width;
    QColor colour;
};

// A percentage in its pieces, left to right: the whole part, the point centred in a cell wider than it
// needs, the tenth and the sign.
struct ChartPercentage
{
    std::vector<ChartText> pieces;
    QRectF rect; // from the whole part's start to the sign's right edge of ink, glyph tops to baseline

    QString text() const; // the pieces read left to right: "31.2%"
};

struct ChartRank
{
    ChartMark mark;
    ChartPercentage percentage;
};

struct ChartCut
{
    int afterRank; // 1 to 3
    ChartFill bar;
};

// One line of the advice box. Its pieces stand at x positions of the line's own, from 0, with y in the
// chart's pixels; the line starts at left and is narrowed about that point by scale, which is 1 when the
// line fits the box.
struct ChartAdviceLine
{
    using Piece = std::variant<ChartText, ChartMark>;

    qreal left = 0;
    qreal scale = 1;
    qreal width = 0; // before narrowing
    std::vector<Piece> pieces;

    qreal chartX(qreal lineX) const { return left + lineX * scale; }
};

struct ChartLayout
{
    std::array<ChartMark, 2> pair; // the first and the second boat, at the head of the chart
    std::array<ChartFill, 2> dashes; // right of each boat of the pair; the second joins the rank-1 candidate
    std::array<ChartStroke, 3> fan; // from below the second boat to the rank-2, rank-3 and rank-4 squares
    std::array<ChartRank, 4> ranks;
    std::optional<ChartCut> cut;
    ChartFill adviceBox;
    std::array<ChartAdviceLine, 3> adviceLines;
};

ChartLayout layOutChart(const ChartEntry &entry);

} // namespace kazetori
