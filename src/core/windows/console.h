// How a Windows program with a window and no console of its own answers --help and --version: where it was
// started from a console, as cmd.exe and PowerShell start it, or with its output sent to a file or pipe, the
// text goes there, as on Linux; started from Explorer or a shortcut it has nowhere to write, so the text shows
// in a message box, as Qt's own QCommandLineParser does for a GUI program on Windows.
#pragma once

#include <QString>

namespace kazetori {

// Writes `text` to the standard output (status 0) or error stream, to the console of the program that started
// this one, or failing both into a message box.
void answerOnWindows(const QString &text, int exitStatus);

} // namespace kazetori
