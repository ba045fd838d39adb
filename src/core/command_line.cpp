#include "core/command_line.h"

#include "core/messages.h"
#include "core/program.h"

#include <QCommandLineParser>
#include <cerrno>
#include <cstdio>
#include <cstring>
#ifdef Q_OS_WIN
#include "core/windows/console.h"
#endif

namespace kazetori {

namespace {

// Marked where it is written, so that it keeps its shape here, and translated where it is answered.
const char *const helpText = QT_TRANSLATE_NOOP("CommandLine",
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
#ifdef Q_OS_WIN
        // How Windows' own programs are asked for help.
        if (argument == QLatin1String("/?")) {
            helpAsked = true;
            continue;
        }
#endif
        const bool understood = parser.parse({program, argument}) && parser.positionalArguments().isEmpty()
            && !parser.optionNames().isEmpty();
        if (!understood) {
            return {false,
                translate("CommandLine", "kazetori: unknown argument '%1' (it takes only --help or --version)")
                        .arg(argument)
                    + QLatin1Char('\n'),
                2};
        }
        helpAsked = helpAsked || parser.isSet(help);
        versionAsked = versionAsked || parser.isSet(version);
    }
    if (helpAsked)
        return {false, translate("CommandLine", helpText), 0};
    if (versionAsked)
        return {false, QStringLiteral("kazetori " KAZETORI_VERSION "\n"), 0};
    return {};
}

QString reflowForMessageBox(const QString &text)
{
    // Blank lines part paragraphs, and indented lines (the options) keep lines of their own.
    const auto flows = [](const QString &line) { return !line.isEmpty() && !line.startsWith(QLatin1Char(' ')); };
    const QStringList lines = text.split(QLatin1Char('\n'));
    QString flowing;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString &line = lines.at(i);
        if (i > 0) {
            const QString &previous = lines.at(i - 1);
            if (!flows(previous) || !flows(line))
                flowing += QLatin1Char('\n');
            // Latin words are parted by a space; Japanese runs on without one.
            else if (previous.back().unicode() < 0x2E80 && line.front().unicode() < 0x2E80)
                flowing += QLatin1Char(' ');
        }
        flowing += line;
    }
    return flowing;
}

std::optional<int> answerCommandLine(int argc, char *argv[], std::FILE *out, std::FILE *err)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    const CommandLineOutcome outcome = parseCommandLine(arguments);
    if (outcome.showWindow)
        return std::nullopt;
#ifdef Q_OS_WIN
    // A program of the Windows subsystem has no console of its own: the answer goes where Windows users expect
    // it (windows/console.h).
    if (out == stdout && err == stderr) {
        answerOnWindows(outcome.text, outcome.exitStatus);
        return outcome.exitStatus;
    }
#endif
    std::FILE *stream = outcome.exitStatus == 0 ? out : err;
    errno = 0;
    // A full disk or a closed descriptor often shows only when the buffer is flushed, so the flush is checked too.
    const bool written = std::fputs(outcome.text.toLocal8Bit().constData(), stream) >= 0 && std::fflush(stream) == 0;
    if (written || stream != out)
        return outcome.exitStatus;
    // As the core utilities do: a script that asked for the text must not take a lost one for success.
    const QString reason = QString::fromLocal8Bit(std::strerror(errno != 0 ? errno : EIO));
    const QString line = translate("CommandLine", "kazetori: write error on standard output: %1").arg(reason);
    std::fputs((line + QLatin1Char('\n')).toLocal8Bit().constData(), err);
    return 1;
}

} // namespace kazetori
