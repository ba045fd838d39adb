#!/usr/bin/env bash
# The program as a screen reader finds it on the accessibility bus. On a private Xvfb with a session bus of its
# own, and accessibility switched on the way Orca switches it on, the application object is named カゼトリ, the
# name a person reads, not the desktop id or the executable's name; its window is the frame titled カゼトリ; and
# in the frame a screen reader finds, by name and role, what it reads at start: the three mark boxes showing no
# choice, the boat buttons of the first two columns as radio buttons, the buttons that ask for a reading, clear
# and quit, and the result area.
set -euo pipefail
program=${1:?usage: atspi_check.sh path/to/kazetori}

if [ -z "${ATSPI_CHECK_INSIDE:-}" ]; then
    scratch=$(mktemp -d)
    trap 'rm -rf "$scratch"' EXIT
    mkdir -m 700 "$scratch/runtime"
    # The bus launcher keeps the switch in dconf, under HOME and the runtime directory: scratch ones, so the
    # check leaves nothing behind. -noreset: see smoke_xvfb.sh.
    # The bus daemon logs each service it starts on standard error; that log is shown only when the check
    # fails, so that a pass writes nothing there (as autopkgtest asks of a test).
    status=0
    ATSPI_CHECK_INSIDE=1 HOME="$scratch" XDG_RUNTIME_DIR="$scratch/runtime" \
        xvfb-run -a -s "-screen 0 1024x768x24 -noreset" dbus-run-session -- "$0" "$program" \
        2>"$scratch/stderr" || status=$?
    [ "$status" = 0 ] || cat "$scratch/stderr" >&2
    exit $status
fi

dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.freedesktop.DBus.Properties.Set \
    string:org.a11y.Status string:IsEnabled variant:boolean:true >/dev/null

unset QT_QPA_PLATFORM
log=$(mktemp)
"$program" >"$log" 2>&1 &
pid=$!
trap 'kill $pid 2>/dev/null || true; rm -f "$log"' EXIT

# Debian's python3-pyatspi is installed for Debian's own interpreter, whatever python3 comes first on PATH.
status=0
/usr/bin/python3 - "$pid" <<'PYTHON' || status=$?
import sys
import time

try:
    import pyatspi
except ImportError:
    sys.exit("atspi_check: pyatspi is missing; install the Debian package python3-pyatspi")

pid = int(sys.argv[1])
seen = "nothing"
deadline = time.monotonic() + 30
while time.monotonic() < deadline:
    for application in pyatspi.Registry.getDesktop(0):
        try:
            if application is None or application.get_process_id() != pid:
                continue
            frames = [application.getChildAtIndex(i) for i in range(application.childCount)]
            frames = [frame.name for frame in frames if frame is not None and frame.getRole() == pyatspi.ROLE_FRAME]
            seen = "application %r (%s), frames %r" % (application.name, application.getRoleName(), frames)
            if application.getRole() == pyatspi.ROLE_APPLICATION and frames:
                if application.name != "カゼトリ" or frames != ["カゼトリ"]:
                    sys.exit("atspi_check: on the bus: " + seen)
                print("atspi_check: " + seen)
                frame = application.getChildAtIndex(0)
                break
        except Exception:  # an application leaving the bus meanwhile
            continue
    else:
        time.sleep(0.1)
        continue
    break
else:
    sys.exit("atspi_check: the window did not appear on the accessibility bus; saw " + seen)

expected = {(f"{place}着: 未選択", "image") for place in (1, 2, 3)}
expected |= {(f"{place}着 {boat}号艇", "radio button") for place in (1, 2) for boat in range(1, 7)}
expected |= {(name, "push button") for name in ("勝負レースの確認", "３着目を予想する", "クリア", "終了")}
expected.add(("予想の結果", "panel"))


def showing(node):
    # Only what is on screen: a mark box holds a picture for every mark, of which one shows.
    if not node.getState().contains(pyatspi.STATE_SHOWING):
        return
    yield node.name, node.getRoleName()
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield from showing(child)


found = set(showing(frame))
missing = sorted(expected - found)
if missing:
    sys.exit("atspi_check: a screen reader does not find, by name and role: %r" % missing)
print("atspi_check: the marks, the boat buttons, the buttons and the result area are named as read")
PYTHON
if [ "$status" != 0 ]; then
    cat "$log"
    exit 1
fi
