// Which family draws each face, chosen from a list of installed families as start-up sees it: the face
// itself, else its first installed stand-in, and glyph fallback only where that family may lack characters.
#include "render/faces.h"

#include <QtTest>

using kazetori::Face;

// Needed for Face to be a QTest data column.
Q_DECLARE_METATYPE(Face)

class TestFaces : public QObject
{
    Q_OBJECT
private slots:
    // fallback is true when the chosen font leaves glyph merging on, that is, when NoFontMerging
    // is not set.
    void chosenFamily_data()
    {
        QTest::addColumn<Face>("face");
        QTest::addColumn<QStringList>("installed");
        QTest::addColumn<QString>("family");
        QTest::addColumn<bool>("fallback");
        const QStringList all{"Arial", "Liberation Sans", "IPAPGothic", "IPAGothic", "M PLUS 1 Black", "MotoyaLMaru"};
        QTest::addRow("an installed face draws itself, with fallback") << Face::Arial << all << "Arial" << true;
        QTest::addRow("a missing face is drawn by its first stand-in, without fallback")
            << Face::Arial << QStringList{"DejaVu Sans", "Liberation Sans"} << "Liberation Sans" << false;
        QTest::addRow("the first stand-in wins over a later one")
            << Face::Gothic << QStringList{"IPAGothic", "IPAPGothic"} << "IPAPGothic" << false;
        QTest::addRow("a later stand-in keeps fallback for what it may lack")
            << Face::HeavyGothic << QStringList{"IPAPGothic", "M PLUS 1"} << "IPAPGothic" << true;
        QTest::addRow("with no stand-in the face keeps its name, for the substitutes and fallback")
            << Face::Decorative << QStringList{"DejaVu Sans"} << "CRPＣ＆Ｇブーケ" << true;
        // A bracketed foundry after the family is ignored when matching.
        QTest::addRow("a family listed with its foundry counts")
            << Face::Arial << QStringList{"Liberation Sans [1ASC]"} << "Liberation Sans" << false;
        // Names that merely start with a wanted family are not matches.
        QTest::addRow("only the exact name counts, not a longer one")
            << Face::Arial << QStringList{"Arial Black", "Liberation Sans Narrow", "Liberation Sans"}
            << "Liberation Sans" << false;
        // "IPA Pゴシック" is not matched against IPAPGothic, so IPAGothic is chosen.
        QTest::addRow("a stand-in's localised alias is not its name")
            << Face::Gothic << QStringList{"IPA Pゴシック", "IPAGothic"} << "IPAGothic" << true;
    }

    void chosenFamily()
    {
        QFETCH(Face, face);
        QFETCH(QStringList, installed);
        QFETCH(QString, family);
        QFETCH(bool, fallback);
        // The choice is stored and then read by both faceFamily and faceFont, so it must come
        // first.
        kazetori::chooseFaceFamilies(installed);
        QCOMPARE(kazetori::faceFamily(face), family);
        const QFont font = kazetori::faceFont(face);
        QCOMPARE(font.family(), family);
        QCOMPARE(!(font.styleStrategy() & QFont::NoFontMerging), fallback);
    }

    // Every face is chosen anew: a face whose stand-in has gone since the last choice falls back to its name.
    void choosingAgainForgetsTheLastChoice()
    {
        kazetori::chooseFaceFamilies({"MotoyaLMaru"});
        QCOMPARE(kazetori::faceFamily(Face::Decorative), QStringLiteral("MotoyaLMaru"));
        kazetori::chooseFaceFamilies({});
        QCOMPARE(kazetori::faceFamily(Face::Decorative), kazetori::faceName(Face::Decorative));
        QVERIFY(!(kazetori::faceFont(Face::Decorative).styleStrategy() & QFont::NoFontMerging));
    }
};

// Unlike the appless main, this creates an application object, which QFont needs.
QTEST_MAIN(TestFaces)
#include "test_faces.moc"
