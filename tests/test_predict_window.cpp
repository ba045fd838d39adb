// The two prediction buttons in the real window: what each outcome of the pair reading does to the result
// area, the refusal box, and how the tip and the charts cover one another.
#include "core/advice_table.h"
#include "window_test.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QtTest>
#include <array>
#include <memory>

using kazetori::MainWindow;

namespace {
const QString refusal = QStringLiteral("入力した数字が不正です。入力し直して下さい。");

QString tipOf(int first, int second)
{
    return QString::fromUtf8(kazetori::adviceText({first, second}));
}
} // namespace

class TestPredictWindow : public WindowTest
{
    Q_OBJECT
private slots:
    // Every test reads the result area: the tip and the pictures under it.
    void init()
    {
        WindowTest::init();
        if (QTest::currentTestFailed())
            return;
        FIND_CONTROL(tip, QLabel, m_window.get(), "Label4");
        m_tip = tip;
        for (int n = 26; n <= 56; ++n) {
            FIND_CONTROL(picture, QWidget, m_window.get(), QStringLiteral("Image%1").arg(n));
            m_results[n - 26] = picture;
        }
    }

    // 勝負レースの確認: the tip of the pair over the blank picture, for each outcome of the pair reading.
    void askingForATip_data()
    {
        QTest::addColumn<QStringList>("clicks");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("blankShown");
        QTest::addColumn<int>("notices");

        QTest::addRow("nothing chosen shows the blank") << QStringList{"Command22"} << "" << true << 0;
        QTest::addRow("a pair shows its tip over the blank")
            << QStringList{"Command3", "Command13", "Command22"} << tipOf(3, 5) << true << 0;
        QTest::addRow("only a first-place boat: nothing") << QStringList{"Command3", "Command22"} << "" << false << 0;
        QTest::addRow("only a second-place boat: nothing") << QStringList{"Command11", "Command22"} << "" << false << 0;
        QTest::addRow("the same boat twice is refused once and changes nothing")
            << QStringList{"Command4", "Command12", "Command22"} << "" << false << 1;
        QTest::addRow("a refused tip leaves the last one")
            << QStringList{"Command1", "Command10", "Command22", "Command2", "Command22"} << tipOf(1, 2) << true << 1;
        QTest::addRow("one tip replaces another whole")
            << QStringList{"Command1", "Command10", "Command22", "Command2", "Command9", "Command22"} << tipOf(2, 1)
            << true << 0;
        QTest::addRow("two presses set the same tip")
            << QStringList{"Command6", "Command13", "Command22", "Command22"} << tipOf(6, 5) << true << 0;
        QTest::addRow("Clear keeps the pair for the next reading")
            << QStringList{"Command4", "Command14", "Command7", "Command22"} << tipOf(4, 6) << true << 0;
        QTest::addRow("pair 1-4 shows its own tip")
            << QStringList{"Command1", "Command12", "Command22"} << tipOf(1, 4) << true << 0;
        QTest::addRow("a warned row still gives its pair")
            << QStringList{"Command2", "Command10", "Command5", "Command22"} << tipOf(5, 2) << true << 0;
    }

    void askingForATip()
    {
        QFETCH(QStringList, clicks);
        QFETCH(QString, caption);
        QFETCH(bool, blankShown);
        QFETCH(int, notices);
        CLICK_BUTTONS(clicks);
        QCOMPARE(m_tip->text(), caption);
        QCOMPARE(visible(56), blankShown);
        QCOMPARE(m_platform->boxes.size(), notices);
        for (const auto &box : m_platform->boxes) {
            QCOMPARE(box.kind, QStringLiteral("notice"));
            QCOMPARE(box.text, refusal);
        }
        // The tip never shows a chart.
        QVERIFY(visibleCharts().isEmpty());
    }

    // ３着目を予想する: the area emptied, then the chart of the pair, the blank picture or nothing.
    void askingForAChart_data()
    {
        QTest::addColumn<QStringList>("clicks");
        QTest::addColumn<QList<int>>("shown"); // the visible pictures of the result area
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("notices");

        QTest::addRow("nothing chosen shows the blank picture")
            << QStringList{"Command24"} << QList<int>{56} << "" << 0;
        QTest::addRow("pair 1-2 shows Image26")
            << QStringList{"Command1", "Command10", "Command24"} << QList<int>{26} << "" << 0;
        QTest::addRow("pair 6-5 shows Image55")
            << QStringList{"Command6", "Command13", "Command24"} << QList<int>{55} << "" << 0;
        QTest::addRow("pair 2-1 shows Image31, not Image26")
            << QStringList{"Command2", "Command9", "Command24"} << QList<int>{31} << "" << 0;
        QTest::addRow("pair 3-5 shows Image39")
            << QStringList{"Command3", "Command13", "Command24"} << QList<int>{39} << "" << 0;
        QTest::addRow("only a first-place boat empties the area")
            << QStringList{"Command24", "Command3", "Command24"} << QList<int>{} << "" << 0;
        QTest::addRow("only a second-place boat empties the area")
            << QStringList{"Command11", "Command24"} << QList<int>{} << "" << 0;
        QTest::addRow("the same boat twice empties the area and is refused once")
            << QStringList{"Command3", "Command12", "Command24", "Command4", "Command24"} << QList<int>{} << "" << 1;
        QTest::addRow("a chart replaces the tip and the blank")
            << QStringList{"Command3", "Command13", "Command22", "Command24"} << QList<int>{39} << "" << 0;
        QTest::addRow("the tip covers a chart, which stays shown beneath")
            << QStringList{"Command3", "Command13", "Command24", "Command22"} << QList<int>{39, 56} << tipOf(3, 5) << 0;
        QTest::addRow("a further press brings the chart back")
            << QStringList{"Command3", "Command13", "Command24", "Command22", "Command24"} << QList<int>{39} << "" << 0;
        QTest::addRow("a changed pair brings another chart")
            << QStringList{"Command3", "Command13", "Command24", "Command22", "Command14", "Command24"}
            << QList<int>{40} << "" << 0;
        QTest::addRow("two presses leave the state of one")
            << QStringList{"Command5", "Command11", "Command24", "Command24"} << QList<int>{48} << "" << 0;
        QTest::addRow("Clear keeps the chart and the pair")
            << QStringList{"Command4", "Command14", "Command24", "Command7"} << QList<int>{45} << "" << 0;
        QTest::addRow("pair 6-4 shows Image54")
            << QStringList{"Command6", "Command12", "Command24"} << QList<int>{54} << "" << 0;
    }

    void askingForAChart()
    {
        QFETCH(QStringList, clicks);
        QFETCH(QList<int>, shown);
        QFETCH(QString, caption);
        QFETCH(int, notices);
        CLICK_BUTTONS(clicks);
        QList<int> visibleNow = visibleCharts();
        if (visible(56))
            visibleNow << 56;
        QCOMPARE(visibleNow, shown);
        QCOMPARE(m_tip->text(), caption);
        QCOMPARE(m_platform->boxes.size(), notices);
        for (const auto &box : m_platform->boxes)
            QCOMPARE(box.text, refusal);
    }

    // The refusal comes once the area is already empty.
    void refusalShowsOverAnEmptyArea()
    {
        CLICK_BUTTONS((QStringList{"Command3", "Command13", "Command24", "Command22", "Command5"}));
        QVERIFY(visible(39) && visible(56));
        bool emptyWhileOpen = false;
        m_platform->whileBoxIsOpen
            = [&] { emptyWhileOpen = m_tip->text().isEmpty() && visibleCharts().isEmpty() && !visible(56); };
        CLICK_BUTTONS(QStringList{"Command24"});
        QCOMPARE(m_platform->boxes.size(), 1);
        QVERIFY(emptyWhileOpen);
        QVERIFY(visibleCharts().isEmpty());
        QVERIFY(!visible(56));
    }

    void tipCoversAChartWithoutHidingIt()
    {
        CLICK_BUTTONS((QStringList{"Command3", "Command13", "Command24"}));
        QVERIFY(visible(39));
        CLICK_BUTTONS(QStringList{"Command22"});
        QVERIFY(visible(56));
        QVERIFY(visible(39));
        QCOMPARE(m_tip->text(), tipOf(3, 5));
    }

    void tipLabelLooksRight()
    {
        QVERIFY(m_tip->wordWrap());
        QCOMPARE(m_tip->alignment(), Qt::AlignLeft | Qt::AlignTop);
        QVERIFY(!m_tip->autoFillBackground());
        // Above every picture of the result area.
        QCOMPARE(m_tip->parentWidget()->children().last(), m_tip);
    }

private:
    QWidget *image(int n) const { return m_results.at(std::size_t(n - 26)); }
    bool visible(int n) const { return image(n)->isVisible(); }
    QList<int> visibleCharts() const
    {
        QList<int> shown;
        for (int n = 26; n <= 55; ++n) {
            if (visible(n))
                shown << n;
        }
        return shown;
    }

    QLabel *m_tip = nullptr;
    std::array<QWidget *, 31> m_results{}; // Image26 to Image56
};

QTEST_MAIN(TestPredictWindow)
#include "test_predict_window.moc"
