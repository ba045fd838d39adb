#!/usr/bin/env bash
# The real program where the desktop is missing or bare. --help and --version need no display, and fail with
# status 1 and one line when their answer cannot be written; any other argument is refused with status 2
# before a window could appear; without a display the program says so in one line and exits 1, never
# aborting. Each in Japanese under a Japanese locale and in English under C. Then, on a private Xvfb with no
# session bus and a fresh HOME, a run writes nothing under HOME and leaves no bus daemon behind.
set -euo pipefail
program=${1:?usage: environment_check.sh path/to/kazetori}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
ulimit -c 0

fail() { echo "FAIL: $*"; exit 1; }

# Runs the program with the given environment changes; sets status, out and err.
run() {
    set +e
    env "$@" >"$scratch/out" 2>"$scratch/err" </dev/null
    status=$?
    set -e
    out=$(cat "$scratch/out")
    err=$(cat "$scratch/err")
}

if [ -z "${ENVIRONMENT_CHECK_INSIDE_XVFB:-}" ]; then
    no_display=(-u DISPLAY -u WAYLAND_DISPLAY -u WAYLAND_SOCKET -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE)

    run "${no_display[@]}" "$program" --version
    [ "$status" = 0 ] && [ "$out" = "kazetori 1.00" ] && [ -z "$err" ] ||
        fail "--version: status $status, out '$out', err '$err'"
    run "${no_display[@]}" "$program" --help
    [ "$status" = 0 ] && [ -z "$err" ] && grep -q -- '-v, --version' "$scratch/out" ||
        fail "--help: status $status, err '$err'"
    echo "ok: --help and --version without a display"

    for option in --version --help; do
        set +e
        env "${no_display[@]}" "$program" "$option" >/dev/full 2>"$scratch/err" </dev/null
        status=$?
        set -e
        err=$(cat "$scratch/err")
        [ "$status" = 1 ] && [ "$(wc -l <"$scratch/err")" = 1 ] && grep -q 'write error' "$scratch/err" ||
            fail "$option >/dev/full: status $status, err '$err'"
    done
    echo "ok: --help and --version into a full device: status 1 and one line"

    for arguments in "-stylesheet $scratch/look.qss" "-reverse" "-style fusion" "--nonsense"; do
        # shellcheck disable=SC2086 # the words are meant to split
        run "${no_display[@]}" "$program" $arguments
        first=${arguments%% *}
        [ "$status" = 2 ] && [ -z "$out" ] && [ "$(wc -l <"$scratch/err")" = 1 ] &&
            grep -q -- "'$first'" "$scratch/err" || fail "$arguments: status $status, err '$err'"
    done
    echo "ok: other arguments refused with status 2 and one line"

    english=(-u LC_ALL -u LC_MESSAGES -u LC_CTYPE -u LANGUAGE LANG=C)
    japanese=(-u LC_ALL -u LC_MESSAGES -u LC_CTYPE -u LANGUAGE LANG=ja_JP.UTF-8)
    run "${no_display[@]}" "${japanese[@]}" "$program" --help
    [ "$status" = 0 ] && [ "$(head -1 "$scratch/out")" = "使用法: kazetori [--help | --version]" ] ||
        fail "--help under ja_JP.UTF-8: status $status, out '$out'"
    run "${no_display[@]}" "${english[@]}" "$program" --help
    [ "$status" = 0 ] && [ "$(head -1 "$scratch/out")" = "Usage: kazetori [--help | --version]" ] ||
        fail "--help under C: status $status, out '$out'"
    run "${no_display[@]}" "${japanese[@]}" "$program" --nonsense
    [ "$status" = 2 ] &&
        [ "$err" = "kazetori: 引数 '--nonsense' は使えません (指定できるのは --help か --version だけです)" ] ||
        fail "--nonsense under ja_JP.UTF-8: status $status, err '$err'"
    run "${no_display[@]}" "${english[@]}" "$program" --nonsense
    [ "$status" = 2 ] && [ "$err" = "kazetori: unknown argument '--nonsense' (it takes only --help or --version)" ] ||
        fail "--nonsense under C: status $status, err '$err'"
    run "${no_display[@]}" "${japanese[@]}" "$program"
    [ "$status" = 1 ] && [ "$err" = "kazetori: ディスプレイを開けません: DISPLAY が設定されていません。デスクトップの\
セッションで起動するか、xvfb-run kazetori で仮想ディスプレイ上で起動してください" ] ||
        fail "no display under ja_JP.UTF-8: status $status, err '$err'"
    run "${no_display[@]}" "${english[@]}" "$program"
    [ "$status" = 1 ] && [ "$err" = "kazetori: cannot open a display: DISPLAY is not set; run it in a desktop \
session, or use xvfb-run kazetori for a virtual one" ] || fail "no display under C: status $status, err '$err'"
    echo "ok: Japanese under ja_JP.UTF-8, English under C"

    # A display number that no server uses: neither its socket nor its lock file exists. Far above where
    # xvfb-run -a starts counting, so that no Xvfb of a test running alongside takes it meanwhile.
    unused=9099
    while [ -e "/tmp/.X11-unix/X$unused" ] || [ -e "/tmp/.X$unused-lock" ]; do unused=$((unused + 1)); done
    for case in "DISPLAY unset" "DISPLAY=:$unused" "QT_QPA_PLATFORM=nonsense"; do
        case $case in
            "DISPLAY unset") run "${no_display[@]}" "$program" ;;
            DISPLAY=*) run "${no_display[@]}" "$case" "$program" ;;
            QT_QPA_PLATFORM=*) run -u WAYLAND_DISPLAY "$case" "$program" ;;
        esac
        [ "$status" = 1 ] || fail "$case: status $status (134 is an abort), err '$err'"
        [ "$(wc -l <"$scratch/err")" = 1 ] || fail "$case: not one line on stderr: '$err'"
        ! grep -q "Reinstalling" "$scratch/err" || fail "$case: Qt's advice to reinstall: '$err'"
        echo "ok: $case: $err"
    done

    # -noreset: the window is watched for by connecting again and again, and an X server whose last client
    # leaves resets itself, refusing whoever connects meanwhile.
    export ENVIRONMENT_CHECK_INSIDE_XVFB=1
    exec xvfb-run -a -s "-screen 0 1024x768x24 -noreset" "$0" "$program"
fi

# The bus daemons started for this X display: libdbus's autolaunch passes the display on to them.
bus_daemons() {
    local process
    for process in /proc/[0-9]*; do
        case $(cat "$process/comm" 2>/dev/null) in
            dbus-launch | dbus-daemon) ;;
            *) continue ;;
        esac
        if tr '\0' '\n' <"$process/environ" 2>/dev/null | grep -qx "DISPLAY=$DISPLAY"; then
            echo "${process#/proc/} $(tr '\0' ' ' <"$process/cmdline" 2>/dev/null)"
        fi
    done
}

# xwininfo prints titles in the locale's characters, and カゼトリ is looked for in UTF-8.
export LC_ALL=C.UTF-8
unset LANGUAGE
home="$scratch/home"
mkdir "$home"
env -u DBUS_SESSION_BUS_ADDRESS -u XDG_RUNTIME_DIR -u QT_QPA_PLATFORM HOME="$home" \
    "$program" >"$scratch/log" 2>&1 &
pid=$!
window=""
for _ in $(seq 100); do
    window=$(xwininfo -root -tree 2>/dev/null | awk '/"カゼトリ": \(/ {print $1; exit}')
    [ -n "$window" ] && break
    kill -0 $pid 2>/dev/null || { cat "$scratch/log"; fail "kazetori exited before its window appeared"; }
    sleep 0.1
done
[ -n "$window" ] || { kill $pid; fail "no window titled カゼトリ appeared"; }
daemons_while_running=$(bus_daemons)
kill $pid
wait $pid 2>/dev/null || true

[ -z "$daemons_while_running" ] || fail "a session bus was launched: $daemons_while_running"
[ -z "$(bus_daemons)" ] || fail "left running: $(bus_daemons)"
written=$(find "$home" -mindepth 1)
[ -z "$written" ] || fail "written under HOME: $written"
echo "ok: no session bus: nothing written under HOME, no bus daemon launched"
