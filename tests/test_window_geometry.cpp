// Where the window's controls lie: the window's frame, every control's place and container, the picture boxes'
// borders and what lies above what, checked against tables of pixels written here, not taken from the
// code's own table.
#include "window_test.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QMenuBar>
#include <QtTest>
#include <algorithm>

namespace {

// Position inside the container's client area, which for a picture box lies inside its border.
QRect clientGeometry(const QWidget *w)
{
    // Only a parent that is a QFrame whose name starts with "Picture" shifts the result by its
    // contentsRect's top-left. With the 2-pixel border that pictureBoxBorder checks, a child at
    // geometry (2, 2) reads as (0, 0). Any other parent leaves the geometry as it is.
    QRect r = w->geometry();
    if (auto *box = qobject_cast<QFrame *>(w->parentWidget()); box && box->objectName().startsWith("Picture"))
        r.translate(-box->contentsRect().topLeft());
    return r;
}

// The names of a container's child widgets in painting order, so the last one lies on top.
QStringList widgetsBottomFirst(const QWidget *container)
{
    // children() also returns non-widget objects, which are skipped. The widgets keep children()'s
    // order, which is the order they are painted in.
    QStringList names;
    for (QObject *child : container->children()) {
        if (child->isWidgetType())
            names << child->objectName();
    }
    return names;
}

} // namespace

class TestWindowGeometry : public WindowTest
{
    Q_OBJECT
public:
    TestWindowGeometry() : WindowTest(Shown::No) { }

private slots:

    void windowFrame()
    {
        QCOMPARE(m_window->objectName(), QStringLiteral("Form1"));
        QCOMPARE(m_window->windowTitle(), QStringLiteral("カゼトリ"));
        QCOMPARE(m_window->centralWidget()->size(), QSize(603, 466));
        // Equal minimum and maximum sizes fix the window's size. The flags allow minimizing and
        // closing but not maximizing.
        QCOMPARE(m_window->minimumSize(), m_window->maximumSize());
        const Qt::WindowFlags flags = m_window->windowFlags();
        QVERIFY(flags & Qt::WindowMinimizeButtonHint);
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
        QVERIFY(!m_window->windowIcon().isNull());
        FIND_CONTROL(title, QLabel, m_window.get(), "Label2");
        QVERIFY(title->text().endsWith(QStringLiteral("Ver1.00")));
    }

    // Laid out on screen, the client area starts right below the menu bar and reaches the window's edges.
    void clientAreaFillsTheWindowBelowTheMenuBar()
    {
        // The window is shown and exposed first, because the menu bar's height and the central
        // widget's place come from layout on screen.
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        const QRect menuBar = m_window->menuBar()->geometry();
        QVERIFY(menuBar.height() > 0);
        // bottom() is the last row of the bar, so the client area starts one row below it. A bar
        // 25 pixels tall at y 0 has bottom 24, puts the client area at y 25 and makes the window
        // 25 + 466 = 491 pixels tall.
        QCOMPARE(m_window->centralWidget()->geometry(), QRect(0, menuBar.bottom() + 1, 603, 466));
        QCOMPARE(m_window->size(), QSize(603, menuBar.bottom() + 1 + 466));
    }

    void geometry_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("container");
        QTest::addColumn<QRect>("rect");

        auto row = [](const QString &name, const char *container, QRect rect) {
            // Each row is named by its control. The container is compared by the parent's
            // objectName, where "client" is the parent of the controls placed directly in the
            // window.
            QTest::newRow(qPrintable(name)) << name << QString(container) << rect;
        };
        row("days", "client", {20, 7, 145, 17});
        row("Label3", "client", {170, 5, 73, 17});
        row("Label2", "client", {400, 9, 185, 39});
        row("Label1(0)", "client", {70, 64, 33, 32});
        row("Label1(1)", "client", {149, 64, 25, 32});
        row("Combo2", "client", {85, 24, 145, 20});
        row("Picture1", "client", {16, 56, 54, 54});
        row("Picture2", "client", {96, 56, 54, 54});
        row("Picture3", "client", {176, 56, 54, 54});
        row("Picture4", "client", {264, 56, 321, 305});
        // The boat buttons stand in three columns of six, 40 pixels apart.
        const int columnLeft[] = {25, 105, 185};
        const int firstCommand[] = {1, 9, 15};
        // Worked example: the second column (x 105, first button 9) with boat 3 gives Command11 at
        // (105, 200, 36, 36), since 120 + 40 × 2 = 200.
        for (int column = 0; column < 3; ++column) {
            for (int boat = 1; boat <= 6; ++boat)
                row(QString("Command%1").arg(firstCommand[column] + boat - 1), "client",
                    {columnLeft[column], 120 + 40 * (boat - 1), 36, 36});
        }
        // Command31 stands in the third column, below the sixth button, which runs from y 320 to
        // 356.
        row("Command31", "client", {185, 368, 36, 36});
        row("Command7", "client", {24, 370, 137, 33});
        row("Command8", "client", {24, 416, 197, 33});
        row("Command22", "client", {264, 368, 153, 33});
        row("Command23", "client", {432, 368, 153, 33});
        row("Command24", "client", {264, 416, 153, 33});
        row("Command21", "client", {488, 416, 97, 33});
        row("Text2", "client", {264, 16, 25, 25});
        row("Text3", "client", {304, 16, 25, 25});
        row("Text4", "client", {344, 16, 25, 25});
        // Line3 and Line4 lie on adjacent rows, and Line1 and Line2 on adjacent columns, each one
        // pixel thick.
        row("Line3", "client", {0, 0, 632, 1});
        row("Line4", "client", {0, 1, 632, 1});
        row("Line1", "client", {248, 8, 1, 488});
        row("Line2", "client", {249, 8, 1, 488});
        row("Label4", "Picture4", {8, 16, 297, 193});
        for (int image = 26; image <= 56; ++image)
            row(QString("Image%1").arg(image), "Picture4", {0, 0, 300, 300});
        // Each mark box holds its six boat marks, its idle mark and its warning mark; the third also the
        // any-boat mark.
        const char *boxOf[] = {"Picture1", "Picture2", "Picture3"};
        for (int image = 1; image <= 25; ++image) {
            // Worked example: images 1–7 go to Picture1, 8–14 to Picture2 and 15–21 to Picture3;
            // then 22 goes to Picture2, 25 to Picture1, and 23 and 24 to Picture3.
            const int box = image <= 7 ? 0 : image <= 14 ? 1 : image <= 21 ? 2 : image == 22 ? 1 : image == 25 ? 0 : 2;
            row(QString("Image%1").arg(image), boxOf[box], {0, 0, 50, 50});
        }
    }

    void geometry()
    {
        QFETCH(QString, name);
        QFETCH(QString, container);
        QFETCH(QRect, rect);
        FIND_CONTROL(w, QWidget, m_window.get(), name);
        QCOMPARE(w->parentWidget()->objectName(), container);
        // The rect is compared in the container's client coordinates, so the marks inside a
        // picture box sit at (0, 0) inside its border.
        QCOMPARE(clientGeometry(w), rect);
    }

    void pictureBoxBorder()
    {
        for (const char *name : {"Picture1", "Picture2", "Picture3", "Picture4"}) {
            FIND_CONTROL(box, QFrame, m_window.get(), name);
            QCOMPARE(box->frameShadow(), QFrame::Sunken);
            // A top-left of (2, 2) means a 2-pixel border. Picture4's outer size of 321 × 305,
            // less 2 pixels on every side, gives the 317 × 301 checked below.
            QCOMPARE(box->contentsRect().topLeft(), QPoint(2, 2));
        }
        FIND_CONTROL(resultArea, QFrame, m_window.get(), "Picture4");
        QCOMPARE(resultArea->contentsRect().size(), QSize(317, 301));
    }

    void stackingInsidePictureBoxes_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QStringList>("topFirst");
        // Lists run from top to bottom. In each mark box, Image7, Image14 or Image21 lies on top,
        // then the box's other non-boat marks, then its boat marks in falling order.
        QTest::addRow("Picture1") << "Picture1"
                                  << QStringList{"Image7", "Image25", "Image6", "Image5", "Image4", "Image3", "Image2",
                                         "Image1"};
        QTest::addRow("Picture2") << "Picture2"
                                  << QStringList{"Image14", "Image22", "Image13", "Image12", "Image11", "Image10",
                                         "Image9", "Image8"};
        QTest::addRow("Picture3") << "Picture3"
                                  << QStringList{"Image21", "Image23", "Image24", "Image20", "Image19", "Image18",
                                         "Image17", "Image16", "Image15"};
        // In Picture4 the tip label lies above all the images, which stack from Image56 on top
        // down to Image26.
        QStringList result{"Label4", "Image56"};
        for (int n = 55; n >= 26; --n)
            result << QString("Image%1").arg(n);
        QTest::addRow("Picture4") << "Picture4" << result;
    }

    void stackingInsidePictureBoxes()
    {
        QFETCH(QString, box);
        QFETCH(QStringList, topFirst);
        FIND_CONTROL(container, QFrame, m_window.get(), box);
        QStringList bottomFirst = widgetsBottomFirst(container);
        // The painting order is reversed so it can be compared top first with the table.
        std::reverse(bottomFirst.begin(), bottomFirst.end());
        QCOMPARE(bottomFirst, topFirst);
    }

    void windowedControlsLieAboveLabelsAndLines()
    {
        const QStringList order = widgetsBottomFirst(m_window->centralWidget());
        // Each name must be present before the order is compared, since indexOf gives -1 for a
        // missing name, which would place it below every present one.
        for (const char *name : {"Label1", "Line1", "Line4", "Label2", "Label3", "Picture1", "Picture3", "Command1",
                 "Command7", "Command24", "Command31", "Picture4", "Text2"})
            QVERIFY2(order.contains(name), name);
        const auto at = [&](const char *name) { return order.indexOf(name); };
        QVERIFY(at("Label1") < at("Line1"));
        QVERIFY(at("Line4") < at("Label2"));
        QVERIFY(at("Label3") < at("Picture1"));
        QVERIFY(at("Picture1") < at("Picture3"));
        QVERIFY(at("Command1") < at("Command7"));
        QVERIFY(at("Command24") < at("Command31"));
        QVERIFY(at("Picture4") < at("Text2"));
        // Text4 is the last widget painted, so it lies above every other control in the client
        // area.
        QCOMPARE(order.last(), QStringLiteral("Text4"));
    }
};

QTEST_MAIN(TestWindowGeometry)
#include "test_window_geometry.moc"
