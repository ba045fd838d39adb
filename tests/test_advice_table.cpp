// The tips: each of the thirty read as the user reads it, with its runs of blanks collapsed, so a word or a
// digit changed anywhere shows; the heading and the blanks that put the first item on a line of its own; and
// the texts that share their words.
#include "core/advice_table.h"
#include "core/chart_text.h"

#include <QSet>
#include <QtTest>

using kazetori::OrderedPair;

// Only core functions are called here, so the test runs without a QApplication (see
// QTEST_APPLESS_MAIN).
class TestAdviceTable : public QObject
{
    Q_OBJECT
private slots:
    // There are thirty rows, one for each ordered pair of distinct boats from 1 to 6 (6 × 5). Each
    // expected string is what tipText makes of the stored text.
    void texts_data()
    {
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("second");
        QTest::addColumn<QString>("read");
        QTest::addRow("1-2") << 1 << 2
                             << QStringLiteral(
                                    "「１－２」の次レースの予想は ① ５枠は、ハネる！ ② １枠は１着には来ない！");
        QTest::addRow("1-3") << 1 << 3
                             << QStringLiteral(
                                    "「１－３」の次レースの予想は ① ４枠は、はずせない。 ② ６枠は、まずナシ！");
        QTest::addRow("1-4") << 1 << 4 << QStringLiteral("「１－４」の次レースの予想は ① ５枠は、ハネる！");
        QTest::addRow("1-5") << 1 << 5 << QStringLiteral("「１－５」の次レースの予想は ① １枠、５枠が絡んでくる。");
        QTest::addRow("1-6") << 1 << 6 << QStringLiteral("「１－６」の次レースの予想は ① なんでもアリ！");
        QTest::addRow("2-1") << 2 << 1
                             << QStringLiteral(
                                    "「２－１」の次レースの予想は ① 「偶数－奇数」 「奇数－偶数」 の組み合わせが来る");
        QTest::addRow("2-3") << 2 << 3 << QStringLiteral("「２－３」の次レースの予想は ① ６枠は、まずナシ！");
        QTest::addRow("2-4")
            << 2 << 4
            << QStringLiteral(
                   "「２－４」の次レースの予想は ① 「偶数－偶数」の確率は ほとんどナシ！ 来たら、後はもうナシ！");
        QTest::addRow("2-5") << 2 << 5 << QStringLiteral("「２－５」の次レースの予想は ① ６枠は、ハネる。");
        QTest::addRow("2-6") << 2 << 6 << QStringLiteral("「２－６」の次レースの予想は ① １枠が頭に来る確率大！");
        QTest::addRow("3-1") << 3 << 1 << QStringLiteral("「３－１」の次レースの予想は ① 「偶数－偶数」はナシ！");
        QTest::addRow("3-2") << 3 << 2 << QStringLiteral("「３－２」の次レースの予想は ① ４枠は、ハネる！");
        QTest::addRow("3-4") << 3 << 4 << QStringLiteral("「３－４」の次レースの予想は ① ６枠は、頭に来ない。");
        QTest::addRow("3-5") << 3 << 5
                             << QStringLiteral("「３－５」の次レースの予想は ① １枠が絡む確率大。 ② ６枠の頭はナシ。");
        QTest::addRow("3-6") << 3 << 6 << QStringLiteral("「３－６」の次レースの予想は ① ４枠、６枠は無視。");
        QTest::addRow("4-1") << 4 << 1 << QStringLiteral("「４－１」の次レースの予想は ① ３枠は、ハネる！");
        QTest::addRow("4-2") << 4 << 2
                             << QStringLiteral("「４－２」の次レースの予想は ① ６枠の頭はナシ。 ② １枠は、まずナシ！");
        QTest::addRow("4-3") << 4 << 3
                             << QStringLiteral(
                                    "「４－３」の次レースの予想は ① ４枠が来るとしたら２着。 ② ６枠の頭はナシ！");
        QTest::addRow("4-5") << 4 << 5 << QStringLiteral("「４－５」の次レースの予想は ① ３枠が絡んでくる。");
        QTest::addRow("4-6") << 4 << 6 << QStringLiteral("「４－６」の次レースの予想は ① なんでもアリ！");
        QTest::addRow("5-1") << 5 << 1 << QStringLiteral("「５－１」の次レースの予想は ① １枠が絡んで来る！");
        QTest::addRow("5-2") << 5 << 2 << QStringLiteral("「５－２」の次レースの予想は ① ５枠は、ハネる！");
        QTest::addRow("5-3") << 5 << 3 << QStringLiteral("「５－３」の次レースの予想は ① １枠は、ハネる！");
        QTest::addRow("5-4") << 5 << 4 << QStringLiteral("「５－４」の次レースの予想は ① ５枠が絡む可能性大！");
        QTest::addRow("5-6") << 5 << 6
                             << QStringLiteral(
                                    "「５－６」の次レースの予想は ① 「偶数－奇数」 「奇数－偶数」 の組み合わせが来る");
        QTest::addRow("6-1") << 6 << 1
                             << QStringLiteral(
                                    "「６－１」の次レースの予想は ① ４枠は、ハネる！ ② ６枠は１着には来ない！");
        QTest::addRow("6-2") << 6 << 2 << QStringLiteral("「６－２」の次レースの予想は ① ６枠は、ハネる！");
        QTest::addRow("6-3") << 6 << 3 << QStringLiteral("「６－３」の次レースの予想は ① ６枠は、ハネる！");
        QTest::addRow("6-4")
            << 6 << 4
            << QStringLiteral(
                   "「６－４」の次レースの予想は ① 「偶数－偶数」はナシ。 ② 「奇数－偶数」 で来る確率７０％！");
        QTest::addRow("6-5") << 6 << 5 << QStringLiteral("「６－５」の次レースの予想は ① ６枠は、ハネる！");
    }

    void texts()
    {
        QFETCH(int, first);
        QFETCH(int, second);
        QFETCH(QString, read);
        // The table holds UTF-8 bytes, which are decoded before comparing.
        const QString text = QString::fromUtf8(kazetori::adviceText({first, second}));
        // tipText must turn the stored padding into the single spaces of the expected reading.
        QCOMPARE(kazetori::tipText(text), read);
        // The heading fills its lines with ideographic spaces, so the first item starts a line of its own.
        const QString heading
            = QStringLiteral("「%1－%2」の次レースの予想は").arg(QChar(0xFF10 + first)).arg(QChar(0xFF10 + second));
        // The heading is followed by exactly eighteen ideographic spaces, then ① and one
        // ideographic space.
        QVERIFY(text.startsWith(heading + QString(18, QChar(0x3000)) + QStringLiteral("①　")));
        // All layout in the stored text comes from blanks, never from line breaks.
        QVERIFY(!text.contains('\n'));
        QVERIFY(!text.contains('\r'));
    }

    void everyPairHasItsOwnText()
    {
        QSet<QString> seen;
        for (int index = 0; index < kazetori::orderedPairCount; ++index) {
            const OrderedPair pair = kazetori::pairAt(index);
            // pairIndex must undo pairAt for every index.
            QCOMPARE(kazetori::pairIndex(pair), index);
            QVERIFY(pair.first != pair.second);
            seen.insert(QString::fromUtf8(kazetori::adviceText(pair)));
        }
        // Thirty distinct texts means no two pairs share a stored text, even when their bodies
        // match.
        QCOMPARE(seen.size(), kazetori::orderedPairCount);
        QCOMPARE(kazetori::pairAt(0), (OrderedPair{1, 2}));
        // Pairs run by first boat, then second boat, skipping equal boats. Boat 1 has five
        // partners at indices 0 to 4, so index 5 is 2-1 and index 29 is 6-5.
        QCOMPARE(kazetori::pairAt(5), (OrderedPair{2, 1}));
        QCOMPARE(kazetori::pairAt(29), (OrderedPair{6, 5}));
    }

    void textsThatShareTheirWords()
    {
        // The heading is 14 characters: the five of 「３－５」 plus the nine of の次レースの予想は. mid(14)
        // therefore keeps everything after it, padding included.
        const auto body = [](int a, int b) { return QString::fromUtf8(kazetori::adviceText({a, b})).mid(14); };
        // These bodies match word for word, as the 1-6/4-6 and 2-1/5-6 rows show.
        QCOMPARE(body(1, 6), body(4, 6));
        QCOMPARE(body(2, 1), body(5, 6));
        QVERIFY(body(1, 4).endsWith(QString(5, QChar(0x3000))));
        QVERIFY(body(5, 2).endsWith(QStringLiteral("！")));
        // trimmed() treats U+3000 as whitespace, so 1-4 and 5-2 differ only in 1-4's five trailing
        // ideographic spaces.
        QCOMPARE(body(1, 4).trimmed(), body(5, 2).trimmed());
    }
};

QTEST_APPLESS_MAIN(TestAdviceTable)
#include "test_advice_table.moc"
