/*
 * Turns a chart entry into the one line a screen reader speaks. It gives each rank with its boat
 * and percentage, adds 赤線 after the cut rank, then reads the advice with each boat square spoken
 * as its boat name. keptChartText builds each pair's text once and keeps it.
 */
#include "core/chart_text.h"

#include <QStringList>
#include <array>
#include <mutex>

namespace kazetori {

QString boatName(int boat)
{
    return QStringLiteral("%1号艇").arg(boat);
}

QString placeName(PlaceRow row)
{
    return QStringLiteral("%1着").arg(static_cast<int>(row) + 1);
}

QString chartText(const ChartEntry &entry)
{
    // The percentages in the very words the chart prints (percentText), so what is heard matches what is seen.
    QStringList ranks;
    for (std::size_t rank = 0; rank < entry.candidates.size(); ++rank) {
        const Candidate &candidate = entry.candidates[rank];
        ranks
            << QStringLiteral("%1位 %2 %3").arg(rank + 1).arg(boatName(candidate.boat), percentText(candidate.tenths));
        // With cutAfterRank 3, 赤線 follows the third rank. A noCutLine entry never matches, because
        // rank + 1 starts at 1.
        if (entry.cutAfterRank != ChartEntry::noCutLine && static_cast<std::size_t>(entry.cutAfterRank) == rank + 1)
            ranks << QStringLiteral("赤線");
    }

    QStringList lines;
    for (const AdviceLine &line : entry.adviceLines) {
        QStringList pieces;
        for (const AdvicePiece &piece : line)
            pieces << (piece.kind == AdvicePiece::Text ? QString::fromUtf8(piece.text) : boatName(piece.boat));
        // An empty advice line adds nothing, so no extra space appears between the lines that are
        // joined.
        if (!pieces.isEmpty())
            lines << pieces.join(QLatin1Char(' '));
    }

    return QStringLiteral("%1-%2 の3着予想: %3。%4")
        .arg(entry.pair.first)
        .arg(entry.pair.second)
        .arg(ranks.join(QStringLiteral("、")), lines.join(QLatin1Char(' ')));
}

const QString &keptChartText(OrderedPair pair)
{
    struct Kept
    {
        std::once_flag made;
        QString text;
    };
    static std::array<Kept, orderedPairCount> kept;
    Kept &chart = kept[static_cast<std::size_t>(pairIndex(pair))];
    // call_once builds each pair's text once, even when threads ask at the same time. The static
    // array keeps the returned reference valid.
    std::call_once(chart.made, [&] { chart.text = chartText(chartEntry(pair)); });
    return chart.text;
}

QString tipText(const QString &shown)
{
    // The ideographic spaces count as blanks here too.
    return shown.simplified();
}

} // namespace kazetori
