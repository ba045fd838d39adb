// The display and session bus of a Linux desktop, asked as Qt's own xcb and Wayland plugins and libdbus would
// ask them: the plugin files, the X server through libxcb, the Wayland socket and the user bus through POSIX.
#include "app/environment.h"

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

QStringList platformPluginDirs()
{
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

xcb_connection_t *heldDisplay = nullptr;

void releaseHeldDisplay()
{
    if (heldDisplay)
        xcb_disconnect(heldDisplay);
    heldDisplay = nullptr;
}

std::optional<QString> askX11Server(const QString &display)
{
    // libxcb writes a refusing server's reason ("Authorization required…") straight to stderr; it is caught
    // here to become part of the program's one line. Non-blocking, so an overlong reason cannot hang the write.
    int reasonPipe[2];
    const bool catching = ::pipe2(reasonPipe, O_CLOEXEC | O_NONBLOCK) == 0;
    const int savedStderr = catching ? ::dup(STDERR_FILENO) : -1;
    if (savedStderr >= 0)
        ::dup2(reasonPipe[1], STDERR_FILENO);
    xcb_connection_t *connection = xcb_connect(display.toLocal8Bit().constData(), nullptr);
    QByteArray reason;
    if (savedStderr >= 0) {
        ::dup2(savedStderr, STDERR_FILENO);
        ::close(savedStderr);
    }
    if (catching) {
        ::close(reasonPipe[1]);
        char buffer[512];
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
        qAddPreRoutine(releaseHeldDisplay);
        return std::nullopt;
    }
    xcb_disconnect(connection);
    return QString::fromLocal8Bit(reason).simplified();
}

bool canConnectToWayland(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (name.size() >= qsizetype(sizeof address.sun_path))
        return false;
    std::memcpy(address.sun_path, name.constData(), name.size());
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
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
    return ::stat(QFile::encodeName(runtimeDir + QStringLiteral("/bus")).constData(), &status) == 0
        && S_ISSOCK(status.st_mode) && status.st_uid == ::getuid();
}

} // namespace

DisplayProbes DisplayProbes::real()
{
    return {isPluginInstalled, askX11Server, canConnectToWayland};
}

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
