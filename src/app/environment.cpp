#include "app/environment.h"

#include "core/messages.h"

#include <QDir>
#include <QStringList>

namespace kazetori {

namespace {

// The reason a display did not open, with what to do instead.
QString withHowToRun(const QString &reason)
{
    //: %1 is one of the lines that say why no display opened.
    return translate("Display", "%1; run it in a desktop session, or use xvfb-run kazetori for a virtual one")
        .arg(reason);
}

QString withPackage(const QString &reason, const char *package)
{
    //: %1 says what is missing; %2 is the name of a Debian package, as apt-get takes it.
    return translate("Display", "%1; install the Debian package %2").arg(reason, QLatin1StringView(package));
}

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
    const QString line = namedByUser
        ? translate("Display",
            "kazetori: cannot open a display: the Qt platform \"%1\" (named by QT_QPA_PLATFORM) is not installed")
              .arg(plugin)
        : translate("Display", "kazetori: cannot open a display: the Qt platform \"%1\" is not installed").arg(plugin);
    if (isPlugin(plugin, QLatin1StringView("xcb")))
        return withPackage(line, "libqt6gui6");
    if (isWayland(plugin))
        return withPackage(line, "qt6-wayland");
    //: %1 says that the platform QT_QPA_PLATFORM names is missing.
    if (namedByUser)
        return translate("Display", "%1; unset QT_QPA_PLATFORM to let Qt choose").arg(line);
    return line;
}

// Empty when the plugin can open its display.
QString openFailure(const QString &plugin, const DisplaySettings &settings, const DisplayProbes &probes)
{
    if (isPlugin(plugin, QLatin1StringView("xcb"))) {
        if (settings.x11Display.isEmpty())
            return withHowToRun(translate("Display", "kazetori: cannot open a display: DISPLAY is not set"));
        const std::optional<QString> refusal = probes.x11Refusal(settings.x11Display);
        if (!refusal)
            return {};
        if (refusal->isEmpty())
            return withHowToRun(
                translate("Display", "kazetori: cannot open the display \"%1\"").arg(settings.x11Display));
        //: %2 is the X server's reason for refusing, in its own words.
        return withHowToRun(
            translate("Display", "kazetori: cannot open the display \"%1\" (%2)").arg(settings.x11Display, *refusal));
    }
    if (isWayland(plugin)) {
        if (settings.waylandSocket)
            return {};
        // libwayland's own rules: a relative name lives in the runtime directory, and no name means wayland-0.
        const QString name = settings.waylandDisplay.isEmpty() ? QStringLiteral("wayland-0") : settings.waylandDisplay;
        QString path = name;
        if (!QDir::isAbsolutePath(name)) {
            if (settings.runtimeDir.isEmpty())
                return withHowToRun(
                    translate("Display", "kazetori: cannot open a Wayland display: XDG_RUNTIME_DIR is not set"));
            path = settings.runtimeDir + QLatin1Char('/') + name;
        }
        if (!probes.waylandSocketAccepts(path))
            return withHowToRun(translate("Display", "kazetori: cannot open the Wayland display \"%1\"").arg(name));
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
    return translate("Display", "kazetori: cannot open a display: QT_QPA_PLATFORM names no Qt platform");
}

std::optional<QByteArray> sessionBusOverride(const QByteArray &address, bool userBusExists)
{
    if (!address.isEmpty() || userBusExists)
        return std::nullopt;
    return QByteArrayLiteral("disabled:");
}

} // namespace kazetori
