// The thirty third-place charts as data: for each ordered pair, the other four boats ranked with their
// percentages, where the red cut line falls, and up to three lines of advice in which boats appear as small
// coloured squares. render/chart_layout.h lays an entry out and render/chart_painter.h draws it; chart_text.h
// reads it aloud.
#pragma once

#include "core/boats.h"

#include <QString>
#include <array>
#include <vector>

namespace kazetori {

struct Candidate
{
    int boat;
    int tenths; // the percentage in tenths: 312 is 31.2%
};

struct AdvicePiece
{
    enum Kind { Text, BoatSquare };
    Kind kind;
    const char *text; // UTF-8, Text only
    int boat; // BoatSquare only
};
using AdviceLine = std::vector<AdvicePiece>; // empty: nothing on that line

struct ChartEntry
{
    static constexpr int noCutLine = 0;

    OrderedPair pair;
    std::array<Candidate, 4> candidates; // ranks 1 to 4; equal percentages keep this order
    int cutAfterRank; // 1 to 3, or noCutLine
    std::array<AdviceLine, 3> adviceLines;
};

// A percentage as the chart prints it: one decimal and the sign, no leading zero ("31.2%", "8.3%").
QString percentText(int tenths);

// In pair order: (1, 2), (1, 3) ... (6, 5).
const std::array<ChartEntry, orderedPairCount> &chartTable();
const ChartEntry &chartEntry(OrderedPair pair);

} // namespace kazetori
