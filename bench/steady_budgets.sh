#!/usr/bin/env bash
# The budgets held on steady measures, which come out the same from run to run however busy the machine:
# - instructions, as callgrind counts them (to 0.2 %): kazetori's start to the end of its first paint against
#   the floor window's, under Xvfb with a session bus as on a desktop, with the bare window's count beside them;
#   and a Command24 click to the repainted result area, offscreen;
# - the heap in use as the window is clicked on and on (click_heap): once the thirty charts and tips have been
#   shown, and with them all the program keeps of them, it may not grow from the 2,000th click to the 20,000th.
#   glibc's per-thread cache of freed blocks is switched off for the count, which would otherwise count up to
#   some 235 KiB of freed blocks, kept for reuse, as in use.
# Prints the figures and exits non-zero, naming each, when a budget is exceeded. CI runs it (make
# check-budgets); budgets.sh runs it after the timed measures.
#   bench/steady_budgets.sh BUILD_DIR
set -euo pipefail
build=${1:?usage: steady_budgets.sh BUILD_DIR}

source "$(dirname "$0")/budget_session.sh"

# kazetori's first paint at most this many times the floor window's (measured 1.01 when set), and a Command24
# click at most what it cost when the budget was set (1.560 M, Qt 6.4.2 on Debian 12), with a little room. The
# heap may not grow from the first count to the last by more than what is allocated between two clicks varies
# by: up to 32 KiB in trials, offscreen and on xcb alike.
paint_instruction_budget=1.03 click_instruction_budget=1605000
heap_clicks=(2000 20000) heap_growth_budget_kib=64

for name in "${order[@]}" click_instructions click_heap; do
    program=${programs[$name]:-$build/bench/$name}
    if [ ! -x "$program" ]; then
        echo "steady_budgets: $program is missing; make check-budgets builds it" >&2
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
        echo "steady_budgets: callgrind gave no first-paint count for $name:" >&2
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
        echo "steady_budgets: first paint exceeded: kazetori ${first_paint[kazetori]} instructions against the floor window's ${first_paint[floor]}, budget ${paint_instruction_budget}x" >&2
        status=1
    }
fi

click_out=$work/click.callgrind
clicks=$(QT_QPA_PLATFORM=offscreen valgrind --tool=callgrind --collect-atstart=no --callgrind-out-file="$click_out" \
    "$build/bench/click_instructions" 2>>"$log" || true)
click_total=$([ -f "$click_out" ] && awk '/^totals:/ {print $2}' "$click_out" || true)
if [ -z "$clicks" ] || [ -z "$click_total" ] || [ "$clicks" -eq 0 ]; then
    echo "steady_budgets: callgrind gave no Command24 click count:" >&2
    tail -n 20 "$log" >&2
    status=1
else
    per_click=$((click_total / clicks))
    verdict=""
    if [ "$per_click" -gt "$click_instruction_budget" ]; then
        verdict="  EXCEEDED"
        echo "steady_budgets: Command24 click exceeded: $per_click instructions, budget $click_instruction_budget" >&2
        status=1
    fi
    printf '  %-34s %.3f M, mean of %d clicks offscreen   budget at most %.3f M%s\n' "Command24 click" \
        "$(awk -v n="$per_click" 'BEGIN {print n / 1e6}')" "$clicks" \
        "$(awk -v n="$click_instruction_budget" 'BEGIN {print n / 1e6}')" "$verdict"
fi
echo 'heap in use as the window is clicked at random, offscreen, once the charts and tips have all been shown'
heap=$(GLIBC_TUNABLES=glibc.malloc.tcache_count=0 QT_QPA_PLATFORM=offscreen "$build/bench/click_heap" \
    "${heap_clicks[@]}" 2>>"$log" || true)
first=$(awk -v n="${heap_clicks[0]}" '$1 == n {print $2}' <<<"$heap")
last=$(awk -v n="${heap_clicks[1]}" '$1 == n {print $2}' <<<"$heap")
kept=$(awk '$1 == "charts" {print $2}' <<<"$heap")
if [ -z "$first" ] || [ -z "$last" ] || [ -z "$kept" ]; then
    echo "steady_budgets: click_heap gave no heap figures:" >&2
    tail -n 20 "$log" >&2
    status=1
else
    growth=$((last - first))
    verdict=""
    if [ "$growth" -gt $((heap_growth_budget_kib * 1024)) ]; then
        verdict="  EXCEEDED"
        echo "steady_budgets: the heap grew by $growth bytes from click ${heap_clicks[0]} to click ${heap_clicks[1]}, budget ${heap_growth_budget_kib} KiB" >&2
        status=1
    fi
    awk -v kept="$kept" -v first="$first" -v last="$last" -v a="${heap_clicks[0]}" -v b="${heap_clicks[1]}" \
        -v budget="$heap_growth_budget_kib" -v verdict="$verdict" 'BEGIN {
        printf "  %-34s %.0f KiB\n", "kept by the charts and tips shown", kept / 1024
        printf "  %-34s %.0f KiB after %d clicks, %.0f KiB after %d: %+.1f KiB   budget at most %+d KiB%s\n", \
            "heap in use", first / 1024, a, last / 1024, b, (last - first) / 1024, budget, verdict
    }'
fi
exit $status
