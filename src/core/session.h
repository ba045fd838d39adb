// The one state of the window: the order entry, what the result area shows, the date and the clock. The window
// hands each act of the user's to the session (a boat chosen in a row, Clear, the tip, the chart) and each tick
// of its clock, and shows the snapshot that comes back; it keeps no state of its own and reads none back from
// its widgets. Qt Core only, so every rule of a session is tested without a display.
#pragma once

#include "core/boats.h"
#include "core/order_entry.h"
#include "core/pair_reading.h"

#include <QDate>
#include <QString>
#include <QTime>
#include <array>
#include <optional>

namespace kazetori {

// A mark box: which of its stacked pictures are visible, what the eye sees of them (the topmost visible one),
// and the name a screen reader gives the box.
struct MarkBoxView
{
    std::array<bool, boatCount> boatShown{}; // the marks of boats 1 to 6
    bool idleShown = true;
    bool warningShown = true; // also while the idle mark covers it
    bool anyShown = false; // the third row's any-boat mark
    MarkKind seen = MarkKind::IdleMark;
    int chosenBoat = 0; // the row's choice, 0 for none, whether its mark or the warning is seen
    QString name; // 「1着: 3号艇」

    bool operator==(const MarkBoxView &) const = default;
};

// The result area: the chart of a pair (visible, though the blank picture may cover it), the blank picture above
// the charts, and the tip's text above both; and each read aloud once.
struct ResultView
{
    std::optional<OrderedPair> chart;
    bool blankShown = false;
    QString tip; // as shown, with the blanks that place its lines
    QString tipSpoken; // the tip without those blanks; empty when there is none
    QString chartSpoken; // the chart the eye sees, read in order; empty when none is seen

    bool operator==(const ResultView &) const = default;
};

// Everything the window shows, to the eye and to a screen reader, and what the act that made it asks of the
// desktop once. A window given a snapshot shows the same whatever it showed before.
struct Snapshot
{
    std::array<MarkBoxView, 3> marks; // first, second and third place
    QString firstCode; // the rows' codes, as the hidden fields Text2 and Text3 hold them
    QString secondCode;
    ResultView result;
    QString date; // 「令和6年6月5日(水)」
    QString clock; // 「9:05:07」, empty until the first tick
    // What the last act told a screen reader, kept where it can be read again until the next act; the clock's
    // ticks leave it, since a screen reader may reach it only later. Empty when that act told nothing.
    QString notice;

    // What the act that made the snapshot asks for once, besides being shown:
    int beeps = 0;
    QString refusal; // the text of a box to show and wait on, or empty
    QString announcement; // what a screen reader is to be told now (the notice, anew), or empty
};

class Session
{
public:
    // The window as it starts: every row idle, the codes "0", an empty result area and today's date.
    explicit Session(QDate today);

    Snapshot chooseBoat(PlaceRow row, int boat);
    // Every row idle again; the codes, the warnings and the result area stay.
    Snapshot clearChoices();
    // The tip of the chosen pair over the blank picture, which covers any chart left on show.
    Snapshot showTip();
    // The area emptied, then the chart of the chosen pair, or the blank picture when nothing is chosen.
    Snapshot showChart();
    // The clock reads the time; the date follows it into a new day.
    Snapshot tick(QDate date, QTime time);

    // The last snapshot, without the effects of the act that made it.
    Snapshot current() const;

    const OrderEntry &entry() const { return m_entry; }

private:
    Snapshot snapshot() const;
    // The snapshot after an act of the user's, which tells a screen reader `announcement` (nothing when empty).
    Snapshot afterAct(const QString &announcement);
    // The pair the rows' codes read as, for the tip and for the chart alike.
    PairReading chosenPair() const;
    void describeMarkBox(PlaceRow row);
    // The result area's spoken texts anew, after a tip or a chart was asked for.
    void describeResult();
    // What the window shows after a tip or a chart was asked for: with the refusal where the pair reads as one
    // boat in both rows.
    Snapshot afterReading(PairReading::Outcome outcome, const QString &announcement);

    OrderEntry m_entry;
    std::array<MarkBoxView, 3> m_marks;
    ResultView m_result;
    QDate m_shownDate;
    QString m_date;
    QString m_clock;
    QString m_notice;
};

// The refusal of the same boat in both rows.
QString sameBoatRefusal();

} // namespace kazetori
