// Before Qt starts: which display the program finds from the environment, and the one line it prints when it
// finds none; and when libdbus is kept from launching a session bus of its own. The system is answered by
// fakes: a set of installed platform plugins, of X displays that open and of Wayland sockets that accept. The
// line is in English, or in Japanese where that is the messages' language.
#include "app/environment.h"
#include "core/messages.h"

#include <QtTest>

using kazetori::DisplaySettings;

namespace {

// The advice that ends each line about a display that could not be opened. Lines about a missing
// plugin, or a QT_QPA_PLATFORM that names none, end with their own advice and do not use it.
const QString howToRun = QStringLiteral("; run it in a desktop session, or use xvfb-run kazetori for a virtual one");
// The Japanese form of the same advice, used only by the rows of displayInJapanese_data.
const QString howToRunInJapanese = QStringLiteral(
    "。デスクトップのセッションで起動するか、xvfb-run kazetori で仮想ディスプレイ上で起動してください");

// The three lists answer the three probes. A display or socket not listed fails. A plugin is
// installed only if its exact name is listed.
struct FakeSystem
{
    QStringList plugins;
    QStringList x11Displays;
    QStringList waylandSockets;
    // Every display the program tried, in order.
    QStringList tried;

    // The three callables capture this, so this FakeSystem must outlive the probes it returns.
    // They are given in the order DisplayProbes takes them: plugin lookup, X display open, Wayland
    // socket connect.
    kazetori::DisplayProbes probes()
    {
        return {[this](const QString &plugin) { return plugins.contains(plugin); },
            [this](const QString &display) -> std::optional<QString> {
                // Recorded before the answer is decided, so a display that fails to open still
                // counts as tried.
                tried.append(display);
                // std::nullopt means the display opened. A returned string means it failed, and
                // the string is the server's reason.
                if (x11Displays.contains(display))
                    return std::nullopt;
                // "refusing:0" is the one display that fails with a reason, which the problem line
                // quotes in parentheses. Any other unlisted display fails with an empty reason,
                // and its line has no parentheses, as with ":99".
                return display == QLatin1StringView("refusing:0") ? QStringLiteral("Authorization required")
                                                                  : QString();
            },
            [this](const QString &socket) {
                // Only Wayland socket attempts and X display attempts reach tried. Plugin lookups
                // are not recorded.
                tried.append(socket);
                // The rows list full socket paths such as "/run/user/1000/wayland-0". A relative
                // WAYLAND_DISPLAY only succeeds if the code under test joins it to the runtime
                // directory first.
                return waylandSockets.contains(socket);
            }};
    }
};

// Arguments in order: QT_QPA_PLATFORM, session type, DISPLAY, WAYLAND_DISPLAY, runtime directory.
// The last two default to empty. waylandSocket is left at its default and set only by
// waylandSocketHandedDown.
DisplaySettings settings(const QString &platform, const QString &sessionType, const QString &x11Display,
    const QString &waylandDisplay = {}, const QString &runtimeDir = {})
{
    DisplaySettings result;
    result.platform = platform;
    result.sessionType = sessionType;
    result.x11Display = x11Display;
    result.waylandDisplay = waylandDisplay;
    result.runtimeDir = runtimeDir;
    return result;
}

} // namespace

// Needed so DisplaySettings can be a QTest data column and be fetched with QFETCH.
Q_DECLARE_METATYPE(DisplaySettings)

class TestEnvironment : public QObject
{
    Q_OBJECT
private slots:
    // Runs after each row of each test. Choosing from an empty list undoes the Japanese chosen in
    // displayInJapanese, so English rows that follow are not affected.
    void cleanup() { kazetori::chooseMessageLanguage(QStringList{}); }

    // An empty problem means a display was found and nothing should be printed.
    void display_data()
    {
        QTest::addColumn<DisplaySettings>("environment");
        QTest::addColumn<QStringList>("plugins");
        QTest::addColumn<QStringList>("x11Displays");
        QTest::addColumn<QStringList>("waylandSockets");
        QTest::addColumn<QString>("problem");

        // xcb lacks the Wayland plugin, and both has it. Offscreen is present in each set.
        const QStringList xcb{"xcb", "offscreen"};
        const QStringList both{"xcb", "wayland", "offscreen"};
        // socket is runtime plus "/wayland-0": the path the Wayland probe must try for
        // WAYLAND_DISPLAY "wayland-0".
        const QString runtime = QStringLiteral("/run/user/1000");
        const QString socket = QStringLiteral("/run/user/1000/wayland-0");

        QTest::addRow("an X11 session") << settings({}, "x11", ":0") << xcb << QStringList{":0"} << QStringList{}
                                        << QString();
        QTest::addRow("no session type at all means X11")
            << settings({}, {}, "localhost:10.0") << xcb << QStringList{"localhost:10.0"} << QStringList{} << QString();
        // ":0" would open, but with DISPLAY empty it is never tried, so the line blames DISPLAY.
        QTest::addRow("DISPLAY not set") << settings({}, {}, {}) << xcb << QStringList{":0"} << QStringList{}
                                         << "kazetori: cannot open a display: DISPLAY is not set" + howToRun;
        QTest::addRow("DISPLAY names a display nobody serves")
            << settings({}, "x11", ":99") << xcb << QStringList{":0"} << QStringList{}
            << "kazetori: cannot open the display \":99\"" + howToRun;
        QTest::addRow("the X server's reason for refusing")
            << settings({}, "x11", "refusing:0") << xcb << QStringList{":0"} << QStringList{}
            << "kazetori: cannot open the display \"refusing:0\" (Authorization required)" + howToRun;
        // Without the xcb plugin the line names the package to install in place of howToRun.
        QTest::addRow("X11 plugin missing")
            << settings({}, {}, ":0") << QStringList{"offscreen"} << QStringList{":0"} << QStringList{}
            << "kazetori: cannot open a display: the Qt platform \"xcb\" is not installed; install the Debian "
               "package libqt6gui6";

        QTest::addRow("a Wayland session") << settings({}, "wayland", {}, "wayland-0", runtime) << both << QStringList{}
                                           << QStringList{socket} << QString();
        // The session says Wayland, but without the wayland plugin the search goes straight to
        // DISPLAY ":0", which opens.
        QTest::addRow("a Wayland session without Qt's Wayland plugin uses X11") << settings({}, "wayland", ":0",
            "wayland-0", runtime) << xcb << QStringList{":0"} << QStringList{} << QString();
        // The plugin is installed but no socket accepts, so the Wayland probe fails and X ":0" is
        // used instead.
        QTest::addRow("a Wayland session whose compositor is gone uses X11")
            << settings({}, "wayland", ":0", "wayland-0", runtime) << both << QStringList{":0"} << QStringList{}
            << QString();
        // Only the wayland-0 socket would accept, wayland-1 is asked for, and DISPLAY is empty.
        // Since the session is Wayland, the line names the Wayland display rather than DISPLAY.
        QTest::addRow("a Wayland session with neither display names Wayland's")
            << settings({}, "wayland", {}, "wayland-1", runtime) << both << QStringList{} << QStringList{socket}
            << "kazetori: cannot open the Wayland display \"wayland-1\"" + howToRun;
        // With the plugin missing, Wayland is not a candidate, so the line is the X11 one even in
        // a Wayland session.
        QTest::addRow("a Wayland session without the plugin or DISPLAY names X11's")
            << settings({}, "wayland", {}, "wayland-0", runtime) << xcb << QStringList{} << QStringList{socket}
            << "kazetori: cannot open a display: DISPLAY is not set" + howToRun;
        QTest::addRow("no WAYLAND_DISPLAY means wayland-0")
            << settings("wayland", {}, {}, {}, runtime) << both << QStringList{} << QStringList{socket} << QString();
        // An absolute WAYLAND_DISPLAY needs no runtime directory; the probe is asked for
        // "/tmp/compositor" itself.
        QTest::addRow("an absolute WAYLAND_DISPLAY is the socket itself")
            << settings("wayland", {}, {}, "/tmp/compositor", {}) << both << QStringList{}
            << QStringList{"/tmp/compositor"} << QString();
        // The socket at runtime/wayland-0 would accept, but with the runtime directory empty a
        // bare name cannot become a path. This reports a problem before any probe.
        QTest::addRow("no runtime directory for a Wayland socket name")
            << settings("wayland", {}, {}, "wayland-0", {}) << both << QStringList{} << QStringList{socket}
            << "kazetori: cannot open a Wayland display: XDG_RUNTIME_DIR is not set" + howToRun;

        // The named platform wins over the Wayland session: xcb is used and the accepting Wayland
        // socket is irrelevant.
        QTest::addRow("QT_QPA_PLATFORM overrides the session")
            << settings("xcb", "wayland", ":0", "wayland-0", runtime) << both << QStringList{":0"} << QStringList{}
            << QString();
        QTest::addRow("QT_QPA_PLATFORM names a plugin that is not installed")
            << settings("nonsense", "x11", ":0") << xcb << QStringList{":0"} << QStringList{}
            << "kazetori: cannot open a display: the Qt platform \"nonsense\" (named by QT_QPA_PLATFORM) is not "
               "installed; unset QT_QPA_PLATFORM to let Qt choose";
        // Even though X ":0" would open, a platform named by QT_QPA_PLATFORM is not replaced by
        // another one. The line gives the package to install.
        QTest::addRow("QT_QPA_PLATFORM names Wayland, not installed")
            << settings("wayland", {}, ":0", "wayland-0", runtime) << xcb << QStringList{":0"} << QStringList{socket}
            << "kazetori: cannot open a display: the Qt platform \"wayland\" (named by QT_QPA_PLATFORM) is not "
               "installed; install the Debian package qt6-wayland";
        // Traced: "nonsense" is not installed and is skipped. "wayland" is installed, but
        // WAYLAND_DISPLAY and the runtime directory are empty, so it cannot open. "xcb" then opens
        // ":0", so there is no problem.
        QTest::addRow("QT_QPA_PLATFORM's fallback list takes the first that opens")
            << settings("nonsense;wayland;xcb", {}, ":0") << both << QStringList{":0"} << QStringList{} << QString();
        // Text after the colon is options for the plugin. Only "xcb" is looked up, and it is
        // found.
        QTest::addRow("QT_QPA_PLATFORM's options after a colon")
            << settings("xcb:nomitshm", {}, ":0") << xcb << QStringList{":0"} << QStringList{} << QString();
        // ";" splits into empty names only, so there is no plugin to try. This line has no
        // howToRun.
        QTest::addRow("QT_QPA_PLATFORM names no plugin")
            << settings(";", {}, ":0") << xcb << QStringList{":0"} << QStringList{}
            << "kazetori: cannot open a display: QT_QPA_PLATFORM "
               "names no Qt platform";
        // With offscreen named, an empty DISPLAY and no accepting display are still no problem.
        QTest::addRow("offscreen needs no display")
            << settings("offscreen", {}, {}) << xcb << QStringList{} << QStringList{} << QString();
    }

    void display()
    {
        QFETCH(DisplaySettings, environment);
        QFETCH(QStringList, plugins);
        QFETCH(QStringList, x11Displays);
        QFETCH(QStringList, waylandSockets);
        QFETCH(QString, problem);
        // tried starts empty for each row.
        FakeSystem system{plugins, x11Displays, waylandSockets, {}};
        QCOMPARE(kazetori::displayProblem(environment, system.probes()), problem);
    }

    // Each of the lines once more, in Japanese; the names of variables, platforms and packages, the display's
    // name and the X server's reason stay as they are.
    void displayInJapanese_data()
    {
        // Only the environment and plugins vary here. Every row opens X ":0" and has no accepting
        // Wayland socket, as fixed in displayInJapanese.
        QTest::addColumn<DisplaySettings>("environment");
        QTest::addColumn<QStringList>("plugins");
        QTest::addColumn<QString>("problem");

        const QStringList xcb{"xcb", "offscreen"};
        const QStringList both{"xcb", "wayland", "offscreen"};
        const QString runtime = QStringLiteral("/run/user/1000");

        QTest::addRow("DISPLAY not set") << settings({}, {},
            {}) << xcb << "kazetori: ディスプレイを開けません: DISPLAY が設定されていません" + howToRunInJapanese;
        QTest::addRow("DISPLAY names a display nobody serves")
            << settings({}, "x11", ":99") << xcb << "kazetori: ディスプレイ \":99\" を開けません" + howToRunInJapanese;
        QTest::addRow("the X server's reason for refusing")
            << settings({}, "x11", "refusing:0") << xcb
            << "kazetori: ディスプレイ \"refusing:0\" を開けません (Authorization required)" + howToRunInJapanese;
        QTest::addRow("X11 plugin missing")
            << settings({}, {}, ":0") << QStringList{"offscreen"}
            << "kazetori: ディスプレイを開けません: Qt のプラットフォーム \"xcb\" がインストールされていません。Debian "
               "のパッケージ libqt6gui6 をインストールしてください";
        // No socket accepts here at all, and the line still names wayland-1, the requested
        // display.
        QTest::addRow("a Wayland session with neither display names Wayland's")
            << settings({}, "wayland", {}, "wayland-1", runtime) << both
            << "kazetori: Wayland のディスプレイ \"wayland-1\" を開けません" + howToRunInJapanese;
        QTest::addRow("no runtime directory for a Wayland socket name")
            << settings("wayland", {}, {}, "wayland-0", {}) << both
            << "kazetori: Wayland のディスプレイを開けません: XDG_RUNTIME_DIR が設定されていません"
                + howToRunInJapanese;
        QTest::addRow("QT_QPA_PLATFORM names a plugin that is not installed")
            << settings("nonsense", "x11", ":0") << xcb
            << "kazetori: ディスプレイを開けません: QT_QPA_PLATFORM で指定された Qt のプラットフォーム \"nonsense\" "
               "がインストールされていません。QT_QPA_PLATFORM を解除すれば Qt が自動で選びます";
        QTest::addRow("QT_QPA_PLATFORM names Wayland, not installed")
            << settings("wayland", {}, ":0", "wayland-0", runtime) << xcb
            << "kazetori: ディスプレイを開けません: QT_QPA_PLATFORM で指定された Qt のプラットフォーム \"wayland\" "
               "がインストールされていません。Debian のパッケージ qt6-wayland をインストールしてください";
        QTest::addRow("QT_QPA_PLATFORM names no plugin")
            << settings(";", {}, ":0") << xcb
            << "kazetori: ディスプレイを開けません: QT_QPA_PLATFORM に Qt のプラットフォームが指定されていません";
    }

    void displayInJapanese()
    {
        QFETCH(DisplaySettings, environment);
        QFETCH(QStringList, plugins);
        QFETCH(QString, problem);
        // The language is checked before probing, so a failed choice shows as its own mismatch
        // rather than as a wrong line. cleanup switches back after each row.
        QCOMPARE(kazetori::chooseMessageLanguage(QStringList{"ja_JP"}), QStringLiteral("ja"));
        FakeSystem system{plugins, {":0"}, {}, {}};
        QCOMPARE(kazetori::displayProblem(environment, system.probes()), problem);
    }

    void theFirstDisplayThatOpensEndsTheSearch()
    {
        // Wayland comes first in a Wayland session; once it answers, X11 is not disturbed.
        FakeSystem system{{"xcb", "wayland"}, {":0"}, {"/run/user/1000/wayland-0"}, {}};
        const QString problem
            = kazetori::displayProblem(settings({}, "wayland", ":0", "wayland-0", "/run/user/1000"), system.probes());
        QCOMPARE(problem, QString());
        // tried holds only the Wayland socket, which shows the X probe was never called once
        // Wayland answered.
        QCOMPARE(system.tried, QStringList{"/run/user/1000/wayland-0"});
    }

    void waylandSocketHandedDown()
    {
        DisplaySettings environment = settings("wayland", {}, {}, {}, {});
        // Although WAYLAND_DISPLAY and the runtime directory are both empty, there is no problem
        // and no socket is probed at all.
        environment.waylandSocket = true;
        FakeSystem system{{"wayland"}, {}, {}, {}};
        QCOMPARE(kazetori::displayProblem(environment, system.probes()), QString());
        QVERIFY(system.tried.isEmpty());
    }

    // address is the session bus address as found. userBus says whether a user bus exists in the
    // runtime directory. runWith is the expected override, empty when none is set.
    void sessionBus_data()
    {
        QTest::addColumn<QByteArray>("address");
        QTest::addColumn<bool>("userBus");
        QTest::addColumn<QByteArray>("runWith");
        QTest::addRow("no bus anywhere: none, rather than a launched one")
            << QByteArray() << false << QByteArray("disabled:");
        // A non-null but empty QByteArray is treated the same as a null one.
        QTest::addRow("an empty address is no address") << QByteArray("") << false << QByteArray("disabled:");
        QTest::addRow("the session's bus is kept for screen readers")
            << QByteArray("unix:path=/run/user/1000/bus") << false << QByteArray();
        QTest::addRow("the user bus in the runtime directory is kept") << QByteArray() << true << QByteArray();
    }

    void sessionBus()
    {
        QFETCH(QByteArray, address);
        QFETCH(bool, userBus);
        QFETCH(QByteArray, runWith);
        // value_or turns std::nullopt into an empty QByteArray, so rows expecting empty assert
        // that no override is returned at all.
        QCOMPARE(kazetori::sessionBusOverride(address, userBus).value_or(QByteArray()), runWith);
    }
};

// No application object is created, so every check here runs without Qt opening a display.
QTEST_APPLESS_MAIN(TestEnvironment)
#include "test_environment.moc"
