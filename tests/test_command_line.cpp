// The command line: --help and --version answer and end the program, anything else is refused with status 2
// and a line that names it, and only an empty command line opens the window. The answers are in English, or in
// Japanese where that is the messages' language. An answer that cannot be written is reported in one line
// with status 1.
#include "core/command_line.h"
#include "core/messages.h"

#include <QtTest>
#include <cstdio>
#include <vector>

class TestCommandLine : public QObject
{
    Q_OBJECT
private slots:
    // Runs after each test function; an empty list puts the messages back in English, so a
    // Japanese case does not carry into the next.
    void cleanup() { kazetori::chooseMessageLanguage(QStringList{}); }

    void answers_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("firstLine");
        // Each row gives the arguments after the program name and the first line of the expected
        // answer.
        QTest::addRow("--help") << QStringList{"--help"} << "Usage: kazetori [--help | --version]";
        QTest::addRow("-h") << QStringList{"-h"} << "Usage: kazetori [--help | --version]";
        // Help is answered whatever the order, here with --version first.
        QTest::addRow("help wins over version")
            << QStringList{"--version", "-h"} << "Usage: kazetori [--help | --version]";
        // Short options may be joined, as in -vh, and help still wins.
        QTest::addRow("short options together") << QStringList{"-vh"} << "Usage: kazetori [--help | --version]";
        QTest::addRow("--version") << QStringList{"--version"} << "kazetori 1.00";
        QTest::addRow("-v") << QStringList{"-v"} << "kazetori 1.00";
        QTest::addRow("version twice") << QStringList{"-v", "--version"} << "kazetori 1.00";
#ifdef Q_OS_WIN
        // Only on Windows is /? a request for help; elsewhere the refusals treat it as a file
        // name.
        QTest::addRow("/?, as Windows asks for help") << QStringList{"/?"} << "Usage: kazetori [--help | --version]";
#endif
    }

    void answers()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, firstLine);
        // The program's name is put first, as argv[0] would be; parseCommandLine reads only what
        // follows it.
        const kazetori::CommandLineOutcome outcome = kazetori::parseCommandLine(QStringList{"kazetori"} + arguments);
        QVERIFY(!outcome.showWindow);
        QCOMPARE(outcome.exitStatus, 0);
        // section with 0, 0 keeps the text up to the first newline, or all of it if there is none.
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
        // Called before parsing, since the help text is built in the language chosen at that
        // moment.
        kazetori::chooseMessageLanguage(languages);
        const QString help = kazetori::parseCommandLine({"kazetori", "--help"}).text;
        // In both languages the option names stay in their typed form, so these substrings appear
        // either way.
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
        // chooseMessageLanguage returns the language it settled on: "ja_JP" gives "ja".
        QCOMPARE(kazetori::chooseMessageLanguage(QStringList{"ja_JP"}), QStringLiteral("ja"));
        const kazetori::CommandLineOutcome outcome = kazetori::parseCommandLine(QStringList{"kazetori"} + arguments);
        QVERIFY(!outcome.showWindow);
        QCOMPARE(outcome.exitStatus, exitStatus);
        // The whole text is compared here, not just its first line.
        QCOMPARE(outcome.text, text);
    }

    void refusals_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("named");
        // Qt's own options are refused like any other; only the option is named, not its value.
        QTest::addRow("Qt's style sheet option") << QStringList{"-stylesheet", "look.qss"} << "-stylesheet";
        QTest::addRow("Qt's reverse layout") << QStringList{"-reverse"} << "-reverse";
        QTest::addRow("Qt's style option") << QStringList{"-style", "fusion"} << "-style";
        QTest::addRow("Qt's style option with its value attached") << QStringList{"-style=fusion"} << "-style=fusion";
        QTest::addRow("Qt's platform option") << QStringList{"-platform", "offscreen"} << "-platform";
        QTest::addRow("a file name") << QStringList{"race.txt"} << "race.txt";
        // --help with a value attached is not --help.
        QTest::addRow("a value given to --help") << QStringList{"--help=all"} << "--help=all";
        QTest::addRow("unknown long option") << QStringList{"--verbose"} << "--verbose";
        // One unknown letter refuses the whole group, and the group is named as typed.
        QTest::addRow("unknown short option among known ones") << QStringList{"-hx"} << "-hx";
        QTest::addRow("end of options marker") << QStringList{"--"} << "--";
        // An empty argument is refused too, named as empty quotes.
        QTest::addRow("an empty argument") << QStringList{""} << "";
        // --version is accepted, but any stray word after it refuses the command line and is what
        // gets named.
        QTest::addRow("stray word after --version") << QStringList{"--version", "now"} << "now";
        QTest::addRow("first of two stray words") << QStringList{"one", "two"} << "one";
        QTest::addRow("Japanese text") << QStringList{"カゼトリ"} << "カゼトリ";
#ifndef Q_OS_WIN
        QTest::addRow("Windows' help switch, a file name here") << QStringList{"/?"} << "/?";
#endif
    }

    void refusals()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, named);
        const kazetori::CommandLineOutcome outcome = kazetori::parseCommandLine(QStringList{"kazetori"} + arguments);
        QVERIFY(!outcome.showWindow);
        QCOMPARE(outcome.exitStatus, 2);
        // Only the start is fixed; the rest of the line may differ, as the Japanese refusal's
        // added hint shows.
        QVERIFY2(outcome.text.startsWith(QStringLiteral("kazetori: unknown argument '%1'").arg(named)),
            qPrintable(outcome.text));
        // Exactly one newline: the refusal is a single line.
        QCOMPARE(outcome.text.count(QLatin1Char('\n')), 1);
        QVERIFY(outcome.text.endsWith(QLatin1Char('\n')));
    }

    // What answerCommandLine() writes where, and the status it gives, when the stream for the answer fails.
    void writeErrors_data()
    {
        QTest::addColumn<QStringList>("arguments");
        // What standard output is: "full", "read-only" or "file"; " ja" after it with the messages in Japanese.
        QTest::addColumn<QString>("output");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("error"); // the start of the one line on standard error, or empty
        // /dev/full accepts the open but fails each write with ENOSPC, whose text is the message's
        // tail.
        QTest::addRow("--version into a full device is an error") << QStringList{
            "--version"} << "full" << 1 << "kazetori: write error on standard output: No space left on device";
        QTest::addRow("--help into a full device is an error") << QStringList{
            "--help"} << "full" << 1 << "kazetori: write error on standard output: No space left on device";
        // /dev/null opened for reading fails writes with EBADF.
        QTest::addRow("--version into a stream that cannot be written is an error") << QStringList{
            "--version"} << "read-only" << 1 << "kazetori: write error on standard output: Bad file descriptor";
        QTest::addRow("--version into a file succeeds in silence") << QStringList{"--version"} << "file" << 0 << "";
        // Status 2 and a line on standard error even with standard output full, since nothing is
        // written there.
        QTest::addRow("a refusal goes to standard error, whatever standard output is")
            << QStringList{"--nonsense"} << "full" << 2 << "kazetori: unknown argument '--nonsense'";
        QTest::addRow("in Japanese, the error in Japanese") << QStringList{
            "--version"} << "full ja" << 1 << "kazetori: 標準出力に書き込めません: No space left on device";
    }

    void writeErrors()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, output);
        QFETCH(int, status);
        QFETCH(QString, error);
        // " ja" is three characters, chopped so output is one of the three plain kinds.
        if (output.endsWith(" ja")) {
            QCOMPARE(kazetori::chooseMessageLanguage(QStringList{"ja_JP"}), QStringLiteral("ja"));
            output.chop(3);
        }
        std::FILE *out = nullptr;
        if (output == "full")
            out = std::fopen("/dev/full", "w");
        else if (output == "read-only")
            out = std::fopen("/dev/null", "r");
        else
            out = std::tmpfile();
        // The devices exist only on some systems; elsewhere the row is skipped rather than failed.
        if (!out)
            QSKIP("the stream for standard output cannot be opened here");
        // A temporary file stands as standard error so its text can be read back.
        std::FILE *err = std::tmpfile();
        QVERIFY(err);

        // The QByteArrays hold the bytes that argv points into, so they must outlive the call;
        // toLocal8Bit gives the encoding a real argv would have.
        QList<QByteArray> words{"kazetori"};
        for (const QString &argument : std::as_const(arguments))
            words.append(argument.toLocal8Bit());
        std::vector<char *> argv;
        for (QByteArray &word : words)
            argv.push_back(word.data());
        // An empty optional would mean no answer; every row here expects one.
        const std::optional<int> answered = kazetori::answerCommandLine(int(argv.size()), argv.data(), out, err);

        // Rewound before reading, since the stream's position is at the end of what was written;
        // at most 4096 bytes are read and the array cut to the count read.
        std::rewind(err);
        QByteArray written(4096, '\0');
        written.truncate(qsizetype(std::fread(written.data(), 1, written.size(), err)));
        // Both streams are closed before any check, as a failing QVERIFY returns from the function
        // at once.
        std::fclose(err);
        std::fclose(out);
        QVERIFY(answered);
        QCOMPARE(*answered, status);
        if (error.isEmpty()) {
            // For the file row, standard error must stay empty.
            QCOMPARE(written, QByteArray());
        } else {
            // The error text is compared as local 8-bit bytes, as it was written.
            QVERIFY2(written.startsWith(error.toLocal8Bit()), written.constData());
            // One newline, at the end: a single line.
            QCOMPARE(written.count('\n'), 1);
            QVERIFY(written.endsWith('\n'));
        }
    }

    // A message box breaks lines at its own width: the terminal's breaks inside a paragraph would break its lines
    // raggedly, one long and one short.
    void helpReflowsForAMessageBox_data()
    {
        QTest::addColumn<QStringList>("languages");
        QTest::addColumn<QString>("reflowed");
        // English lines of a paragraph join with a space; the blank lines and the option lines
        // stay as they are.
        QTest::addRow("English words joined by a space")
            << QStringList{}
            << "Usage: kazetori [--help | --version]\n"
               "\n"
               "カゼトリ (kazetori) opens a single Japanese window of tips for motorboat racing. It reads no files and "
               "takes no options besides these two:\n"
               "\n"
               "  -h, --help     print this help and exit\n"
               "  -v, --version  print the version and exit\n";
        // Japanese lines join with nothing between them, since the script puts no spaces between
        // words.
        QTest::addRow("Japanese joined without one")
            << QStringList{"ja_JP"}
            << "使用法: kazetori [--help | --version]\n"
               "\n"
               "カゼトリ (kazetori) は、ボートレース（競艇）の予想を表示するウィンドウを一つ開きます。"
               "ファイルは読み込まず、オプションは次の二つだけです。\n"
               "\n"
               "  -h, --help     この使い方を表示して終了する\n"
               "  -v, --version  バージョン情報を表示して終了する\n";
    }

    void helpReflowsForAMessageBox()
    {
        QFETCH(QStringList, languages);
        QFETCH(QString, reflowed);
        kazetori::chooseMessageLanguage(languages);
        // reflowForMessageBox is applied to the --help text in the chosen language.
        QCOMPARE(kazetori::reflowForMessageBox(kazetori::parseCommandLine({"kazetori", "--help"}).text), reflowed);
    }

    void oneLineStaysAsItIs()
    {
        const QString version = kazetori::parseCommandLine({"kazetori", "--version"}).text;
        // Text of one line has no breaks to join, so it comes back unchanged.
        QCOMPARE(kazetori::reflowForMessageBox(version), version);
    }

    void noArgumentsOpensTheWindow_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addRow("the program's name alone") << QStringList{"kazetori"};
        // An empty list, without even the program's name, must also open the window rather than be
        // refused.
        QTest::addRow("no name at all") << QStringList{};
    }

    void noArgumentsOpensTheWindow()
    {
        QFETCH(QStringList, arguments);
        const kazetori::CommandLineOutcome outcome = kazetori::parseCommandLine(arguments);
        QVERIFY(outcome.showWindow);
        // Opening the window comes with no text to print.
        QVERIFY(outcome.text.isEmpty());
    }
};

QTEST_APPLESS_MAIN(TestCommandLine)
#include "test_command_line.moc"
