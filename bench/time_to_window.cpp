// Starts a program and reports, for its window titled TITLE, what a user waits for: the microseconds from
// launch until the window is mapped and until its first whole frame is painted, and the program's peak
// resident memory once painting has settled. Used by budgets.sh, under Xvfb without a window manager, so
// the program's top-level window is a child of the root window and is painted into directly.
//   time_to_window TITLE PROGRAM [ARGUMENT...]   prints "MAP_MICROSECONDS PAINT_MICROSECONDS PEAK_KIB"
//
// It must not slow the program it measures: it sleeps in poll() until the X server or the child has news,
// watches damage with the XDamage extension instead of reading pixels back, and reads /proc only once.
// A frame counts as painted when the damage reported since the window was created covers the whole window;
// a map alone paints nothing, since Qt gives its windows no background for the server to fill.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xdamage.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <map>
#include <poll.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

namespace {

using Clock = std::chrono::steady_clock;

// Paint has settled once the window has had no damage for this long, or at the latest this long after its
// first frame (a clock ticking every second would otherwise keep it unsettled).
constexpr auto quietAfterPaint = std::chrono::milliseconds(300);
constexpr auto longestSettle = std::chrono::milliseconds(1000);
// A program whose window has not been painted by then is reported as failing, not waited for forever.
constexpr auto longestStart = std::chrono::seconds(30);

int childPipe[2] = {-1, -1};

void onChildEnded(int)
{
    const int saved = errno;
    [[maybe_unused]] const ssize_t written = write(childPipe[1], "x", 1);
    errno = saved;
}

// Windows are created and destroyed while we look at them; asking about one that has gone is not an error.
int ignoreXError(Display *, XErrorEvent *)
{
    return 0;
}

std::string windowTitle(Display *display, Window window)
{
    Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
    Atom netName = XInternAtom(display, "_NET_WM_NAME", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char *data = nullptr;
    std::string title;
    if (XGetWindowProperty(display, window, netName, 0, 1024, False, utf8, &type, &format, &count, &after, &data)
            == Success
        && data) {
        title.assign(reinterpret_cast<char *>(data), count);
        XFree(data);
    }
    return title;
}

long peakResidentKib(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmHWM:", 0) == 0)
            return std::stol(line.substr(6));
    }
    return -1;
}

long microsSince(Clock::time_point start, Clock::time_point end)
{
    return std::chrono::duration_cast<std::chrono::microseconds>(end - start).count();
}

// The damage reported on one top-level window since it was created.
struct Watched
{
    Damage damage = 0;
    Region painted = nullptr;
    int width = 0;
    int height = 0;
};

bool wholeWindowPainted(const Watched &watched)
{
    return watched.width > 0 && watched.height > 0
        && XRectInRegion(watched.painted, 0, 0, watched.width, watched.height) == RectangleIn;
}

void stop(pid_t child)
{
    kill(child, SIGTERM);
    for (int i = 0; i < 50; ++i) {
        if (waitpid(child, nullptr, WNOHANG) == child)
            return;
        poll(nullptr, 0, 100);
    }
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: time_to_window TITLE PROGRAM [ARGUMENT...]\n");
        return 2;
    }
    const std::string wanted = argv[1];
    Display *display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "time_to_window: no X display\n");
        return 1;
    }
    int damageEvent = 0, damageError = 0;
    if (!XDamageQueryExtension(display, &damageEvent, &damageError)) {
        std::fprintf(stderr, "time_to_window: the X server has no DAMAGE extension\n");
        return 1;
    }
    XSetErrorHandler(ignoreXError);
    const int xFd = ConnectionNumber(display);
    // The program gets a display connection of its own, not a share of ours.
    fcntl(xFd, F_SETFD, FD_CLOEXEC);
    const Window root = DefaultRootWindow(display);
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, False);

    if (pipe2(childPipe, O_CLOEXEC | O_NONBLOCK) != 0) {
        std::perror("time_to_window: pipe");
        return 1;
    }
    struct sigaction action
    {
    };
    action.sa_handler = onChildEnded;
    action.sa_flags = SA_RESTART | SA_NOCLDSTOP;
    sigaction(SIGCHLD, &action, nullptr);

    // Our standard output is the one result line; whatever the program prints goes to standard error.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, STDERR_FILENO, STDOUT_FILENO);
    pid_t child = 0;
    const Clock::time_point start = Clock::now();
    const int spawned = posix_spawn(&child, argv[2], &actions, nullptr, argv + 2, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        std::fprintf(stderr, "time_to_window: cannot start %s: %s\n", argv[2], std::strerror(spawned));
        return 1;
    }

    std::map<Window, Watched> windows;
    Window target = None;
    long mapMicros = -1, paintMicros = -1;
    Clock::time_point paintedAt, lastDamage;
    bool childEnded = false;

    auto forget = [&](Window window) {
        auto found = windows.find(window);
        if (found != windows.end()) {
            XDestroyRegion(found->second.painted);
            windows.erase(found);
        }
    };

    for (;;) {
        while (XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            const Clock::time_point now = Clock::now();
            if (event.type == CreateNotify && event.xcreatewindow.parent == root) {
                // Watched from its creation, so no paint can come before the watch does.
                Watched watched;
                watched.damage = XDamageCreate(display, event.xcreatewindow.window, XDamageReportRawRectangles);
                watched.painted = XCreateRegion();
                forget(event.xcreatewindow.window);
                windows.emplace(event.xcreatewindow.window, watched);
                XFlush(display);
            } else if (event.type == DestroyNotify) {
                forget(event.xdestroywindow.window);
            } else if (event.type == MapNotify && target == None && windows.count(event.xmap.window)
                && windowTitle(display, event.xmap.window) == wanted) {
                target = event.xmap.window;
                mapMicros = microsSince(start, now);
            } else if (event.type == damageEvent + XDamageNotify) {
                const auto &damage = reinterpret_cast<const XDamageNotifyEvent &>(event);
                auto found = windows.find(damage.drawable);
                if (found == windows.end())
                    continue;
                Watched &watched = found->second;
                XRectangle area = damage.area;
                XUnionRectWithRegion(&area, watched.painted, watched.painted);
                watched.width = damage.geometry.width;
                watched.height = damage.geometry.height;
                if (damage.drawable != target)
                    continue;
                lastDamage = now;
                if (paintMicros < 0 && wholeWindowPainted(watched)) {
                    paintMicros = microsSince(start, now);
                    paintedAt = now;
                }
            }
        }
        if (mapMicros >= 0 && paintMicros < 0 && wholeWindowPainted(windows[target])) {
            // Painted in full before its map was seen: the frame was there the moment the window was.
            paintMicros = mapMicros;
            paintedAt = lastDamage = Clock::now();
        }

        const Clock::time_point now = Clock::now();
        Clock::time_point deadline;
        if (paintMicros < 0) {
            deadline = start + longestStart;
        } else {
            deadline = std::min(lastDamage + quietAfterPaint, paintedAt + longestSettle);
            if (now >= deadline)
                break;
        }
        if (childEnded || now >= deadline)
            break;

        pollfd fds[2] = {{xFd, POLLIN, 0}, {childPipe[0], POLLIN, 0}};
        const auto wait = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - now).count() + 1;
        if (poll(fds, 2, static_cast<int>(wait)) < 0 && errno != EINTR) {
            std::perror("time_to_window: poll");
            break;
        }
        if (fds[1].revents & POLLIN)
            childEnded = waitpid(child, nullptr, WNOHANG) == child;
    }

    if (childEnded) {
        std::fprintf(stderr, "time_to_window: %s ended before its window \"%s\" %s\n", argv[2], wanted.c_str(),
            paintMicros < 0 ? "was painted" : "settled");
        return 1;
    }
    if (paintMicros < 0) {
        std::fprintf(stderr, "time_to_window: %s did not %s its window \"%s\" within %lld s\n", argv[2],
            mapMicros < 0 ? "map" : "paint", wanted.c_str(), static_cast<long long>(longestStart.count()));
        stop(child);
        return 1;
    }
    const long peak = peakResidentKib(child);
    stop(child);
    std::printf("%ld %ld %ld\n", mapMicros, paintMicros, peak);
    for (auto &[window, watched] : windows)
        XDestroyRegion(watched.painted);
    XCloseDisplay(display);
    return 0;
}
