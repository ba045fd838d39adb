/*
 * Turns a third-place chart into one line of text. chartText reads the same layout the painter
 * draws: each rank's boat and percentage, where the red cut falls, then the advice lines with any
 * boat squares written as boat names. tipText collapses the whitespace of a shown tip.
 */
#include "predict/chart_text.h"

#include "predict/chart_layout.h"

#include <QStringList>

namespace kazetori {

namespace {

QString boatName(int boat)
{
    return QStringLiteral("%1号艇").arg(boat);
}

} // namespace

QString chartText(const ChartEntry &entry)
{
    // Read from the layout the painter draws, so the words match the picture.
    const ChartLayout layout = layOutChart(entry);
    QStringList ranks;
    for (std::size_t rank = 0; rank < layout.ranks.size(); ++rank) {
        const ChartRank &shown = layout.ranks[rank];
        ranks << QStringLiteral("%1位 %2 %3").arg(rank + 1).arg(boatName(shown.mark.boat), shown.percentage.text());
        // afterRank counts from 1 while rank counts from 0, so a cut after rank 2 is written
        // straight after the second entry.
        if (layout.cut && static_cast<std::size_t>(layout.cut->afterRank) == rank + 1)
            ranks << QStringLiteral("赤線");
    }

    QStringList lines;
    for (const ChartAdviceLine &line : layout.adviceLines) {
        QStringList pieces;
        for (const ChartAdviceLine::Piece &piece : line.pieces) {
            if (const auto *text = std::get_if<ChartText>(&piece))
                pieces << text->text;
            else
                pieces << boatName(std::get<ChartMark>(piece).boat);
        }
        // Advice slots that the entry leaves unfilled have no pieces and add nothing.
        if (!pieces.isEmpty())
            lines << pieces.join(QLatin1Char(' '));
    }

    return QStringLiteral("%1-%2 の3着予想: %3。%4")
        .arg(layout.pair[0].boat)
        .arg(layout.pair[1].boat)
        .arg(ranks.join(QStringLiteral("、")), lines.join(QLatin1Char(' ')));
}

QString tipText(const QString &shown)
{
    // The ideographic spaces count as blanks here too.
    return shown.simplified();
}

} // namespace kazetori
