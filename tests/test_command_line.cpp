// The command line: --help and --version answer and end the program, anything else is refused with status 2
// and a line that names it, and only an empty command line opens the window. The answers are in English, or in
// Japanese where that is the messages' language.
#include "core/command_line.h"
#include "core/messages.h"

#include <QtTest>

class TestCommandLine : public QObject
{
    Q_OBJECT
private slots:
    void cleanup() { kazetori::chooseMessageLanguage(QStringList{}); }

    void answers_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("firstLine");
        QTest::addRow("--help") << QStringList{"--help"} << "Usage: kazetori [--help | --version]";
        QTest::addRow("-h") << QStringList{"-h"} << "Usage: kazetori [--help | --version]";
        QTest::addRow("help wins over version")
            << QStringList{"--version", "-h"} << "Usage: kazetori [--help | --version]";
        QTest::addRow("short options together") << QStringList{"-vh"} << "Usage: kazetori [--help | --version]";
        QTest::addRow("--version") << QStringList{"--version"} << "kazetori 1.00";
        QTest::addRow("-v") << QStringList{"-v"} << "kazetori 1.00";
        QTest::addRow("version twice") << QStringList{"-v", "--version"} << "kazetori 1.00";
    }

    void answers()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, firstLine);
        const kazetori::CommandLineOutcome outcome = kazetori::parseCommandLine(QStringList{"kazetori"} + arguments);
        QVERIFY(!outcome.showWindow);
        QCOMPARE(outcome.exitStatus, 0);
        QCOMPARE(outcome.text.section(QLatin1Char('\n'), 0, 0), firstLine);
        QVERIFY(outcome.text.endsWith(QLatin1Char('\n')));
    }

    void helpNamesBothOptions_data()
    {
        QTest::addColumn<QStringList>("languages");
        QTest::addRow("in English") << QStringList{};
        QTest::addRow("in Japanese") << QStringList{"ja_JP"};
    }

    void helpNamesBothOptions()
    {
        QFETCH(QStringList, languages);
        kazetori::chooseMessageLanguage(languages);
        const QString help = kazetori::parseCommandLine({"kazetori", "--help"}).text;
        QVERIFY(help.contains("-h, --help"));
        QVERIFY(help.contains("-v, --version"));
    }

    // The option names, the program's name and its version stay as they are typed.
    void inJapanese_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitStatus");
        QTest::addColumn<QString>("text");
        QTest::addRow("the help") << QStringList{"--help"} << 0
                                  << "使用法: kazetori [--help | --version]\n"
                                     "\n"
                                     "カゼトリ (kazetori) は、ボートレース（競艇）の予想を表示するウィンドウを\n"
                                     "一つ開きます。ファイルは読み込まず、オプションは次の二つだけです。\n"
                                     "\n"
                                     "  -h, --help     この使い方を表示して終了する\n"
                                     "  -v, --version  バージョン情報を表示して終了する\n";
        QTest::addRow("a refusal names what was typed")
            << QStringList{"-stylesheet", "look.qss"} << 2
            << "kazetori: 引数 '-stylesheet' は使えません (指定できるのは --help か --version だけです)\n";
        QTest::addRow("the version is the same in any language") << QStringList{"--version"} << 0 << "kazetori 1.00\n";
    }

    void inJapanese()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitStatus);
        QFETCH(QString, text);
        QCOMPARE(kazetori::chooseMessageLanguage(QStringList{"ja_JP"}), QStringLiteral("ja"));
        const kazetori::CommandLineOutcome outcome = kazetori::parseCommandLine(QStringList{"kazetori"} + arguments);
        QVERIFY(!outcome.showWindow);
        QCOMPARE(outcome.exitStatus, exitStatus);
        QCOMPARE(outcome.text, text);
    }

    void refusals_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("named");
        QTest::addRow("Qt's style sheet option") << QStringList{"-stylesheet", "look.qss"} << "-stylesheet";
        QTest::addRow("Qt's reverse layout") << QStringList{"-reverse"} << "-reverse";
        QTest::addRow("Qt's style option") << QStringList{"-style", "fusion"} << "-style";
        QTest::addRow("Qt's style option with its value attached") << QStringList{"-style=fusion"} << "-style=fusion";
        QTest::addRow("Qt's platform option") << QStringList{"-platform", "offscreen"} << "-platform";
        QTest::addRow("a file name") << QStringList{"race.txt"} << "race.txt";
        QTest::addRow("a value given to --help") << QStringList{"--help=all"} << "--help=all";
        QTest::addRow("unknown long option") << QStringList{"--verbose"} << "--verbose";
        QTest::addRow("unknown short option among known ones") << QStringList{"-hx"} << "-hx";
        QTest::addRow("end of options marker") << QStringList{"--"} << "--";
        QTest::addRow("an empty argument") << QStringList{""} << "";
        QTest::addRow("stray word after --version") << QStringList{"--version", "now"} << "now";
        QTest::addRow("first of two stray words") << QStringList{"one", "two"} << "one";
        QTest::addRow("Japanese text") << QStringList{"カゼトリ"} << "カゼトリ";
    }

    void refusals()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, named);
        const kazetori::CommandLineOutcome outcome = kazetori::parseCommandLine(QStringList{"kazetori"} + arguments);
        QVERIFY(!outcome.showWindow);
        QCOMPARE(outcome.exitStatus, 2);
        QVERIFY2(outcome.text.startsWith(QStringLiteral("kazetori: unknown argument '%1'").arg(named)),
            qPrintable(outcome.text));
        QCOMPARE(outcome.text.count(QLatin1Char('\n')), 1);
        QVERIFY(outcome.text.endsWith(QLatin1Char('\n')));
    }

    void noArgumentsOpensTheWindow_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addRow("the program's name alone") << QStringList{"kazetori"};
        QTest::addRow("no name at all") << QStringList{};
    }

    void noArgumentsOpensTheWindow()
    {
        QFETCH(QStringList, arguments);
        const kazetori::CommandLineOutcome outcome = kazetori::parseCommandLine(arguments);
        QVERIFY(outcome.showWindow);
        QVERIFY(outcome.text.isEmpty());
    }
};

QTEST_APPLESS_MAIN(TestCommandLine)
#include "test_command_line.moc"
