// The tips: each text against the lengths and runs of blanks written down for it, which catches a dropped or
// wrongly wide space, and the heading every text opens with.
#include "core/advice_table.h"

#include <QRegularExpression>
#include <QSet>
#include <QtTest>

using kazetori::OrderedPair;

namespace {

// "18 · 1 · 2 + 1sp · 1": ideographic spaces as plain counts, ASCII spaces with sp, parts of one run joined by +.
QString blankRuns(const QString &text)
{
    QStringList runs;
    static const QRegularExpression blanks(QStringLiteral("[\\x{3000} ]+"));
    static const QRegularExpression parts(QStringLiteral("\\x{3000}+| +"));
    for (const auto &run : blanks.globalMatch(text)) {
        QStringList pieces;
        for (const auto &part : parts.globalMatch(run.captured())) {
            const QString p = part.captured();
            pieces << (p[0] == QChar(0x3000) ? QString::number(p.size()) : QStringLiteral("%1sp").arg(p.size()));
        }
        runs << pieces.join(QStringLiteral(" + "));
    }
    return runs.join(QStringLiteral(" · "));
}

} // namespace

class TestAdviceTable : public QObject
{
    Q_OBJECT
private slots:
    void texts_data()
    {
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("second");
        QTest::addColumn<int>("length");
        QTest::addColumn<QString>("runs");
        QTest::addRow("1-2") << 1 << 2 << 60 << QString("18 · 1 · 5 · 1");
        QTest::addRow("1-3") << 1 << 3 << 58 << QString("18 · 1 · 2 + 1sp · 1");
        QTest::addRow("1-4") << 1 << 4 << 47 << QString("18 · 1 · 5");
        QTest::addRow("1-5") << 1 << 5 << 47 << QString("18 · 1 · 1");
        QTest::addRow("1-6") << 1 << 6 << 47 << QString("18 · 1 · 6");
        QTest::addRow("2-1") << 2 << 1 << 80 << QString("18 · 1 · 4 + 2sp + 2 + 2sp + 2 · 11");
        QTest::addRow("2-3") << 2 << 3 << 43 << QString("18 · 1");
        QTest::addRow("2-4") << 2 << 4 << 76 << QString("18 · 1 · 6 · 6 · 1");
        QTest::addRow("2-5") << 2 << 5 << 43 << QString("18 · 1 · 1");
        QTest::addRow("2-6") << 2 << 6 << 51 << QString("18 · 1 · 6");
        QTest::addRow("3-1") << 3 << 1 << 45 << QString("18 · 1");
        QTest::addRow("3-2") << 3 << 2 << 42 << QString("18 · 1");
        QTest::addRow("3-4") << 3 << 4 << 49 << QString("18 · 1 · 5");
        QTest::addRow("3-5") << 3 << 5 << 57 << QString("18 · 1 · 2 + 1sp + 1 · 1");
        QTest::addRow("3-6") << 3 << 6 << 44 << QString("18 · 1 · 1");
        QTest::addRow("4-1") << 4 << 1 << 42 << QString("18 · 1");
        QTest::addRow("4-2") << 4 << 2 << 58 << QString("18 · 1 · 4 + 1sp · 1");
        QTest::addRow("4-3") << 4 << 3 << 63 << QString("18 · 1 · 2sp · 1 · 5");
        QTest::addRow("4-5") << 4 << 5 << 44 << QString("18 · 1 · 1");
        QTest::addRow("4-6") << 4 << 6 << 47 << QString("18 · 1 · 6");
        QTest::addRow("5-1") << 5 << 1 << 43 << QString("18 · 1");
        QTest::addRow("5-2") << 5 << 2 << 42 << QString("18 · 1");
        QTest::addRow("5-3") << 5 << 3 << 47 << QString("18 · 1 · 5");
        QTest::addRow("5-4") << 5 << 4 << 45 << QString("18 · 1 · 1");
        QTest::addRow("5-6") << 5 << 6 << 80 << QString("18 · 1 · 4 + 2sp + 2 + 2sp + 2 · 11");
        QTest::addRow("6-1") << 6 << 1 << 60 << QString("18 · 1 · 5 · 1");
        QTest::addRow("6-2") << 6 << 2 << 42 << QString("18 · 1");
        QTest::addRow("6-3") << 6 << 3 << 47 << QString("18 · 1 · 5");
        QTest::addRow("6-4") << 6 << 4 << 79 << QString("18 · 1 · 1 + 1sp · 1 · 13 · 1");
        QTest::addRow("6-5") << 6 << 5 << 43 << QString("18 · 1 · 1");
    }

    void texts()
    {
        QFETCH(int, first);
        QFETCH(int, second);
        QFETCH(int, length);
        QFETCH(QString, runs);
        const QString text = QString::fromUtf8(kazetori::adviceText({first, second}));
        QCOMPARE(text.size(), length);
        QCOMPARE(blankRuns(text), runs);
        const QString heading
            = QStringLiteral("「%1－%2」の次レースの予想は").arg(QChar(0xFF10 + first)).arg(QChar(0xFF10 + second));
        QVERIFY(text.startsWith(heading + QString(18, QChar(0x3000)) + QStringLiteral("①　")));
        QVERIFY(!text.contains('\n'));
        QVERIFY(!text.contains('\r'));
    }

    void everyPairHasItsOwnText()
    {
        QSet<QString> seen;
        for (int index = 0; index < kazetori::orderedPairCount; ++index) {
            const OrderedPair pair = kazetori::pairAt(index);
            QCOMPARE(kazetori::pairIndex(pair), index);
            QVERIFY(pair.first != pair.second);
            seen.insert(QString::fromUtf8(kazetori::adviceText(pair)));
        }
        QCOMPARE(seen.size(), kazetori::orderedPairCount);
        QCOMPARE(kazetori::pairAt(0), (OrderedPair{1, 2}));
        QCOMPARE(kazetori::pairAt(5), (OrderedPair{2, 1}));
        QCOMPARE(kazetori::pairAt(29), (OrderedPair{6, 5}));
    }

    void textsThatShareTheirWords()
    {
        const auto body = [](int a, int b) { return QString::fromUtf8(kazetori::adviceText({a, b})).mid(14); };
        QCOMPARE(body(1, 6), body(4, 6));
        QCOMPARE(body(2, 1), body(5, 6));
        QVERIFY(body(1, 4).endsWith(QString(5, QChar(0x3000))));
        QVERIFY(body(5, 2).endsWith(QStringLiteral("！")));
        QCOMPARE(body(1, 4).trimmed(), body(5, 2).trimmed());
    }
};

QTEST_APPLESS_MAIN(TestAdviceTable)
#include "test_advice_table.moc"
