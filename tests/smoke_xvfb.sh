#!/usr/bin/env bash
# Starts the real program on a private Xvfb server and checks that its window maps, titled カゼトリ, with the
# class the desktop entry names, and that the window manager is told it cannot be resized; that a refusal's box
# is titled カゼトリ and the exit question 終了確認, exactly, as X11 shows them; then leaves it as a user does,
# through 終了 and Yes in the exit question, and expects status 0 and not one report from a sanitizer on the way
# out (the sanitizer build runs this too, and LeakSanitizer speaks only at a normal exit).
set -euo pipefail
program=${1:?usage: smoke_xvfb.sh path/to/kazetori path/to/desktop-entry}
entry=${2:?usage: smoke_xvfb.sh path/to/kazetori path/to/desktop-entry}

if [ -z "${SMOKE_INSIDE_XVFB:-}" ]; then
    # -noreset: the window is watched for by connecting again and again, and an X server whose last client
    # leaves resets itself, refusing whoever connects meanwhile.
    export SMOKE_INSIDE_XVFB=1
    exec xvfb-run -a -s "-screen 0 1024x768x24 -noreset" "$0" "$program" "$entry"
fi

unset QT_QPA_PLATFORM
# xwininfo and xprop print titles in the locale's characters, and those read below are UTF-8; the caller's
# locale (a package build's, varied to another language) may be one this system lacks.
export LC_ALL=C.UTF-8
unset LANGUAGE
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

# Docks match the window to its launcher by its class, which the desktop entry names as StartupWMClass; the
# instance is the executable's name.
wm_class=$(sed -n 's/^StartupWMClass=//p' "$entry")
class=$(xprop -id "$window" WM_CLASS)
[ -n "$wm_class" ] && [ "$class" = "WM_CLASS(STRING) = \"kazetori\", \"$wm_class\"" ] ||
    { echo "window class is not (kazetori, $wm_class) as the desktop entry says: $class"; exit 1; }

hints=$(xprop -id "$window" WM_NORMAL_HINTS)
min=$(echo "$hints" | sed -n 's/.*program specified minimum size: \([0-9]* by [0-9]*\).*/\1/p')
max=$(echo "$hints" | sed -n 's/.*program specified maximum size: \([0-9]* by [0-9]*\).*/\1/p')
[ -n "$min" ] && [ "$min" = "$max" ] || { echo "window is resizable: $hints"; exit 1; }
case "$min" in "603 by "*) ;; *) echo "client width is not 603: $min"; exit 1 ;; esac
echo "window $window: '$title', fixed at $min"

# The title the window manager shows for a window: Qt would append a display name set in it to every other.
title_of() {
    xprop -id "$1" _NET_WM_NAME | sed -n 's/^_NET_WM_NAME(UTF8_STRING) = "\(.*\)"$/\1/p'
}

# A box of the program's that opens over the window: a shown window of its class other than the window.
wait_for_box() {
    local box="" _
    for _ in $(seq 50); do
        box=$(xdotool search --onlyvisible --classname '^kazetori$' 2>/dev/null |
            awk -v window="$(printf '%d' "$window")" '$1 != window {print $1; exit}')
        [ -n "$box" ] && [ -n "$(title_of "$box")" ] && break
        box=""
        sleep 0.1
    done
    echo "$box"
}

# The client area starts below the menu bar. The same boat in both columns (Command3 at 25..61 x 200..236,
# Command11 at 105..141), then 勝負レースの確認 (Command22 at 264..417 x 368..401): a refusal.
height=$(xwininfo -id "$window" | sed -n 's/^ *Height: *//p')
menu_bar=$((height - 466))
xdotool mousemove --window "$window" 43 $((menu_bar + 218)) click 1
xdotool mousemove --window "$window" 123 $((menu_bar + 218)) click 1
xdotool mousemove --window "$window" 340 $((menu_bar + 384)) click 1
box=$(wait_for_box)
[ -n "$box" ] || { echo "the same boat twice was not refused"; exit 1; }
[ "$(title_of "$box")" = "カゼトリ" ] || { echo "the refusal's box is titled '$(title_of "$box")'"; exit 1; }
xdotool key Return
for _ in $(seq 50); do
    xwininfo -id "$box" 2>/dev/null | grep -q 'IsViewable' || break
    sleep 0.1
done
xwininfo -id "$box" 2>/dev/null | grep -q 'IsViewable' && { echo "Enter did not close the refusal's box"; exit 1; }

# 終了 (Command21) lies at 488..585 x 416..449 of the client area.
xdotool mousemove --window "$window" 536 $((menu_bar + 432)) click 1
box=$(wait_for_box)
[ -n "$box" ] || { echo "終了 asked no question"; exit 1; }
[ "$(title_of "$box")" = "終了確認" ] || { echo "the exit question is titled '$(title_of "$box")'"; exit 1; }
echo "the refusal's box titled カゼトリ, the exit question 終了確認"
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
