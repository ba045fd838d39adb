#!/usr/bin/env bash
# Starts the real program on a private Xvfb server and checks that its window maps, titled カゼトリ, and that
# the window manager is told it cannot be resized; then leaves it as a user does, through 終了 and Yes in the
# exit question, and expects status 0 and not one report from a sanitizer on the way out (the sanitizer
# build runs this too, and LeakSanitizer speaks only at a normal exit).
set -euo pipefail
program=${1:?usage: smoke_xvfb.sh path/to/kazetori}

if [ -z "${SMOKE_INSIDE_XVFB:-}" ]; then
    # -noreset: the window is watched for by connecting again and again, and an X server whose last client
    # leaves resets itself, refusing whoever connects meanwhile.
    export SMOKE_INSIDE_XVFB=1
    exec xvfb-run -a -s "-screen 0 1024x768x24 -noreset" "$0" "$program"
fi

unset QT_QPA_PLATFORM
log=$(mktemp)
"$program" >"$log" 2>&1 &
pid=$!
trap 'kill $pid 2>/dev/null || true; rm -f "$log"' EXIT

window=""
for _ in $(seq 100); do
    window=$(xwininfo -root -tree 2>/dev/null | awk '/"カゼトリ": \("kazetori"/ {print $1; exit}')
    [ -n "$window" ] && break
    kill -0 $pid 2>/dev/null || { echo "kazetori exited early:"; cat "$log"; exit 1; }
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

# 終了 (Command21) lies at 488..585 x 416..449 of the client area, which starts below the menu bar.
height=$(xwininfo -id "$window" | sed -n 's/^ *Height: *//p')
menu_bar=$((height - 466))
xdotool mousemove --window "$window" 536 $((menu_bar + 432)) click 1
box=""
for _ in $(seq 50); do
    box=$(xwininfo -root -tree 2>/dev/null | awk '/"終了確認": \(/ {print $1; exit}')
    [ -n "$box" ] && break
    sleep 0.1
done
[ -n "$box" ] || { echo "終了 asked no question"; exit 1; }
# Enter answers Yes.
xdotool key Return
for _ in $(seq 100); do
    kill -0 $pid 2>/dev/null || break
    sleep 0.1
done
kill -0 $pid 2>/dev/null && { echo "kazetori still runs after Yes"; exit 1; }
status=0
wait $pid || status=$?
[ "$status" = 0 ] || { echo "kazetori ended with status $status:"; cat "$log"; exit 1; }
if grep -q -E 'Sanitizer|runtime error' "$log"; then
    echo "sanitizer reports on the way out:"
    cat "$log"
    exit 1
fi
echo "left through the exit question: status 0, no sanitizer report"
