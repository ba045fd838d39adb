// The window's fonts: each control's face, size and weight, the installed faces that stand in for the named
// Windows faces, and every text drawn in a face that holds it.
#include "core/advice_table.h"
#include "render/faces.h"
#include "window_test.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QtTest>

namespace {
constexpr auto gothic = "ＭＳ Ｐゴシック";
} // namespace

namespace {

// The window names its faces "or substitutes": a control carries the face's own name or a stand-in's.
QStringList familiesStandingFor(const QString &face)
{
    QStringList families{face};
    for (const kazetori::FaceStandIn &entry : kazetori::faceStandIns()) {
        if (kazetori::faceName(entry.face) == face)
            families += entry.standIns;
    }
    return families;
}

} // namespace

class TestWindowFonts : public WindowTest
{
    Q_OBJECT
public:
    TestWindowFonts() : WindowTest(Shown::No) { }

private slots:

    void fonts_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("family");
        QTest::addColumn<qreal>("points");
        QTest::addColumn<bool>("bold");
        QTest::addRow("days") << "days" << gothic << 9.75 << true;
        QTest::addRow("Label3") << "Label3"
                                << "Arial" << 11.25 << true;
        QTest::addRow("Label2") << "Label2"
                                << "CRPＣ＆Ｇブーケ" << 14.25 << false;
        QTest::addRow("Label1(0)") << "Label1(0)"
                                   << "HGP重ね角ｺﾞｼｯｸH" << 27.75 << true;
        QTest::addRow("Label1(1)") << "Label1(1)"
                                   << "HGP重ね角ｺﾞｼｯｸH" << 27.75 << true;
        QTest::addRow("Label4") << "Label4" << gothic << 18.0 << false;
        QTest::addRow("Command7") << "Command7" << gothic << 14.25 << true;
        QTest::addRow("Command8") << "Command8" << gothic << 12.0 << true;
        QTest::addRow("Command22") << "Command22" << gothic << 11.25 << true;
        QTest::addRow("Command23") << "Command23" << gothic << 11.25 << true;
        QTest::addRow("Command24") << "Command24" << gothic << 11.25 << true;
        QTest::addRow("Command21") << "Command21" << gothic << 14.25 << true;
    }

    void fonts()
    {
        QFETCH(QString, name);
        QFETCH(QString, family);
        QFETCH(qreal, points);
        QFETCH(bool, bold);
        FIND_CONTROL(w, QWidget, m_window.get(), name);
        QVERIFY2(familiesStandingFor(family).contains(w->font().family()), qPrintable(w->font().family()));
        // Sizes such as 9.75 and 11.25 points are fractional, so they are read with pointSizeF; an
        // integer size could not hold them.
        QCOMPARE(w->font().pointSizeF(), points);
        QCOMPARE(w->font().bold(), bold);
    }

    // The named faces are Windows faces; each must be drawn by an installed face that has Japanese, not by
    // fontconfig's DejaVu fallback.
    void namedFacesResolveToInstalledStandIns_data()
    {
        QTest::addColumn<QString>("face");
        QTest::addColumn<QStringList>("acceptable");
        QTest::addRow("MS P Gothic") << gothic << QStringList{"IPAPGothic", "IPAGothic"};
        QTest::addRow("Arial") << "Arial" << QStringList{"Liberation Sans", "Arial"};
        QTest::addRow("heavy Gothic") << "HGP重ね角ｺﾞｼｯｸH" << QStringList{"M PLUS 1 Black", "M PLUS 1"};
        QTest::addRow("decorative") << "CRPＣ＆Ｇブーケ" << QStringList{"MotoyaLMaru"};
    }

    void namedFacesResolveToInstalledStandIns()
    {
        QFETCH(QString, face);
        QFETCH(QStringList, acceptable);
        QString resolved;
        // resolved takes the family of the last matching entry. A face with no entry leaves it
        // empty, and the row then fails.
        for (const kazetori::FaceStandIn &entry : kazetori::faceStandIns()) {
            if (kazetori::faceName(entry.face) == face)
                resolved = QFontInfo(kazetori::faceFont(entry.face)).family();
        }
        QVERIFY2(acceptable.contains(resolved), qPrintable(face + " resolved to " + resolved));
    }

    // The window's faces are drawn without glyph fallback where their stand-in is installed, so every
    // character of every text must be in the face that draws it.
    void everyTextIsInTheFaceThatDrawsIt()
    {
        FIND_CONTROL(combo, QComboBox, m_window.get(), "Combo2");
        FIND_CONTROL(tip, QLabel, m_window.get(), "Label4");
        FIND_CONTROL(date, QLabel, m_window.get(), "days");
        FIND_CONTROL(clock, QLabel, m_window.get(), "Label3");

        // Each text is paired with the font that draws it. This includes texts not on screen at
        // start: every advice text, every character the date and clock can show, and the message
        // box texts.
        QList<QPair<QFont, QString>> texts;
        for (QLabel *label : m_window->findChildren<QLabel *>())
            texts.append({label->font(), label->text()});
        for (QPushButton *button : m_window->findChildren<QPushButton *>())
            texts.append({button->font(), button->text()});
        for (int i = 0; i < combo->count(); ++i)
            texts.append({combo->font(), combo->itemText(i)});
        texts.append({combo->font(), combo->currentText()});
        for (QAction *menu : m_window->menuBar()->actions()) {
            // Menu titles are drawn in the menu bar's font, and their items in each menu's own
            // font.
            texts.append({m_window->menuBar()->font(), menu->text()});
            for (QAction *item : menu->menu()->actions())
                texts.append({menu->menu()->font(), item->text()});
        }
        for (int index = 0; index < kazetori::orderedPairCount; ++index)
            texts.append({tip->font(), QString::fromUtf8(kazetori::adviceText(kazetori::pairAt(index)))});
        texts.append({date->font(), QStringLiteral("令和平成昭和0123456789年月日()日月火水木金土")});
        texts.append({clock->font(), QStringLiteral("0123456789:")});
        for (const char *boxText :
            {"終了しますか？", "終了確認", "入力した数字が不正です。入力し直して下さい。", "カゼトリ"})
            texts.append({QApplication::font(), QString::fromUtf8(boxText)});

        int checked = 0;
        for (const auto &[font, text] : texts) {
            const QFontMetrics metrics(font);
            for (const uint c : text.toUcs4()) {
                // Spaces need no glyph, and '&' in a button or menu text marks a mnemonic rather
                // than being drawn.
                if (c == ' ' || c == '&')
                    continue;
                QVERIFY2(metrics.inFontUcs4(c),
                    qPrintable(QString("U+%1 of '%2' is not in %3")
                                   .arg(c, 4, 16, QChar('0'))
                                   .arg(text, QFontInfo(font).family())));
                ++checked;
            }
        }
        // More than 1000 characters must be checked, so the test cannot pass while most of the
        // lists are empty.
        QVERIFY(checked > 1000);
    }
};

QTEST_MAIN(TestWindowFonts)
#include "test_window_fonts.moc"
