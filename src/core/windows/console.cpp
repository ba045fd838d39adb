#include "core/windows/console.h"

#include "core/program.h"

#include <cstdio>
#include <windows.h>

namespace kazetori {

namespace {

bool isUsable(HANDLE handle)
{
    return handle != nullptr && handle != INVALID_HANDLE_VALUE && GetFileType(handle) != FILE_TYPE_UNKNOWN;
}

} // namespace

void answerOnWindows(const QString &text, int exitStatus)
{
    const DWORD stream = exitStatus == 0 ? STD_OUTPUT_HANDLE : STD_ERROR_HANDLE;
    // A redirection set up by whoever started the program (a file, a pipe, a test harness) wins.
    if (isUsable(GetStdHandle(stream))) {
        std::fputs(text.toLocal8Bit().constData(), exitStatus == 0 ? stdout : stderr);
        std::fflush(exitStatus == 0 ? stdout : stderr);
        return;
    }
    // The console of the shell that started it: its prompt is already back, as for any GUI program, so the text
    // follows it; written as UTF-16, so カゼトリ reads right whatever the console's code page.
    if (AttachConsole(ATTACH_PARENT_PROCESS)) {
        const HANDLE console
            = CreateFileW(L"CONOUT$", GENERIC_WRITE, FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr);
        if (isUsable(console)) {
            const QString lines
                = QStringLiteral("\n") + QString(text).replace(QLatin1Char('\n'), QLatin1String("\r\n"));
            DWORD written = 0;
            WriteConsoleW(
                console, reinterpret_cast<const wchar_t *>(lines.utf16()), DWORD(lines.size()), &written, nullptr);
            CloseHandle(console);
            FreeConsole();
            return;
        }
        FreeConsole();
    }
    const QString title = QString::fromUtf8(displayName);
    MessageBoxW(nullptr, reinterpret_cast<const wchar_t *>(text.utf16()),
        reinterpret_cast<const wchar_t *>(title.utf16()),
        MB_OK | (exitStatus == 0 ? MB_ICONINFORMATION : MB_ICONERROR));
}

} // namespace kazetori
