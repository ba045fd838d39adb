// The Windows desktop needs nothing settled before Qt starts: a program of the Windows subsystem always has the
// user's desktop to draw on, and Qt's Windows plugin is linked into the program, so there is no display to
// probe, no plugin file to look for and no session bus to keep libdbus from launching.
// What it does need, before anything else runs, is a DLL search that never looks beside the program: the zip is
// unpacked where browsers save files, and a DLL someone left there under a system DLL's name would otherwise be
// loaded and run as the user.
#include "app/environment.h"

#include <windows.h>

namespace kazetori {

namespace {

// Every DLL the program imports at load time is one of Windows' Known DLLs, which Windows takes from its own
// folder only; the others are delay-loaded (src/app/CMakeLists.txt) on their first call, by which time this has
// run. Priority 101 puts it ahead of every static initialiser in the program, Qt's included.
[[gnu::constructor(101)]] void loadDllsFromTheSystemFolderOnly()
{
    SetDefaultDllDirectories(LOAD_LIBRARY_SEARCH_SYSTEM32);
}

} // namespace

DisplayProbes DisplayProbes::real()
{
    // Only the Windows plugin and Qt's own offscreen and minimal ones exist here, all linked in.
    return {[](const QString &) { return true; }, [](const QString &) { return std::optional<QString>(); },
        [](const QString &) { return false; }};
}

std::optional<int> prepareEnvironment()
{
    return std::nullopt;
}

} // namespace kazetori
