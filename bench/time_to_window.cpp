// Starts a program and reports how long its window titled TITLE took to map, and the program's peak
// resident memory shortly after; used by budgets.sh. Waits on X events instead of polling, so the
// measurement itself takes no processor time from the program measured.
//   time_to_window TITLE PROGRAM [ARGUMENT...]   prints "MICROSECONDS PEAK_KIB"
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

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

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: time_to_window TITLE PROGRAM [ARGUMENT...]\n");
        return 2;
    }
    Display *display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "time_to_window: no X display\n");
        return 1;
    }
    const Window root = DefaultRootWindow(display);
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, False);

    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        execv(argv[2], argv + 2);
        std::perror("time_to_window: exec");
        _exit(127);
    }

    const std::string wanted = argv[1];
    long micros = -1;
    while (micros < 0) {
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == MapNotify && windowTitle(display, event.xmap.window) == wanted) {
            micros = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start)
                         .count();
        }
        int status = 0;
        if (waitpid(child, &status, WNOHANG) == child) {
            std::fprintf(stderr, "time_to_window: %s ended before its window mapped\n", argv[2]);
            return 1;
        }
    }
    // The first paints and the clock's first tick come after the map.
    std::this_thread::sleep_for(std::chrono::milliseconds(700));
    const long peak = peakResidentKib(child);
    kill(child, SIGTERM);
    waitpid(child, nullptr, 0);
    std::printf("%ld %ld\n", micros, peak);
    XCloseDisplay(display);
    return 0;
}
