#!/usr/bin/env bash
# Proves `make run` as a new user types it: under a virtual display it must open the window titled カゼトリ.
# Ends the program once the window is there; fails if make stops first or no window appears in time.
set -euo pipefail
cd "$(dirname "$0")/.."

if [ -z "${CHECK_RUN_INSIDE_XVFB:-}" ]; then
    export CHECK_RUN_INSIDE_XVFB=1
    exec xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$@"
fi
unset QT_QPA_PLATFORM

log=$(mktemp)
# A process group of its own, so that make and the program it started can be ended together.
setsid make run >"$log" 2>&1 &
make_pid=$!
cleanup() {
    kill -TERM -- "-$make_pid" 2>/dev/null || true
    rm -f "$log"
}
trap cleanup EXIT

deadline=$((SECONDS + ${CHECK_RUN_TIMEOUT:-600}))
window=""
while [ -z "$window" ]; do
    if ! kill -0 "$make_pid" 2>/dev/null; then
        wait "$make_pid" && status=0 || status=$?
        echo "check-make-run: make run ended (status $status) before a window titled カゼトリ appeared:" >&2
        cat "$log" >&2
        exit 1
    fi
    if [ $SECONDS -ge $deadline ]; then
        echo "check-make-run: no window titled カゼトリ after ${CHECK_RUN_TIMEOUT:-600} s:" >&2
        cat "$log" >&2
        exit 1
    fi
    window=$(xdotool search --name '^カゼトリ$' 2>/dev/null | head -n 1 || true)
    [ -n "$window" ] || sleep 0.2
done
echo "check-make-run: make run opened the window カゼトリ (X window $window)"
