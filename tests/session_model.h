// The tests' own account of a session, kept apart from the program's: the user's acts named for what they do,
// the window's pictures and buttons by the numbers the program gives them (the one place the tests write them),
// and a model that says what the window must show after each act. The session and random-session tests hold the
// session and the window to it after every act.
#pragma once

#include <QDate>
#include <QList>
#include <QMetaType>
#include <QString>
#include <QStringList>
#include <QtTest>
#include <array>

// What the user does: marks a boat in the first or second column, presses Clear, asks for the tip or the
// chart, or asks to leave (and answers No); Nothing for a control that does nothing.
struct Act
{
    enum Kind { Nothing, Choose, Clear, Tip, Chart, Leave };
    Kind kind = Nothing;
    int row = 0; // Choose: 0 for first place, 1 for second
    int boat = 0; // Choose: 1 to 6

    static Act first(int boat) { return {Choose, 0, boat}; }
    static Act second(int boat) { return {Choose, 1, boat}; }
    static Act clear() { return {Clear}; }
    static Act tip() { return {Tip}; }
    static Act chart() { return {Chart}; }
    static Act leave() { return {Leave}; }
    static Act nothing() { return {}; }

    bool operator==(const Act &) const = default;
};
Q_DECLARE_METATYPE(Act)

// How a failure message names the act: 「1着 3」, 「2着 5」, Clear, tip, chart, leave, nothing.
inline QString actName(const Act &act)
{
    switch (act.kind) {
    case Act::Choose:
        return QStringLiteral("%1着 %2").arg(act.row + 1).arg(act.boat);
    case Act::Clear:
        return QStringLiteral("Clear");
    case Act::Tip:
        return QStringLiteral("tip");
    case Act::Chart:
        return QStringLiteral("chart");
    case Act::Leave:
        return QStringLiteral("leave");
    case Act::Nothing:
        break;
    }
    return QStringLiteral("nothing");
}

inline QString actNames(const QList<Act> &acts)
{
    QStringList names;
    for (const Act &act : acts)
        names << actName(act);
    return names.join(QStringLiteral(", "));
}

// Every act that changes the session: the twelve boat buttons of the first two columns, Clear, the tip and the
// chart.
inline QList<Act> sessionActs()
{
    QList<Act> acts;
    for (int row = 0; row < 2; ++row) {
        for (int boat = 1; boat <= 6; ++boat)
            acts << Act{Act::Choose, row, boat};
    }
    return acts << Act::clear() << Act::tip() << Act::chart();
}

// The button of the window that does the act: Command1 to Command6 and Command9 to Command14 for the boats,
// Command7 (Clear), Command22 (the tip), Command24 (the chart) and Command21 (leaving); empty for Nothing.
inline QString buttonFor(const Act &act)
{
    switch (act.kind) {
    case Act::Choose:
        return QStringLiteral("Command%1").arg(act.row == 0 ? act.boat : act.boat + 8);
    case Act::Clear:
        return QStringLiteral("Command7");
    case Act::Tip:
        return QStringLiteral("Command22");
    case Act::Chart:
        return QStringLiteral("Command24");
    case Act::Leave:
        return QStringLiteral("Command21");
    case Act::Nothing:
        break;
    }
    return {};
}

// The window's pictures by number: Image1 to Image25 in the mark boxes of rows 0 to 2, Image26 to Image55 the
// charts of the thirty pairs in pair order, Image56 the blank picture over them.
namespace picture {

inline int boatMark(int row, int boat)
{
    static constexpr std::array<int, 3> firstBoat{1, 8, 15};
    return firstBoat[std::size_t(row)] + boat - 1;
}
inline int idleMark(int row)
{
    static constexpr std::array<int, 3> idle{7, 14, 21};
    return idle[std::size_t(row)];
}
inline int warningMark(int row)
{
    static constexpr std::array<int, 3> warning{25, 22, 23};
    return warning[std::size_t(row)];
}
inline constexpr int anyMark = 24;
inline int chart(int first, int second)
{
    return 26 + 5 * (first - 1) + (second - 1) - (second > first);
}
inline constexpr int blank = 56;
inline QString name(int number)
{
    return QStringLiteral("Image%1").arg(number);
}

} // namespace picture

struct SessionModel
{
    std::array<int, 2> choice{0, 0}; // 0: nothing chosen
    std::array<bool, 2> warning{true, true};
    QString text2 = QStringLiteral("0");
    QString text3 = QStringLiteral("0");
    int beeps = 0;
    int notices = 0;
    int questions = 0; // exit questions, each answered No
    QList<int> resultShown; // the visible pictures of the result area, in number order
    QString tipHeading; // what Label4 starts with; empty when it is empty

    // The picture the eye sees in a mark box (row 0 to 2).
    int seenPicture(int row) const
    {
        const int chosen = row < 2 ? choice[std::size_t(row)] : 0;
        const bool warns = row < 2 ? warning[std::size_t(row)] : true;
        return chosen == 0 ? picture::idleMark(row)
            : warns        ? picture::warningMark(row)
                           : picture::boatMark(row, chosen);
    }

    void act(const Act &act)
    {
        switch (act.kind) {
        case Act::Nothing:
            return;
        case Act::Leave:
            ++questions;
            ++beeps; // answered No
            return;
        case Act::Clear:
            choice = {0, 0};
            return;
        case Act::Choose: {
            const std::size_t row = std::size_t(act.row);
            choice[row] = act.boat;
            const bool conflict = choice[1 - row] == act.boat;
            warning[row] = conflict;
            beeps += conflict;
            (row == 0 ? text2 : text3) = QString::number(row == 0 ? act.boat : act.boat + 8);
            return;
        }
        case Act::Tip:
        case Act::Chart:
            break;
        }
        const int first = text2.toInt();
        const int second = text3.toInt() == 0 ? 0 : text3.toInt() - 8;
        const bool same = first != 0 && first == second;
        const bool nothing = first == 0 && second == 0;
        const bool pair = first != 0 && second != 0 && !same;
        notices += same;
        if (act.kind == Act::Chart) {
            tipHeading.clear();
            resultShown.clear();
            if (nothing)
                resultShown = {picture::blank};
            else if (pair)
                resultShown = {picture::chart(first, second)};
        } else if (nothing || pair) {
            if (!resultShown.contains(picture::blank))
                resultShown << picture::blank;
            if (pair)
                tipHeading = QStringLiteral("「%1－%2」").arg(QChar(0xFF10 + first)).arg(QChar(0xFF10 + second));
        }
    }
};

// The midnights a session left open overnight passes: the day it starts on, how that day reads, and how the next
// one does, also across a change of era.
inline void addMidnightRows()
{
    QTest::addColumn<QDate>("start");
    QTest::addColumn<QString>("startText");
    QTest::addColumn<QString>("nextDayText");
    QTest::addRow("a new day") << QDate(2024, 6, 5) << "令和6年6月5日(水)"
                               << "令和6年6月6日(木)";
    QTest::addRow("a new era") << QDate(2019, 4, 30) << "平成31年4月30日(火)"
                               << "令和1年5月1日(水)";
}
