// The language of the program's own messages: which languages the POSIX locale variables ask for, which
// compiled-in catalogue that chooses, and that a message the catalogue lacks stays English rather than empty.
// The program links the core library alone, so the catalogue must come with it.
#include "core/messages.h"

#include <QtTest>

namespace {

// The refusal of an unknown argument, a message the Japanese catalogue translates.
const char refusalContext[] = "CommandLine";
const char refusal[] = "kazetori: unknown argument '%1' (it takes only --help or --version)";
const QString refusalInJapanese
    = QStringLiteral("kazetori: 引数 '%1' は使えません (指定できるのは --help か --version だけです)");

} // namespace

class TestMessages : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls cleanup after every test function, so an empty language list returns the
    // library to English; without it a Japanese choice made in one test would still be in force
    // for the next, since translate uses whatever was last chosen.
    void cleanup() { kazetori::chooseMessageLanguage(QStringList{}); }

    // Each row lists the variables as NAME=value strings and the languages expected from them,
    // best first; an empty list means the messages stay in English.
    void languagesOfTheLocale_data()
    {
        QTest::addColumn<QStringList>("variables");
        QTest::addColumn<QStringList>("languages");
        QTest::addRow("nothing set: untranslated") << QStringList{} << QStringList{};
        QTest::addRow("C: untranslated") << QStringList{"LANG=C"} << QStringList{};
        QTest::addRow("POSIX: untranslated") << QStringList{"LANG=POSIX"} << QStringList{};
        QTest::addRow("C.UTF-8: untranslated") << QStringList{"LANG=C.UTF-8"} << QStringList{};
        // The codeset after the dot is dropped, so "ja_JP.UTF-8" gives "ja_JP"; the next two rows
        // show that the spelling of the codeset and any "@" modifier are dropped too.
        QTest::addRow("a Japanese locale") << QStringList{"LANG=ja_JP.UTF-8"} << QStringList{"ja_JP"};
        QTest::addRow("glibc's own spelling of UTF-8") << QStringList{"LANG=ja_JP.utf8"} << QStringList{"ja_JP"};
        QTest::addRow("a modifier is no part of the language")
            << QStringList{"LANG=ja_JP.UTF-8@variant"} << QStringList{"ja_JP"};
        // For messages the order is LC_ALL, then LC_MESSAGES, then LANG, as the three rows that
        // follow trace.
        QTest::addRow("LC_ALL wins over LANG") << QStringList{"LANG=ja_JP.UTF-8", "LC_ALL=C"} << QStringList{};
        QTest::addRow("LC_MESSAGES wins over LANG")
            << QStringList{"LANG=en_US.UTF-8", "LC_MESSAGES=ja_JP.UTF-8"} << QStringList{"ja_JP"};
        QTest::addRow("LC_ALL wins over LC_MESSAGES")
            << QStringList{"LC_ALL=en_US.UTF-8", "LC_MESSAGES=ja_JP.UTF-8"} << QStringList{"en_US"};
        // LANGUAGE is split at each colon and keeps its order; each entry loses its codeset, as
        // "ja_JP.UTF-8" becomes "ja_JP", while "fr" passes unchanged.
        QTest::addRow("LANGUAGE lists the languages, best first")
            << QStringList{"LANG=de_DE.UTF-8", "LANGUAGE=fr:ja_JP.UTF-8"} << QStringList{"fr", "ja_JP"};
        QTest::addRow("LANGUAGE counts for nothing under C, as with gettext")
            << QStringList{"LANG=C.UTF-8", "LANGUAGE=ja"} << QStringList{};
        // Only a UTF-8 codeset lets a translation through: eucJP, or no codeset at all as in the
        // next row, keeps English.
        QTest::addRow("a Japanese locale in EUC-JP keeps the English a UTF-8 line would garble")
            << QStringList{"LANG=ja_JP.eucJP"} << QStringList{};
        QTest::addRow("a locale without a codeset is no UTF-8 one") << QStringList{"LANG=ja_JP"} << QStringList{};
        // Here the UTF-8 test reads LANG, which is C, and not LC_MESSAGES; the next row shows that
        // C.UTF-8 in LANG is enough.
        QTest::addRow("the characters' locale decides whether UTF-8 shows")
            << QStringList{"LANG=C", "LC_MESSAGES=ja_JP.UTF-8"} << QStringList{};
        QTest::addRow("Japanese messages on UTF-8 characters")
            << QStringList{"LANG=C.UTF-8", "LC_MESSAGES=ja_JP.UTF-8"} << QStringList{"ja_JP"};
    }

    void languagesOfTheLocale()
    {
        QFETCH(QStringList, variables);
        QFETCH(QStringList, languages);
        // Lets posixMessageLanguages read the row's variables and not the process environment. The
        // prefix includes '=', so looking up "LANG" does not match "LANGUAGE=fr". The first match
        // wins, and an unset variable reads as an empty QString.
        const auto environment = [&](const char *name) {
            const QString prefix = QLatin1StringView(name) + QLatin1Char('=');
            for (const QString &variable : variables) {
                if (variable.startsWith(prefix))
                    return variable.mid(prefix.size());
            }
            return QString();
        };
        QCOMPARE(kazetori::posixMessageLanguages(environment), languages);
    }

    // Languages are given best first; chosen is the catalogue's language code, and an empty string
    // means no catalogue and English messages.
    void catalogueChosen_data()
    {
        QTest::addColumn<QStringList>("languages");
        QTest::addColumn<QString>("chosen");
        QTest::addRow("Japanese, as a locale names it") << QStringList{"ja_JP"} << "ja";
        QTest::addRow("Japanese without a country") << QStringList{"ja"} << "ja";
        // The hyphenated form is accepted as well as the underscore one.
        QTest::addRow("Japanese as a system's language list tags it") << QStringList{"ja-JP"} << "ja";
        QTest::addRow("a language without a catalogue is passed over") << QStringList{"fr", "ja"} << "ja";
        // English ahead in the list ends the search with English, so the later "ja" is not used.
        QTest::addRow("English before Japanese keeps English") << QStringList{"en_GB", "ja"} << "";
        QTest::addRow("no language with a catalogue") << QStringList{"fr_FR", "de"} << "";
        QTest::addRow("no language at all") << QStringList{} << "";
        // A string that is not a plain language tag chooses nothing.
        QTest::addRow("a path is no language") << QStringList{"../i18n/kazetori_ja"} << "";
    }

    void catalogueChosen()
    {
        QFETCH(QStringList, languages);
        QFETCH(QString, chosen);
        QCOMPARE(kazetori::chooseMessageLanguage(languages), chosen);
        // The translated refusal must match the returned choice, which shows that the choice took
        // effect and was not only reported.
        const QString expected = chosen.isEmpty() ? QString::fromLatin1(refusal) : refusalInJapanese;
        QCOMPARE(kazetori::translate(refusalContext, refusal), expected);
    }

    // A message missing from the catalogue (one added to the program and not yet translated, or one asked
    // for under another context) is the English, never an empty line.
    void untranslatedStaysEnglish_data()
    {
        // Stored as byte arrays because translate takes const char pointers, and constData stays
        // NUL-terminated.
        QTest::addColumn<QByteArray>("context");
        QTest::addColumn<QByteArray>("text");
        QTest::addRow("a message the catalogue lacks")
            << QByteArray("CommandLine") << QByteArray("kazetori: a message no catalogue has");
        QTest::addRow("a known message under another context") << QByteArray("Display") << QByteArray(refusal);
        QTest::addRow("a context the catalogue lacks") << QByteArray("Nowhere") << QByteArray(refusal);
    }

    void untranslatedStaysEnglish()
    {
        QFETCH(QByteArray, context);
        QFETCH(QByteArray, text);
        // The Japanese catalogue is loaded first, so an English result shows that a missing entry
        // falls back to its source text, and not that no catalogue was active.
        QCOMPARE(kazetori::chooseMessageLanguage(QStringList{"ja_JP"}), QStringLiteral("ja"));
        QCOMPARE(kazetori::translate(context.constData(), text.constData()), QString::fromUtf8(text));
    }
};

// No QApplication is created, so these tests show that the message functions work without one.
QTEST_APPLESS_MAIN(TestMessages)
#include "test_messages.moc"
