/*
 * Builds the thirty third-place charts once and hands them out by ordered pair. buildTable lists
 * the entries in pair order, (1, 2) first and (6, 5) last, so chartEntry can index the array with
 * pairIndex and never search. The helpers text, boat and entry keep each row short. chartTable
 * holds the array in a function-local static, which C++ initialises once even when several threads
 * call it first, so every caller shares the same array. percentText turns a candidate's tenths
 * into the label the chart prints.
 */
#include "core/chart_table.h"

namespace kazetori {

namespace {

// A Text piece, whose boat is 0 and unused. Only the pointer is stored, so it must point at
// storage that lasts as long as the table; the string literals in buildTable do.
AdvicePiece text(const char *utf8)
{
    return {AdvicePiece::Text, utf8, 0};
}

// A BoatSquare piece: its number is the boat the square shows, and its text is an empty literal
// rather than null.
AdvicePiece boat(int number)
{
    return {AdvicePiece::BoatSquare, "", number};
}

// Gathers the three advice lines into the entry's array. A braced {} at the call gives an empty
// vector, which means nothing is shown on that line.
ChartEntry entry(OrderedPair pair, std::array<Candidate, 4> candidates, int cutAfterRank, AdviceLine line1,
    AdviceLine line2, AdviceLine line3)
{
    return {pair, candidates, cutAfterRank, {std::move(line1), std::move(line2), std::move(line3)}};
}

// Row order must follow pairIndex, because chartEntry indexes without checking the pair.
// Candidates are in rank order: for (1, 2), boat 6 at 31.2% is rank 1, and cutAfterRank 3 draws
// the red line after boat 5, leaving boat 4 at 14.2% below it. Equal percentages keep the order
// written here, as with boats 3 and 6 at 28.4% for (2, 1).
std::array<ChartEntry, orderedPairCount> buildTable()
{
    // The percentages are fixed content: two charts do not add up to 100.0 and are shown as they stand.
    return {
        entry({1, 2}, {{{6, 312}, {3, 285}, {5, 261}, {4, 142}}}, 3, {boat(4), text("が来たら諦めましょう。")},
            {text("６日間中、"), boat(5), text("が１度来たら")}, {text("それ以降は、外してもＯＫ！")}),
        entry({1, 3}, {{{4, 313}, {2, 288}, {5, 244}, {6, 155}}}, 3, {boat(6), text("が来たら諦めましょう。")},
            {text("６日間中、"), boat(5), text("が１度来たら")}, {text("それ以降は、外してもＯＫ！")}),
        entry({1, 4}, {{{2, 277}, {3, 277}, {6, 234}, {5, 212}}}, ChartEntry::noCutLine,
            {text("３着はすべての目を購入！")}, {text("しかし、その日に１度来た")},
            {text("３着はその日はもう必要なし")}),
        entry({1, 5}, {{{3, 327}, {4, 255}, {2, 232}, {6, 186}}}, 3, {boat(6), text("が来たら諦めましょう。")},
            {text("６日間中、"), boat(2), text("が１度来たら")}, {text("それ以降は、外してもＯＫ！")}),
        entry({1, 6}, {{{3, 396}, {2, 263}, {4, 184}, {5, 157}}}, 2, {boat(4), boat(5), text("の３着は、今節ナシ！")},
            {}, {}),
        entry({2, 1}, {{{3, 284}, {6, 284}, {4, 226}, {5, 206}}}, ChartEntry::noCutLine,
            {text("３着はすべての目を購入！")}, {text("しかし、その日に１度来た")},
            {text("３着はその日はもう必要なし")}),
        entry({2, 3}, {{{6, 287}, {1, 265}, {5, 244}, {4, 204}}}, ChartEntry::noCutLine,
            {text("３着はすべての目を購入！")}, {text("しかし、その日に１度来た")},
            {text("３着はその日はもう必要なし")}),
        entry({2, 4}, {{{5, 334}, {3, 250}, {6, 222}, {1, 194}}}, 1, {text("予算が少なければ"), boat(5), text("だけ")},
            {text("でも押さえておこう。")}, {text("それ以外は余裕があれば・・")}),
        entry({2, 5}, {{{1, 373}, {4, 285}, {6, 228}, {3, 114}}}, 2, {boat(3), text("は来ません。")},
            {text("６日間中、"), boat(6), text("は1度くらい")}, {text("は来るでしょう。")}),
        entry({2, 6}, {{{5, 310}, {3, 268}, {4, 243}, {1, 170}}}, 3, {boat(1), text("まず来ないでしょう。")},
            {text("その他の目は全て可能性が")}, {text("あります。押さえて下さい。")}),
        entry({3, 1}, {{{2, 271}, {4, 250}, {5, 250}, {6, 229}}}, ChartEntry::noCutLine,
            {text("３着はすべての目を購入！")}, {text("しかし、その日に１度来た")},
            {text("３着はその日はもう必要なし")}),
        entry({3, 2}, {{{1, 296}, {5, 296}, {4, 204}, {6, 204}}}, 2, {boat(4), boat(6), text("は、今節２回は無い")},
            {text("でしょう。３日目迄は買い")}, {text("来たら４日目以降はハネる。")}),
        entry({3, 4}, {{{2, 335}, {5, 259}, {6, 240}, {1, 166}}}, 3, {boat(1), text("は、６日間で１度来れば")},
            {text("いい方でしょう。")}, {text("ハネてもいいと思います。")}),
        entry({3, 5}, {{{1, 308}, {2, 282}, {4, 205}, {6, 205}}}, 2, {boat(4), boat(6), text("は、まず無いでしょう。")},
            {text("来てしまったら諦める。")}, {text("でもその後はもう来ません。")}),
        entry({3, 6}, {{{4, 402}, {5, 266}, {1, 166}, {2, 166}}}, 1, {boat(4), text("は、ダントツ。これでＯＫ！")},
            {text("余裕があれば"), boat(5), text("もどうぞ。")}, {text("それ以外は必要なし！！")}),
        entry({4, 1}, {{{5, 354}, {2, 235}, {3, 215}, {6, 196}}}, ChartEntry::noCutLine,
            {text("３着はすべての目を購入！")}, {text("しかし、その日に１度来た")},
            {text("３着はその日はもう必要なし")}),
        entry({4, 2}, {{{1, 333}, {6, 305}, {3, 277}, {5, 83}}}, 3, {boat(5), text("は、今節来ません。")}, {}, {}),
        entry({4, 3}, {{{2, 314}, {5, 281}, {1, 218}, {6, 187}}}, 2, {boat(6), text("が来たら諦めましょう。")},
            {text("６日間中、"), boat(1), text("が１度来たら")}, {text("それ以降は、外してもＯＫ！")}),
        entry({4, 5}, {{{3, 358}, {1, 250}, {6, 250}, {2, 142}}}, 3, {boat(2), text("は、今節来ません。")},
            {boat(1), boat(6), text("は、１度来たら")}, {text("最終日までは来ません。")}),
        entry({4, 6}, {{{5, 313}, {3, 275}, {1, 206}, {2, 206}}}, 2, {text("可能性としては全てあり。")},
            {text("あえて外すとしたら")}, {boat(1), boat(2), text("でしょうか。")}),
        entry({5, 1}, {{{4, 308}, {6, 308}, {2, 269}, {3, 115}}}, 3, {boat(3), text("は、今節来ません。")},
            {text("その他の目は全て可能性が")}, {text("あります。")}),
        entry({5, 2}, {{{4, 422}, {6, 263}, {3, 210}, {1, 105}}}, 1, {boat(4), text("以外は、まず来ません。")},
            {text("もし来たら諦めましょう。")}, {}),
        entry({5, 3}, {{{1, 348}, {6, 269}, {2, 230}, {4, 153}}}, 2, {boat(4), text("は、まず来ません。")},
            {boat(2), text("が来たら高配当の可能性")}, {text("あり。でも今節はナシ！")}),
        entry({5, 4}, {{{3, 335}, {2, 291}, {6, 208}, {1, 166}}}, 2, {boat(6), boat(1), text("は、今節来ません。")},
            {text("来たら諦めてください。")}, {}),
        entry({5, 6}, {{{1, 301}, {3, 266}, {4, 233}, {2, 200}}}, 2, {boat(2), text("は、多分無いでしょう。")},
            {boat(4), text("も可能性が低いですが")}, {text("１度来たら２度目はナシ。")}),
        entry(
            {6, 1}, {{{2, 371}, {4, 333}, {3, 148}, {5, 148}}}, 2, {boat(3), boat(5), text("は、必要ナシ！")}, {}, {}),
        entry(
            {6, 2}, {{{1, 393}, {4, 304}, {3, 173}, {5, 130}}}, 2, {boat(3), boat(5), text("は、必要ナシ！")}, {}, {}),
        entry({6, 3}, {{{1, 335}, {2, 285}, {4, 285}, {5, 95}}}, 3, {boat(5), text("は、必要ナシ！")}, {}, {}),
        entry({6, 4}, {{{3, 500}, {2, 250}, {1, 125}, {5, 125}}}, 1, {boat(3), text("だけでＯＫ！")},
            {text("どうしても心配ならば")}, {boat(2), text("かな？")}),
        entry({6, 5}, {{{1, 313}, {3, 313}, {2, 187}, {4, 187}}}, 2, {text("この目自体がほとんどナシ！")},
            {text("あえて買うならば"), boat(1), text("と"), boat(3)}, {}),
    };
}

} // namespace

// Integer division splits off the last digit: 312 gives 31 and 2, so "31.2%"; 83 gives 8 and 3, so
// "8.3%"; 500 gives "50.0%".
QString percentText(int tenths)
{
    return QStringLiteral("%1.%2%").arg(tenths / 10).arg(tenths % 10);
}

// The table is built on the first call and kept for the rest of the run, so the returned reference
// stays valid.
const std::array<ChartEntry, orderedPairCount> &chartTable()
{
    static const std::array<ChartEntry, orderedPairCount> table = buildTable();
    return table;
}

// The pair must be two different boats from 1 to 6, or the index falls outside 0 to 29. For
// example, (2, 1) gives 5 × 1 + 0 − 0 = 5, the sixth row.
const ChartEntry &chartEntry(OrderedPair pair)
{
    return chartTable()[static_cast<std::size_t>(pairIndex(pair))];
}

} // namespace kazetori
