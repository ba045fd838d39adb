#include "app/environment.h"

#include <QDir>
#include <QStringList>

namespace kazetori {

namespace {

const QString howToRun = QStringLiteral("; run it in a desktop session, or use xvfb-run kazetori for a virtual one");

bool isPlugin(const QString &plugin, QLatin1StringView name)
{
    return plugin.compare(name, Qt::CaseInsensitive) == 0;
}

bool isWayland(const QString &plugin)
{
    return plugin.startsWith(QLatin1StringView("wayland"), Qt::CaseInsensitive);
}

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
        if (settings.x11Display.isEmpty())
            return QStringLiteral("kazetori: cannot open a display: DISPLAY is not set") + howToRun;
        const std::optional<QString> refusal = probes.x11Refusal(settings.x11Display);
        if (!refusal)
            return {};
        const QString reason = refusal->isEmpty() ? QString() : QStringLiteral(" (%1)").arg(*refusal);
        return QStringLiteral("kazetori: cannot open the display \"%1\"%2").arg(settings.x11Display, reason) + howToRun;
    }
    if (isWayland(plugin)) {
        if (settings.waylandSocket)
            return {};
        // libwayland's own rules: a relative name lives in the runtime directory, and no name means wayland-0.
        const QString name = settings.waylandDisplay.isEmpty() ? QStringLiteral("wayland-0") : settings.waylandDisplay;
        QString path = name;
        if (!QDir::isAbsolutePath(name)) {
            if (settings.runtimeDir.isEmpty())
                return QStringLiteral("kazetori: cannot open a Wayland display: XDG_RUNTIME_DIR is not set") + howToRun;
            path = settings.runtimeDir + QLatin1Char('/') + name;
        }
        if (!probes.waylandSocketAccepts(path))
            return QStringLiteral("kazetori: cannot open the Wayland display \"%1\"").arg(name) + howToRun;
        return {};
    }
    return {};
}

} // namespace

DisplaySettings DisplaySettings::fromEnvironment()
{
    DisplaySettings settings;
    settings.platform = qEnvironmentVariable("QT_QPA_PLATFORM");
    settings.sessionType = qEnvironmentVariable("XDG_SESSION_TYPE");
    settings.x11Display = qEnvironmentVariable("DISPLAY");
    settings.waylandDisplay = qEnvironmentVariable("WAYLAND_DISPLAY");
    settings.waylandSocket = !qEnvironmentVariableIsEmpty("WAYLAND_SOCKET");
    settings.runtimeDir = qEnvironmentVariable("XDG_RUNTIME_DIR");
    return settings;
}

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
    if (!failure.isEmpty())
        return failure;
    if (!missing.isEmpty())
        return missing;
    return QStringLiteral("kazetori: cannot open a display: QT_QPA_PLATFORM names no Qt platform");
}

std::optional<QByteArray> sessionBusOverride(const QByteArray &address, bool userBusExists)
{
    if (!address.isEmpty() || userBusExists)
        return std::nullopt;
    return QByteArrayLiteral("disabled:");
}

} // namespace kazetori
