#!/usr/bin/env bash
# The budgets held on instructions, which callgrind counts the same from run to run (to 0.2 %) however busy the
# machine: kazetori's start to the end of its first paint against the floor window's, under Xvfb with a session
# bus, as on a desktop, with the bare window's count beside them; and a Command24 click to the repainted result
# area, offscreen. Prints the counts and exits non-zero, naming each, when a budget is exceeded. CI runs it
# (make check-instructions); budgets.sh runs it after the timed measures.
#   bench/instruction_budgets.sh BUILD_DIR
set -euo pipefail
build=${1:?usage: instruction_budgets.sh BUILD_DIR}

if [ -z "${BUDGETS_INSIDE_XVFB:-}" ]; then
    export BUDGETS_INSIDE_XVFB=1
    # -noreset: otherwise the server resets whenever its last client goes, and the next start can miss it.
    exec xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" dbus-run-session -- bash "$0" "$@"
fi

# kazetori's first paint at most this many times the floor window's (measured 1.01 when set), and a Command24
# click at most what it cost when the budget was set (1.560 M, Qt 6.4.2 on Debian 12), with a little room.
paint_instruction_budget=1.03 click_instruction_budget=1605000

unset QT_QPA_PLATFORM
export LANG=C.UTF-8
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
log=$work/log

declare -A programs
programs=([kazetori]=$build/src/kazetori [bare]=$build/bench/bare_window [floor]=$build/bench/floor_window)
order=(kazetori bare floor)
for name in "${order[@]}" click_instructions; do
    program=${programs[$name]:-$build/bench/$name}
    if [ ! -x "$program" ]; then
        echo "instruction_budgets: $program is missing; make check-instructions builds it" >&2
        exit 2
    fi
done

# Instructions from a program's start to the end of its window's first paint and flush: callgrind writes a
# dump when that first returns, and the program is ended once the dump is there.
first_paint_instructions() {
    local dir=$work/callgrind-$1 dump="" pid
    rm -rf "$dir"
    mkdir -p "$dir"
    valgrind --tool=callgrind --dump-after='QWidgetRepaintManager::paintAndFlush*' \
        --callgrind-out-file="$dir/out.%p" "${programs[$1]}" >/dev/null 2>>"$log" &
    pid=$!
    for _ in $(seq 1200); do
        dump=$(ls "$dir"/out.*.1 2>/dev/null | head -n 1 || true)
        [ -n "$dump" ] && grep -q '^totals:' "$dump" && break
        dump=""
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    [ -n "$dump" ] && awk '/^totals:/ {print $2}' "$dump"
}

status=0
echo 'instructions, counted by callgrind, the same from run to run'
declare -A first_paint
for name in "${order[@]}"; do
    # The second count: the first start may still fill caches of fontconfig's or the desktop's.
    first_paint_instructions "$name" >/dev/null || true
    first_paint[$name]=$(first_paint_instructions "$name" || true)
    if [ -z "${first_paint[$name]}" ]; then
        echo "instruction_budgets: callgrind gave no first-paint count for $name:" >&2
        tail -n 20 "$log" >&2
        status=1
    fi
done
if [ -n "${first_paint[kazetori]}" ] && [ -n "${first_paint[floor]}" ] && [ -n "${first_paint[bare]}" ]; then
    awk -v k="${first_paint[kazetori]}" -v f="${first_paint[floor]}" -v b="${first_paint[bare]}" \
        -v budget="$paint_instruction_budget" 'BEGIN {
        printf "  %-34s %.1f M (%.3fx the floor window)   floor window %.1f M   bare window %.1f M   budget at most %sx\n", \
            "start to first paint", k / 1e6, k / f, f / 1e6, b / 1e6, budget
        exit !(k / f <= budget)
    }' || {
        echo "instruction_budgets: first paint exceeded: kazetori ${first_paint[kazetori]} instructions against the floor window's ${first_paint[floor]}, budget ${paint_instruction_budget}x" >&2
        status=1
    }
fi

click_out=$work/click.callgrind
clicks=$(QT_QPA_PLATFORM=offscreen valgrind --tool=callgrind --collect-atstart=no --callgrind-out-file="$click_out" \
    "$build/bench/click_instructions" 2>>"$log" || true)
click_total=$([ -f "$click_out" ] && awk '/^totals:/ {print $2}' "$click_out" || true)
if [ -z "$clicks" ] || [ -z "$click_total" ] || [ "$clicks" -eq 0 ]; then
    echo "instruction_budgets: callgrind gave no Command24 click count:" >&2
    tail -n 20 "$log" >&2
    status=1
else
    per_click=$((click_total / clicks))
    verdict=""
    if [ "$per_click" -gt "$click_instruction_budget" ]; then
        verdict="  EXCEEDED"
        echo "instruction_budgets: Command24 click exceeded: $per_click instructions, budget $click_instruction_budget" >&2
        status=1
    fi
    printf '  %-34s %.3f M, mean of %d clicks offscreen   budget at most %.3f M%s\n' "Command24 click" \
        "$(awk -v n="$per_click" 'BEGIN {print n / 1e6}')" "$clicks" \
        "$(awk -v n="$click_instruction_budget" 'BEGIN {print n / 1e6}')" "$verdict"
fi
exit $status
