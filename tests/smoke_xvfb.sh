#!/usr/bin/env bash
# Starts the real program on a private Xvfb server and checks that its window maps, titled カゼトリ, and that
# the window manager is told it cannot be resized.
set -euo pipefail
program=${1:?usage: smoke_xvfb.sh path/to/kazetori}

if [ -z "${SMOKE_INSIDE_XVFB:-}" ]; then
    export SMOKE_INSIDE_XVFB=1
    exec xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$program"
fi

unset QT_QPA_PLATFORM
"$program" >/tmp/kazetori-smoke.$$.log 2>&1 &
pid=$!
trap 'kill $pid 2>/dev/null || true; rm -f /tmp/kazetori-smoke.$$.log' EXIT

window=""
for _ in $(seq 100); do
    window=$(xwininfo -root -tree 2>/dev/null | awk '/"カゼトリ": \("kazetori"/ {print $1; exit}')
    [ -n "$window" ] && break
    kill -0 $pid 2>/dev/null || { echo "kazetori exited early:"; cat /tmp/kazetori-smoke.$$.log; exit 1; }
    sleep 0.1
done
[ -n "$window" ] || { echo "no window titled カゼトリ appeared"; exit 1; }

title=$(xprop -id "$window" _NET_WM_NAME | sed -n 's/^_NET_WM_NAME(UTF8_STRING) = "\(.*\)"$/\1/p')
[ "$title" = "カゼトリ" ] || { echo "title is '$title', not カゼトリ"; exit 1; }

# Docks match the window to its launcher by this class, the desktop entry's StartupWMClass.
class=$(xprop -id "$window" WM_CLASS)
[ "$class" = 'WM_CLASS(STRING) = "kazetori", "org.kazetori.Kazetori"' ] ||
    { echo "window class is not (kazetori, org.kazetori.Kazetori): $class"; exit 1; }

hints=$(xprop -id "$window" WM_NORMAL_HINTS)
min=$(echo "$hints" | sed -n 's/.*program specified minimum size: \([0-9]* by [0-9]*\).*/\1/p')
max=$(echo "$hints" | sed -n 's/.*program specified maximum size: \([0-9]* by [0-9]*\).*/\1/p')
[ -n "$min" ] && [ "$min" = "$max" ] || { echo "window is resizable: $hints"; exit 1; }
case "$min" in "603 by "*) ;; *) echo "client width is not 603: $min"; exit 1 ;; esac
echo "window $window: '$title', fixed at $min"
