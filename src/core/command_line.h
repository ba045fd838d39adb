// The program's command line. The window takes no input from it; only the two conventions Linux users expect
// are answered, --help and --version, and anything else is refused before a window appears. main() reads it
// before the QApplication exists and hands Qt none of it, so none of Qt's own options (-style, -stylesheet
// FILE, -reverse…) ever apply.
#pragma once

#include <QString>
#include <QStringList>
#include <cstdio>
#include <optional>

namespace kazetori {

struct CommandLineOutcome
{
    // When false the program ends at once: it prints `text` (to stdout when the status is 0, else to stderr)
    // and exits with `exitStatus`.
    bool showWindow = true;
    QString text;
    int exitStatus = 0;
};

// `arguments` as main() receives them, the program's own name first.
CommandLineOutcome parseCommandLine(const QStringList &arguments);

// `text` with the line breaks made for an 80-column terminal taken out of its paragraphs, for a box that breaks
// lines at its own width; blank lines and indented lines stay as they are.
QString reflowForMessageBox(const QString &text);

// main()'s part: reads argv, prints whatever the command line asked for, and gives the exit status when the
// program is to end without a window. When the help or the version cannot be written to `out`, it says so in
// one line on `err` and gives status 1.
std::optional<int> answerCommandLine(int argc, char *argv[], std::FILE *out = stdout, std::FILE *err = stderr);

} // namespace kazetori
