// The Windows desktop needs nothing settled before Qt starts: a program of the Windows subsystem always has the
// user's desktop to draw on, and Qt's Windows plugin is linked into the program, so there is no display to
// probe, no plugin file to look for and no session bus to keep libdbus from launching.
#include "app/environment.h"

namespace kazetori {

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
