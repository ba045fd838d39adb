// An account of a session's rules kept apart from the program's own: each act is named as the control the user
// works (the boat buttons Command1 to Command6 and Command9 to Command14, Command7, Command21 and the menu
// item end, Command22, Command24; anything else does nothing), and the model says what the window must show
// after it. The random-session tests hold the session and the window to it after every act.
#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QtTest>
#include <array>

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

    // The picture Image26 to Image55 that holds the chart of a pair.
    static int chartPicture(int first, int second) { return 26 + 5 * (first - 1) + (second - 1) - (second > first); }

    // The picture the eye sees in a mark box (row 0 to 2): Image1 to Image25.
    int seenPicture(int row) const
    {
        static constexpr int firstBoat[] = {1, 8, 15};
        static constexpr int idle[] = {7, 14, 21};
        static constexpr int warned[] = {25, 22, 23};
        const int chosen = row < 2 ? choice[std::size_t(row)] : 0;
        const bool warns = row < 2 ? warning[std::size_t(row)] : true;
        return chosen == 0 ? idle[row] : warns ? warned[row] : firstBoat[row] + chosen - 1;
    }

    void act(const QString &name)
    {
        if (name == QLatin1String("Command21") || name == QLatin1String("menu:end")) {
            ++questions;
            ++beeps; // answered No
            return;
        }
        if (name == QLatin1String("Command7")) {
            choice = {0, 0};
            return;
        }
        if (name == QLatin1String("Command22") || name == QLatin1String("Command24")) {
            const int first = text2.toInt();
            const int second = text3.toInt() == 0 ? 0 : text3.toInt() - 8;
            const bool same = first != 0 && first == second;
            const bool nothing = first == 0 && second == 0;
            const bool pair = first != 0 && second != 0 && !same;
            notices += same;
            if (name == QLatin1String("Command24")) {
                tipHeading.clear();
                resultShown.clear();
                if (nothing)
                    resultShown = {56};
                else if (pair)
                    resultShown = {chartPicture(first, second)};
            } else if (nothing || pair) {
                if (!resultShown.contains(56))
                    resultShown << 56;
                if (pair)
                    tipHeading = QStringLiteral("「%1－%2」").arg(QChar(0xFF10 + first)).arg(QChar(0xFF10 + second));
            }
            return;
        }
        if (!name.startsWith(QLatin1String("Command")))
            return;
        const int number = name.mid(7).toInt();
        if (number < 1 || number > 14 || number == 7 || number == 8)
            return;
        const std::size_t row = number <= 6 ? 0 : 1;
        const int boat = row == 0 ? number : number - 8;
        choice[row] = boat;
        const bool conflict = choice[1 - row] == boat;
        warning[row] = conflict;
        beeps += conflict;
        (row == 0 ? text2 : text3) = QString::number(row == 0 ? boat : boat + 8);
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
