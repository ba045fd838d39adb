#!/usr/bin/env bash
# The program as a screen reader finds it on the accessibility bus. On a private Xvfb with a session bus of its
# own, and accessibility switched on the way Orca switches it on, the application object is named カゼトリ, the
# name a person reads, not the desktop id or the executable's name; and its window is the frame titled カゼトリ.
set -euo pipefail
program=${1:?usage: atspi_check.sh path/to/kazetori}

if [ -z "${ATSPI_CHECK_INSIDE:-}" ]; then
    scratch=$(mktemp -d)
    trap 'rm -rf "$scratch"' EXIT
    mkdir -m 700 "$scratch/runtime"
    # The bus launcher keeps the switch in dconf, under HOME and the runtime directory: scratch ones, so the
    # check leaves nothing behind. -noreset: see smoke_xvfb.sh.
    status=0
    ATSPI_CHECK_INSIDE=1 HOME="$scratch" XDG_RUNTIME_DIR="$scratch/runtime" \
        xvfb-run -a -s "-screen 0 1024x768x24 -noreset" dbus-run-session -- "$0" "$program" || status=$?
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
                sys.exit(0)
        except Exception:  # an application leaving the bus meanwhile
            continue
    time.sleep(0.1)
sys.exit("atspi_check: the window did not appear on the accessibility bus; saw " + seen)
PYTHON
if [ "$status" != 0 ]; then
    cat "$log"
    exit 1
fi
