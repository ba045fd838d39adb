#include "core/windows/console.h"

#include "core/command_line.h"
#include "core/program.h"

#include <cstdio>
#include <windows.h>

namespace kazetori {

namespace {

bool isUsable(HANDLE handle)
{
    return handle != nullptr && handle != INVALID_HANDLE_VALUE && GetFileType(handle) != FILE_TYPE_UNKNOWN;
}

// As UTF-16, so カゼトリ reads right whatever the console's code page; a console wants CR LF.
void writeToConsole(HANDLE console, const QString &text)
{
    const QString lines = QString(text).replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    DWORD written = 0;
    WriteConsoleW(console, reinterpret_cast<const wchar_t *>(lines.utf16()), DWORD(lines.size()), &written, nullptr);
}

} // namespace

void answerOnWindows(const QString &text, int exitStatus)
{
    const DWORD stream = exitStatus == 0 ? STD_OUTPUT_HANDLE : STD_ERROR_HANDLE;
    // A handle set up by whoever started the program (a console, a file, a pipe, a test harness) wins. A file or
    // a pipe gets the bytes a Windows program writes, in the ANSI code page; a console gets characters.
    const HANDLE handle = GetStdHandle(stream);
    if (isUsable(handle)) {
        DWORD mode = 0;
        if (GetConsoleMode(handle, &mode)) {
            writeToConsole(handle, text);
            return;
        }
        std::fputs(text.toLocal8Bit().constData(), exitStatus == 0 ? stdout : stderr);
        std::fflush(exitStatus == 0 ? stdout : stderr);
        return;
    }
    // The console of the shell that started it: its prompt is already back, as for any GUI program, so the text
    // follows it on a line of its own.
    if (AttachConsole(ATTACH_PARENT_PROCESS)) {
        const HANDLE console
            = CreateFileW(L"CONOUT$", GENERIC_WRITE, FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr);
        if (isUsable(console)) {
            writeToConsole(console, QLatin1Char('\n') + text);
            CloseHandle(console);
            FreeConsole();
            return;
        }
        FreeConsole();
    }
    const QString title = QString::fromUtf8(displayName);
    const QString shown = reflowForMessageBox(text);
    MessageBoxW(nullptr, reinterpret_cast<const wchar_t *>(shown.utf16()),
        reinterpret_cast<const wchar_t *>(title.utf16()),
        MB_OK | (exitStatus == 0 ? MB_ICONINFORMATION : MB_ICONERROR));
}

} // namespace kazetori
