// The session without a window: what it says the window shows as it starts, after random acts against the
// model of session_model.h, what each act asks of the desktop (beeps, the refusal, what a screen reader is
// told) and what of that stays shown, and the date and clock as the ticks come.
#include "core/chart_table.h"
#include "core/chart_text.h"
#include "core/session.h"
#include "session_model.h"

#include <QtTest>
#include <algorithm>
#include <random>

using kazetori::PlaceRow;
using kazetori::Session;
using kazetori::Snapshot;

namespace {

const QDate today(2024, 6, 5);

Snapshot play(Session &session, const Act &act)
{
    switch (act.kind) {
    case Act::Choose:
        return session.chooseBoat(act.row == 0 ? PlaceRow::FirstPlace : PlaceRow::SecondPlace, act.boat);
    case Act::Clear:
        return session.clearChoices();
    case Act::Tip:
        return session.showTip();
    case Act::Chart:
        return session.showChart();
    case Act::Leave:
    case Act::Nothing:
        break;
    }
    return session.current();
}

Snapshot playAll(Session &session, const QList<Act> &acts)
{
    Snapshot shown = session.current();
    for (const Act &act : acts)
        shown = play(session, act);
    return shown;
}

// The pictures of the result area the snapshot shows, as the model numbers them.
QList<int> resultPictures(const Snapshot &shown)
{
    QList<int> pictures;
    if (shown.result.chart)
        pictures << picture::chart(shown.result.chart->first, shown.result.chart->second);
    if (shown.result.blankShown)
        pictures << picture::blank;
    return pictures;
}

int seenPicture(const Snapshot &shown, int row)
{
    const kazetori::MarkBoxView &box = shown.marks[std::size_t(row)];
    switch (box.seen) {
    case kazetori::MarkKind::IdleMark:
        return picture::idleMark(row);
    case kazetori::MarkKind::WarningMark:
        return picture::warningMark(row);
    case kazetori::MarkKind::BoatMark:
        return picture::boatMark(row, box.chosenBoat);
    case kazetori::MarkKind::AnyMark:
        return picture::anyMark;
    }
    return 0;
}

// Why the snapshot differs from the model, or nothing.
QString differences(const Snapshot &shown, const SessionModel &model)
{
    for (int row = 0; row < 3; ++row) {
        const kazetori::MarkBoxView &box = shown.marks[std::size_t(row)];
        if (seenPicture(shown, row) != model.seenPicture(row))
            return QStringLiteral("row %1 shows Image%2, not Image%3")
                .arg(row + 1)
                .arg(seenPicture(shown, row))
                .arg(model.seenPicture(row));
        // What is seen must be what is topmost among the visible pictures: idle, warning, any, then the boats.
        const int boatsShown = int(std::count(box.boatShown.begin(), box.boatShown.end(), true));
        const bool seenIsTopmost = box.seen == kazetori::MarkKind::IdleMark ? box.idleShown
            : box.seen == kazetori::MarkKind::WarningMark                   ? !box.idleShown && box.warningShown
                                                                            : !box.idleShown && !box.warningShown;
        if (boatsShown > 1 || !seenIsTopmost || box.anyShown)
            return QStringLiteral("row %1's pictures do not stack to what it shows").arg(row + 1);
    }
    if (shown.firstCode != model.text2 || shown.secondCode != model.text3)
        return QStringLiteral("codes %1 and %2, not %3 and %4")
            .arg(shown.firstCode, shown.secondCode, model.text2, model.text3);
    if (resultPictures(shown) != model.resultShown)
        return QStringLiteral("the result area shows other pictures than the model's");
    if (model.tipHeading.isEmpty() ? !shown.result.tip.isEmpty() : !shown.result.tip.startsWith(model.tipHeading))
        return QStringLiteral("the tip reads '%1', expected one starting '%2'").arg(shown.result.tip, model.tipHeading);
    return {};
}

} // namespace

class TestSession : public QObject
{
    Q_OBJECT
private slots:
    void start()
    {
        const Session session(today);
        const Snapshot shown = session.current();
        const QStringList names{"1着: 未選択", "2着: 未選択", "3着: 未選択"};
        for (std::size_t row = 0; row < 3; ++row) {
            const kazetori::MarkBoxView &box = shown.marks[row];
            QCOMPARE(box.seen, kazetori::MarkKind::IdleMark);
            QVERIFY(box.idleShown);
            // Shown from the start, under the idle mark.
            QVERIFY(box.warningShown);
            QVERIFY(!box.anyShown);
            QCOMPARE(std::count(box.boatShown.begin(), box.boatShown.end(), true), 0);
            QCOMPARE(box.name, names[int(row)]);
        }
        QCOMPARE(shown.firstCode, QStringLiteral("0"));
        QCOMPARE(shown.secondCode, QStringLiteral("0"));
        QCOMPARE(shown.result, kazetori::ResultView{});
        QCOMPARE(shown.date, QStringLiteral("令和6年6月5日(水)"));
        QCOMPARE(shown.clock, QString());
    }

    void randomActsFollowTheModel_data()
    {
        QTest::addColumn<quint32>("seed");
        QTest::addRow("seed 20261213") << quint32(20261213);
        QTest::addRow("seed 11") << quint32(11);
    }

    void randomActsFollowTheModel()
    {
        QFETCH(quint32, seed);
        const QList<Act> acts = sessionActs();
        std::mt19937 random(seed);
        Session session(today);
        SessionModel model;
        int beeps = 0;
        int refusals = 0;
        QList<Act> done;
        for (int i = 0; i < 5000; ++i) {
            const Act &act = acts[int(random() % acts.size())];
            done << act;
            const Snapshot shown = play(session, act);
            model.act(act);
            beeps += shown.beeps;
            refusals += !shown.refusal.isEmpty();
            QString broken = differences(shown, model);
            if (broken.isEmpty() && beeps != model.beeps)
                broken = QStringLiteral("%1 beeps, expected %2").arg(beeps).arg(model.beeps);
            if (broken.isEmpty() && refusals != model.notices)
                broken = QStringLiteral("%1 refusals, expected %2").arg(refusals).arg(model.notices);
            if (!broken.isEmpty())
                QFAIL(qPrintable(QStringLiteral("%1 after act %2; seed %3; acts: %4")
                                     .arg(broken)
                                     .arg(i + 1)
                                     .arg(seed)
                                     .arg(actNames(done.mid(qMax(0, done.size() - 20))))));
        }
    }

    // Each act's effects: the beeps of a conflict, the refusal of the same boat twice after the area is
    // emptied, and what a screen reader is told.
    void effects_data()
    {
        const QString chart35 = kazetori::chartText(kazetori::chartEntry({3, 5}));
        const QString tip35 = QStringLiteral("「３－５」の次レースの予想は ① １枠が絡む確率大。 ② ６枠の頭はナシ。");
        QTest::addColumn<QList<Act>>("acts");
        QTest::addColumn<int>("beeps");
        QTest::addColumn<bool>("refused");
        QTest::addColumn<QString>("announced");
        const QList<Act> pair35{Act::first(3), Act::second(5)};
        QTest::addRow("a choice is announced, without a beep")
            << QList<Act>{Act::first(3)} << 0 << false << "1着: 3号艇";
        QTest::addRow("a conflict beeps once and is announced")
            << QList<Act>{Act::first(4), Act::second(4)} << 1 << false << "2着: 入力の重複";
        QTest::addRow("choosing again after a conflict announces the boat")
            << QList<Act>{Act::first(4), Act::second(4), Act::second(5)} << 0 << false << "2着: 5号艇";
        QTest::addRow("a chart is announced") << pair35 + QList<Act>{Act::chart()} << 0 << false << chart35;
        QTest::addRow("a tip is announced") << pair35 + QList<Act>{Act::tip()} << 0 << false << tip35;
        QTest::addRow("the tip over a chart is announced, not the chart")
            << pair35 + QList<Act>{Act::chart(), Act::tip()} << 0 << false << tip35;
        QTest::addRow("the blank picture alone says nothing") << QList<Act>{Act::chart()} << 0 << false << "";
        QTest::addRow("the same boat twice is refused for a chart")
            << QList<Act>{Act::first(4), Act::second(4), Act::chart()} << 0 << true << "";
        QTest::addRow("and for a tip") << QList<Act>{Act::first(4), Act::second(4), Act::tip()} << 0 << true << "";
        QTest::addRow("only one row chosen: silence") << QList<Act>{Act::first(4), Act::chart()} << 0 << false << "";
    }

    void effects()
    {
        QFETCH(QList<Act>, acts);
        QFETCH(int, beeps);
        QFETCH(bool, refused);
        QFETCH(QString, announced);
        Session session(today);
        const Snapshot shown = playAll(session, acts);
        QCOMPARE(shown.beeps, beeps);
        QCOMPARE(shown.refusal.isEmpty(), !refused);
        if (refused) {
            QCOMPARE(shown.refusal, QStringLiteral("入力した数字が不正です。入力し直して下さい。"));
            // A refused chart leaves the area empty, a refused tip leaves it as it was: empty here either way.
            QCOMPARE(shown.result, kazetori::ResultView{});
        }
        QCOMPARE(shown.announcement, announced);
        // Effects belong to the act: the session's own state carries none.
        const Snapshot after = session.current();
        QCOMPARE(after.beeps, 0);
        QVERIFY(after.refusal.isEmpty() && after.announcement.isEmpty());
        // What was told stays shown, for a screen reader to read again.
        QCOMPARE(after.notice, announced);
    }

    // The clock's ticks tell nothing and leave the last act's notice, which a screen reader may reach only later;
    // the next act's replaces it, an act that tells nothing with nothing.
    void aNoticeLastsUntilTheNextAct()
    {
        Session session(today);
        session.chooseBoat(PlaceRow::FirstPlace, 3);
        Snapshot shown = session.tick(today, QTime(9, 5, 8));
        QCOMPARE(shown.notice, QStringLiteral("1着: 3号艇"));
        QVERIFY(shown.announcement.isEmpty());
        shown = session.chooseBoat(PlaceRow::SecondPlace, 5);
        QCOMPARE(shown.notice, QStringLiteral("2着: 5号艇"));
        QCOMPARE(shown.announcement, shown.notice);
        shown = session.clearChoices();
        QCOMPARE(shown.notice, QString());
        QVERIFY(shown.announcement.isEmpty());
    }

    // The tip and the chart each read once: the tip's text from the tip alone, the chart's only while it is seen.
    void resultReadOnce()
    {
        Session session(today);
        session.chooseBoat(PlaceRow::FirstPlace, 3);
        session.chooseBoat(PlaceRow::SecondPlace, 5);
        Snapshot shown = session.showChart();
        QCOMPARE(shown.result.chartSpoken, kazetori::chartText(kazetori::chartEntry({3, 5})));
        QVERIFY(shown.result.tipSpoken.isEmpty());
        shown = session.showTip();
        QVERIFY(shown.result.chart.has_value());
        QVERIFY(shown.result.chartSpoken.isEmpty());
        QVERIFY(shown.result.tipSpoken.startsWith(QStringLiteral("「３－５」")));
        QVERIFY(!shown.result.tipSpoken.contains(QChar(0x3000)));
    }

    void clockAndDate_data() { addMidnightRows(); }

    // Left open overnight, the date follows the clock into the new day, also across a change of era.
    void clockAndDate()
    {
        QFETCH(QDate, start);
        QFETCH(QString, startText);
        QFETCH(QString, nextDayText);
        Session session(start);
        Snapshot shown = session.tick(start, QTime(23, 59, 59));
        QCOMPARE(shown.clock, QStringLiteral("23:59:59"));
        QCOMPARE(shown.date, startText);
        shown = session.tick(start.addDays(1), QTime(0, 0, 0));
        QCOMPARE(shown.clock, QStringLiteral("0:00:00"));
        QCOMPARE(shown.date, nextDayText);
    }

    void aBoatOutOfRangeIsRefusedByTheModel()
    {
        Session session(today);
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, session.chooseBoat(PlaceRow::FirstPlace, 7));
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, session.chooseBoat(PlaceRow::ThirdPlace, 1));
        // Nothing changed.
        QCOMPARE(session.current().firstCode, QStringLiteral("0"));
        QCOMPARE(session.current().marks[0].seen, kazetori::MarkKind::IdleMark);
    }
};

QTEST_APPLESS_MAIN(TestSession)
#include "test_session.moc"
