// What main() settles with the desktop before the QApplication exists, where Qt itself would either abort or
// reach for more than the program needs: whether a display can be opened at all (Qt aborts with a core dump
// when none can), and keeping libdbus from launching a session bus of its own when the session has none.
#pragma once

#include <QByteArray>
#include <QString>
#include <functional>
#include <optional>

namespace kazetori {

// The environment variables from which Qt picks its platform plugin and the display it opens.
struct DisplaySettings
{
    QString platform; // QT_QPA_PLATFORM: plugin names separated by ';', each tried in turn
    QString sessionType; // XDG_SESSION_TYPE
    QString x11Display; // DISPLAY
    QString waylandDisplay; // WAYLAND_DISPLAY
    bool waylandSocket = false; // WAYLAND_SOCKET: a connection handed down by the compositor
    QString runtimeDir; // XDG_RUNTIME_DIR

    static DisplaySettings fromEnvironment();
};

// The questions displayProblem() asks the system; the tests answer them.
struct DisplayProbes
{
    std::function<bool(const QString &plugin)> pluginInstalled;
    // Nothing when the X display opens; otherwise what its server gave as the reason, if anything.
    std::function<std::optional<QString>(const QString &display)> x11Refusal;
    std::function<bool(const QString &socketPath)> waylandSocketAccepts;

    static DisplayProbes real();
};

// Empty when the platform Qt will pick can open its display; otherwise the one line that says why not and what
// to do instead. Platforms without a display to check (offscreen, vnc…) are left to Qt.
QString displayProblem(const DisplaySettings &settings, const DisplayProbes &probes);

// The session bus address to run with instead of the environment's, if any. libdbus answers an unset address
// by launching dbus-daemon, which writes under $HOME and outlives the program; "disabled:" is no transport
// at all, so the bus is simply absent. A bus the session does have, named or at $XDG_RUNTIME_DIR/bus, is kept:
// screen readers reach the window through it.
std::optional<QByteArray> sessionBusOverride(const QByteArray &address, bool userBusExists);

// main()'s part, before the QApplication exists: applies the session bus override and checks the display. The
// exit status when the program cannot run, after saying why in one line on stderr.
std::optional<int> prepareEnvironment();

} // namespace kazetori
