#include "core/session.h"

#include "core/advice_table.h"
#include "core/chart_table.h"
#include "core/chart_text.h"
#include "core/era_date.h"
#include "core/pair_reading.h"

namespace kazetori {

QString sameBoatRefusal()
{
    return QStringLiteral("入力した数字が不正です。入力し直して下さい。");
}

Session::Session(QDate today) : m_shownDate(today), m_date(eraDateText(today))
{
    for (PlaceRow row : allPlaceRows)
        describeMarkBox(row);
}

void Session::describeMarkBox(PlaceRow row)
{
    MarkBoxView &view = m_marks[static_cast<std::size_t>(row)];
    for (int boat = 1; boat <= boatCount; ++boat)
        view.boatShown[static_cast<std::size_t>(boat - 1)] = m_entry.isShown(row, MarkKind::BoatMark, boat);
    view.idleShown = m_entry.isShown(row, MarkKind::IdleMark);
    view.warningShown = m_entry.isShown(row, MarkKind::WarningMark);
    view.anyShown = m_entry.isShown(row, MarkKind::AnyMark);
    view.seen = m_entry.seenKind(row);
    view.chosenBoat = m_entry.choice(row).boat;

    QString seen;
    switch (view.seen) {
    case MarkKind::BoatMark:
        seen = boatName(view.chosenBoat);
        break;
    case MarkKind::WarningMark:
        seen = QStringLiteral("入力の重複");
        break;
    case MarkKind::AnyMark:
        seen = QStringLiteral("全艇");
        break;
    case MarkKind::IdleMark:
        seen = QStringLiteral("未選択");
        break;
    }
    view.name = placeName(row) + QStringLiteral(": ") + seen;
}

Snapshot Session::snapshot() const
{
    Snapshot shown;
    shown.marks = m_marks;
    shown.firstCode = QString::fromStdString(m_entry.code(PlaceRow::FirstPlace));
    shown.secondCode = QString::fromStdString(m_entry.code(PlaceRow::SecondPlace));
    shown.result = m_result;
    shown.date = m_date;
    shown.clock = m_clock;
    shown.notice = m_notice;
    return shown;
}

Snapshot Session::current() const
{
    return snapshot();
}

Snapshot Session::afterAct(const QString &announcement)
{
    m_notice = announcement;
    Snapshot shown = snapshot();
    shown.announcement = announcement;
    return shown;
}

void Session::describeResult()
{
    // Each text once: the tip when there is one, else the chart when the blank picture does not cover it.
    m_result.tipSpoken = tipText(m_result.tip);
    m_result.chartSpoken.clear();
    if (m_result.tip.isEmpty() && !m_result.blankShown && m_result.chart)
        m_result.chartSpoken = keptChartText(*m_result.chart);
}

Snapshot Session::afterReading(PairReading::Outcome outcome, const QString &announcement)
{
    Snapshot shown = afterAct(announcement);
    if (outcome == PairReading::SameBoat)
        shown.refusal = sameBoatRefusal();
    return shown;
}

PairReading Session::chosenPair() const
{
    return readPair(m_entry.code(PlaceRow::FirstPlace), m_entry.code(PlaceRow::SecondPlace));
}

Snapshot Session::chooseBoat(PlaceRow row, int boat)
{
    const int conflicts = m_entry.chooseBoat(row, boat);
    describeMarkBox(row);
    // The box that shows the choice does not have the focus, so nothing would read it: 「1着: 3号艇」, or
    // 「2着: 入力の重複」 for a conflict, which the beep alone leaves a blind user to guess.
    Snapshot shown = afterAct(m_marks[static_cast<std::size_t>(row)].name);
    shown.beeps = conflicts;
    return shown;
}

Snapshot Session::clearChoices()
{
    m_entry.clear();
    for (PlaceRow r : allPlaceRows)
        describeMarkBox(r);
    return afterAct({});
}

Snapshot Session::showTip()
{
    const PairReading reading = chosenPair();
    switch (reading.outcome) {
    case PairReading::NothingChosen:
        m_result.blankShown = true;
        break;
    case PairReading::ValidPair:
        // The blank picture covers any chart left on show; the tip is drawn above both.
        m_result.blankShown = true;
        m_result.tip = QString::fromUtf8(adviceText(reading.pair));
        break;
    case PairReading::SameBoat:
    case PairReading::NoMatch:
        break;
    }
    describeResult();
    // A pair that reads as none leaves the area as it was, with nothing new to tell.
    QString told;
    if (reading.outcome == PairReading::NothingChosen || reading.outcome == PairReading::ValidPair)
        told = m_result.tipSpoken.isEmpty() ? m_result.chartSpoken : m_result.tipSpoken;
    return afterReading(reading.outcome, told);
}

Snapshot Session::showChart()
{
    // The area is emptied first, so a refusal below leaves it empty.
    m_result = {};
    const PairReading reading = chosenPair();
    switch (reading.outcome) {
    case PairReading::NothingChosen:
        m_result.blankShown = true;
        break;
    case PairReading::ValidPair:
        m_result.chart = reading.pair;
        break;
    case PairReading::SameBoat:
    case PairReading::NoMatch:
        break;
    }
    describeResult();
    return afterReading(reading.outcome, m_result.chartSpoken);
}

Snapshot Session::tick(QDate date, QTime time)
{
    m_clock = clockText(time);
    // A window left open overnight would otherwise show today's time beside yesterday's date.
    if (date != m_shownDate) {
        m_shownDate = date;
        m_date = eraDateText(date);
    }
    return snapshot();
}

} // namespace kazetori
