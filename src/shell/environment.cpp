/*
 * Checks, before the Qt application exists, whether a display can be opened, and turns a failure
 * into one line on stderr with an exit status. prepareEnvironment first sets the D-Bus session bus
 * address to "disabled:" when none is set and no user bus socket exists. It then reads
 * DisplaySettings from the environment and passes them to displayProblem with the real probes.
 * displayProblem tries the platform candidates in Qt's order, asking the DisplayProbes whether
 * each plugin is installed and whether its display accepts a connection. A successful X11 probe
 * leaves its connection in file-level state, released by a routine registered to run from the
 * QCoreApplication constructor.
 */
#include "shell/environment.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QLibraryInfo>
#include <QPluginLoader>
#include <QStringList>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#include <xcb/xcb.h>

namespace kazetori {

namespace {

// Appended to the messages about a display that is unnamed or refuses a connection, not to the
// messages about a missing plugin.
const QString howToRun = QStringLiteral("; run it in a desktop session, or use xvfb-run kazetori for a virtual one");

// Whole-name match ignoring case, so "XCB" matches xcb but "xcb:opt" does not; displayProblem
// strips the options before any plugin name reaches here.
bool isPlugin(const QString &plugin, QLatin1StringView name)
{
    return plugin.compare(name, Qt::CaseInsensitive) == 0;
}

// A prefix match, so a variant such as "wayland-egl" is treated as Wayland too.
bool isWayland(const QString &plugin)
{
    return plugin.startsWith(QLatin1StringView("wayland"), Qt::CaseInsensitive);
}

// For example, the user-named plugin "eglfs" gives the "is not installed" line with " (named by
// QT_QPA_PLATFORM)" and the hint to unset the variable; an unnamed plugin that is neither xcb nor
// Wayland gets no hint at all.
QString missingPlugin(const QString &plugin, bool namedByUser)
{
    QString line = QStringLiteral("kazetori: cannot open a display: the Qt platform \"%1\"%2 is not installed")
                       .arg(plugin, namedByUser ? QStringLiteral(" (named by QT_QPA_PLATFORM)") : QString());
    if (isPlugin(plugin, QLatin1StringView("xcb")))
        line += QStringLiteral("; install the Debian package libqt6gui6");
    else if (isWayland(plugin))
        line += QStringLiteral("; install the Debian package qt6-wayland");
    else if (namedByUser)
        line += QStringLiteral("; unset QT_QPA_PLATFORM to let Qt choose");
    return line;
}

// Empty when the plugin can open its display.
QString openFailure(const QString &plugin, const DisplaySettings &settings, const DisplayProbes &probes)
{
    if (isPlugin(plugin, QLatin1StringView("xcb"))) {
        // An unset DISPLAY fails at once, without asking any server.
        if (settings.x11Display.isEmpty())
            return QStringLiteral("kazetori: cannot open a display: DISPLAY is not set") + howToRun;
        // No value means the server accepted; a value is the refusal, which may be empty when
        // libxcb wrote no reason.
        const std::optional<QString> refusal = probes.x11Refusal(settings.x11Display);
        if (!refusal)
            return {};
        const QString reason = refusal->isEmpty() ? QString() : QStringLiteral(" (%1)").arg(*refusal);
        return QStringLiteral("kazetori: cannot open the display \"%1\"%2").arg(settings.x11Display, reason) + howToRun;
    }
    if (isWayland(plugin)) {
        // WAYLAND_SOCKET hands the client an already connected descriptor, so there is no socket
        // path to probe and the display counts as open.
        if (settings.waylandSocket)
            return {};
        // libwayland's own rules: a relative name lives in the runtime directory, and no name means wayland-0.
        const QString name = settings.waylandDisplay.isEmpty() ? QStringLiteral("wayland-0") : settings.waylandDisplay;
        QString path = name;
        // For example, with WAYLAND_DISPLAY unset and XDG_RUNTIME_DIR "/run/user/1000", the probe
        // connects to "/run/user/1000/wayland-0"; an absolute name is probed as it stands.
        if (!QDir::isAbsolutePath(name)) {
            if (settings.runtimeDir.isEmpty())
                return QStringLiteral("kazetori: cannot open a Wayland display: XDG_RUNTIME_DIR is not set") + howToRun;
            path = settings.runtimeDir + QLatin1Char('/') + name;
        }
        if (!probes.waylandSocketAccepts(path))
            return QStringLiteral("kazetori: cannot open the Wayland display \"%1\"").arg(name) + howToRun;
        return {};
    }
    // Any other plugin is not probed and counts as able to open its display.
    return {};
}

QStringList platformPluginDirs()
{
    // The order is QT_QPA_PLATFORM_PLUGIN_PATH as given, then each QT_PLUGIN_PATH entry plus
    // "/platforms", then Qt's built-in plugin path plus "/platforms"; with QT_PLUGIN_PATH
    // "/a::/b", the empty entry is dropped, giving "/a/platforms" and "/b/platforms".
    QStringList dirs;
    const QString ownPath = qEnvironmentVariable("QT_QPA_PLATFORM_PLUGIN_PATH");
    if (!ownPath.isEmpty())
        dirs.append(ownPath);
    const QStringList pluginPaths
        = qEnvironmentVariable("QT_PLUGIN_PATH").split(QDir::listSeparator(), Qt::SkipEmptyParts);
    for (const QString &path : pluginPaths)
        dirs.append(path + QStringLiteral("/platforms"));
    dirs.append(QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/platforms"));
    return dirs;
}

bool isPluginInstalled(const QString &plugin)
{
    // Two passes: the cheap file-name test runs over every directory before any metadata is read,
    // so "xcb" is found as libqxcb.so without opening a plugin.
    const QStringList dirs = platformPluginDirs();
    for (const QString &dir : dirs) {
        if (QFileInfo::exists(dir + QStringLiteral("/libq") + plugin.toLower() + QStringLiteral(".so")))
            return true;
    }
    // Qt knows a plugin by the keys in its metadata, which its file name need not show ("wayland" is
    // libqwayland-generic.so); reading the metadata loads no library.
    for (const QString &dir : dirs) {
        const QStringList files = QDir(dir).entryList({QStringLiteral("*.so")}, QDir::Files);
        for (const QString &file : files) {
            // A file that is not a valid plugin yields empty metadata, so its key array is empty
            // and it matches nothing.
            const QJsonArray keys = QPluginLoader(dir + QLatin1Char('/') + file)
                                        .metaData()
                                        .value(QLatin1StringView("MetaData"))
                                        .toObject()
                                        .value(QLatin1StringView("Keys"))
                                        .toArray();
            for (const QJsonValue &key : keys) {
                if (key.toString().compare(plugin, Qt::CaseInsensitive) == 0)
                    return true;
            }
        }
    }
    return false;
}

// At most one connection is held; each later successful probe releases the previous one before
// storing its own.
xcb_connection_t *heldDisplay = nullptr;

void releaseHeldDisplay()
{
    // The pointer is cleared after disconnecting, so a second call, for example from a second
    // registration of the routine, does nothing.
    if (heldDisplay)
        xcb_disconnect(heldDisplay);
    heldDisplay = nullptr;
}

std::optional<QString> askX11Server(const QString &display)
{
    // libxcb writes a refusing server's reason ("Authorization required…") straight to stderr; it is caught
    // here to become part of the program's one line. Non-blocking, so an overlong reason cannot hang the write.
    int reasonPipe[2];
    // If the pipe cannot be made, stderr is left alone and the reason stays empty.
    const bool catching = ::pipe2(reasonPipe, O_CLOEXEC | O_NONBLOCK) == 0;
    // If stderr cannot be saved, it is not redirected, and the pipe is still read but yields
    // nothing.
    const int savedStderr = catching ? ::dup(STDERR_FILENO) : -1;
    if (savedStderr >= 0)
        ::dup2(reasonPipe[1], STDERR_FILENO);
    xcb_connection_t *connection = xcb_connect(display.toLocal8Bit().constData(), nullptr);
    QByteArray reason;
    // stderr is restored right after the connect, so only libxcb's output during the connect lands
    // in the pipe.
    if (savedStderr >= 0) {
        ::dup2(savedStderr, STDERR_FILENO);
        ::close(savedStderr);
    }
    if (catching) {
        ::close(reasonPipe[1]);
        char buffer[512];
        // One read of at most 512 bytes: a longer reason is cut off, and a failed read leaves the
        // reason empty.
        const ssize_t length = ::read(reasonPipe[0], buffer, sizeof buffer);
        if (length > 0)
            reason = QByteArray(buffer, length);
        ::close(reasonPipe[0]);
    }

    if (xcb_connection_has_error(connection) == 0) {
        // Held until Qt has connected too: an X server whose last client leaves resets itself and refuses
        // whoever connects meanwhile, and under a bare Xvfb that would be Qt, a moment later.
        releaseHeldDisplay();
        heldDisplay = connection;
        // Registered on each success; since releasing is idempotent, a routine run more than once
        // does no harm.
        qAddPreRoutine(releaseHeldDisplay);
        return std::nullopt;
    }
    // libxcb returns a connection object even on failure; it is freed here.
    xcb_disconnect(connection);
    // simplified() folds the server's lines and spaces into one line, and an empty capture gives
    // an empty reason.
    return QString::fromLocal8Bit(reason).simplified();
}

bool canConnectToWayland(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // sun_path needs a terminating NUL, so a name that fills it entirely is rejected; the zeroed
    // address supplies the NUL after a shorter name.
    if (name.size() >= qsizetype(sizeof address.sun_path))
        return false;
    std::memcpy(address.sun_path, name.constData(), name.size());
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    // The socket is only connected to test the listener and is closed at once, whether or not the
    // connect succeeded.
    const bool accepted = ::connect(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0;
    ::close(fd);
    return accepted;
}

// libdbus's own test for the bus of a systemd user session, which it prefers to launching one.
bool userBusExists(const QString &runtimeDir)
{
    if (runtimeDir.isEmpty())
        return false;
    struct stat status;
    // The bus counts only if "bus" in the runtime directory exists, is a socket and belongs to the
    // current user.
    return ::stat(QFile::encodeName(runtimeDir + QStringLiteral("/bus")).constData(), &status) == 0
        && S_ISSOCK(status.st_mode) && status.st_uid == ::getuid();
}

} // namespace

DisplaySettings DisplaySettings::fromEnvironment()
{
    DisplaySettings settings;
    settings.platform = qEnvironmentVariable("QT_QPA_PLATFORM");
    settings.sessionType = qEnvironmentVariable("XDG_SESSION_TYPE");
    settings.x11Display = qEnvironmentVariable("DISPLAY");
    settings.waylandDisplay = qEnvironmentVariable("WAYLAND_DISPLAY");
    // Only whether WAYLAND_SOCKET is set matters, not its value.
    settings.waylandSocket = !qEnvironmentVariableIsEmpty("WAYLAND_SOCKET");
    settings.runtimeDir = qEnvironmentVariable("XDG_RUNTIME_DIR");
    return settings;
}

DisplayProbes DisplayProbes::real()
{
    return {isPluginInstalled, askX11Server, canConnectToWayland};
}

// Empty when a candidate plugin is installed and opens its display. For example, in a Wayland
// session without QT_QPA_PLATFORM, with both plugins installed, a refusing Wayland socket and an
// accepting DISPLAY, the loop moves on to xcb and returns empty; had both failed, the Wayland
// message, found first, would be returned.
QString displayProblem(const DisplaySettings &settings, const DisplayProbes &probes)
{
    // Qt's own choice: QT_QPA_PLATFORM when set, else Wayland in a Wayland session with X11 behind it, else X11.
    const bool namedByUser = !settings.platform.isEmpty();
    QStringList candidates;
    if (namedByUser)
        candidates = settings.platform.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    else if (settings.sessionType == QLatin1StringView("wayland"))
        candidates = {QStringLiteral("wayland"), QStringLiteral("xcb")};
    else
        candidates = {QStringLiteral("xcb")};

    // Qt takes the first plugin that loads. Should none, the first one that is installed tells the most.
    QString missing;
    QString failure;
    for (const QString &candidate : std::as_const(candidates)) {
        const QString plugin = candidate.section(QLatin1Char(':'), 0, 0); // options may follow a colon
        if (!probes.pluginInstalled(plugin)) {
            if (missing.isEmpty())
                missing = missingPlugin(plugin, namedByUser);
            continue;
        }
        const QString why = openFailure(plugin, settings, probes);
        if (why.isEmpty())
            return {};
        if (failure.isEmpty())
            failure = why;
    }
    // An installed plugin that failed to open is reported in preference to one that is missing.
    if (!failure.isEmpty())
        return failure;
    if (!missing.isEmpty())
        return missing;
    // Reached only with no candidates at all, as for QT_QPA_PLATFORM=";;", since every candidate
    // otherwise sets missing or failure, or returns.
    return QStringLiteral("kazetori: cannot open a display: QT_QPA_PLATFORM names no Qt platform");
}

std::optional<QByteArray> sessionBusOverride(const QByteArray &address, bool userBusExists)
{
    // An address already set is left untouched, and so is an unset one when the user bus exists.
    if (!address.isEmpty() || userBusExists)
        return std::nullopt;
    return QByteArrayLiteral("disabled:");
}

// No value lets the program go on; a value is the exit status, after the problem has been printed.
std::optional<int> prepareEnvironment()
{
    const QString runtimeDir = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (const auto address = sessionBusOverride(qgetenv("DBUS_SESSION_BUS_ADDRESS"), userBusExists(runtimeDir)))
        qputenv("DBUS_SESSION_BUS_ADDRESS", *address);

    const QString problem = displayProblem(DisplaySettings::fromEnvironment(), DisplayProbes::real());
    if (problem.isEmpty())
        return std::nullopt;
    std::fputs(qPrintable(problem + QLatin1Char('\n')), stderr);
    return 1;
}

} // namespace kazetori
