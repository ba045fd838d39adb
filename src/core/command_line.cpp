#include "core/command_line.h"

#include "core/program.h"

#include <QCommandLineParser>
#include <cstdio>
#ifdef Q_OS_WIN
#include "core/windows/console.h"
#endif

namespace kazetori {

namespace {

const QString helpText = QStringLiteral(
    "Usage: kazetori [--help | --version]\n"
    "\n"
    "カゼトリ (kazetori) opens a single Japanese window of tips for motorboat racing. It reads no files and\n"
    "takes no options besides these two:\n"
    "\n"
    "  -h, --help     print this help and exit\n"
    "  -v, --version  print the version and exit\n");

} // namespace

CommandLineOutcome parseCommandLine(const QStringList &arguments)
{
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption version(QStringList{QStringLiteral("v"), QStringLiteral("version")});
    QCommandLineParser parser;
    parser.addOption(help);
    parser.addOption(version);

    const QString program = arguments.value(0, QStringLiteral("kazetori"));
    bool helpAsked = false;
    bool versionAsked = false;
    // Each argument on its own, so that a refusal names exactly what was typed ("-stylesheet", not the "s" the
    // parser would read out of it) and a bare "--" is refused like any other stray word.
    for (const QString &argument : arguments.mid(1)) {
        const bool understood = parser.parse({program, argument}) && parser.positionalArguments().isEmpty()
            && !parser.optionNames().isEmpty();
        if (!understood) {
            return {false,
                QStringLiteral("kazetori: unknown argument '%1' (it takes only --help or --version)\n").arg(argument),
                2};
        }
        helpAsked = helpAsked || parser.isSet(help);
        versionAsked = versionAsked || parser.isSet(version);
    }
    if (helpAsked)
        return {false, helpText, 0};
    if (versionAsked)
        return {false, QStringLiteral("kazetori " KAZETORI_VERSION "\n"), 0};
    return {};
}

std::optional<int> answerCommandLine(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    const CommandLineOutcome outcome = parseCommandLine(arguments);
    if (outcome.showWindow)
        return std::nullopt;
#ifdef Q_OS_WIN
    answerOnWindows(outcome.text, outcome.exitStatus);
#else
    std::fputs(outcome.text.toLocal8Bit().constData(), outcome.exitStatus == 0 ? stdout : stderr);
#endif
    return outcome.exitStatus;
}

} // namespace kazetori
