# Sourced by budgets.sh and steady_budgets.sh after they have read BUILD_DIR into $build: runs the script again
# under its own Xvfb with a session bus, as on a desktop, and sets up what both measure with: a scratch folder
# ($work, removed at exit), the runtime folder a desktop session has, the log of the programs' own output
# ($log), and the three programs under their short names in the order they take turns.
if [ -z "${BUDGETS_INSIDE_XVFB:-}" ]; then
    export BUDGETS_INSIDE_XVFB=1
    # -noreset: otherwise the server resets whenever its last client goes, and the next start can miss it.
    exec xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" dbus-run-session -- bash "$0" "$@"
fi

unset QT_QPA_PLATFORM
export LANG=C.UTF-8
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# A desktop session has a private runtime folder; without one Qt warns and falls back on every start.
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
log=$work/log

declare -A programs
programs=([kazetori]=$build/src/kazetori [bare]=$build/bench/bare_window [floor]=$build/bench/floor_window)
order=(kazetori bare floor)
