#!/usr/bin/env bash
# What a user waits for when kazetori starts, and what it costs in memory, beside two yardsticks measured in
# the same run: a bare Qt Widgets window of the same size with a menu bar, and a floor window that shows the
# same start-up texts in the same faces and formats one era date. Under Xvfb with a session bus running, as
# on a desktop, the three programs take turns each round, in a rotating order so drift spreads evenly. Then
# the Command24 click to the repainted result area, on xcb under the same Xvfb and offscreen.
# Prints medians with 95% confidence intervals and the ratios to the bare window (budget_statistics.py), then
# the steady measures (steady_budgets.sh); exits non-zero, naming each, when a budget is exceeded.
#   bench/budgets.sh BUILD_DIR     (make budgets builds and runs it; BUDGET_RUNS sets the rounds, 41 by default)
set -euo pipefail
build=${1:?usage: budgets.sh BUILD_DIR}
runs=${BUDGET_RUNS:-41}
if ! [[ $runs =~ ^[0-9]+$ ]] || [ "$runs" -lt 3 ]; then
    echo "budgets: BUDGET_RUNS must be a whole number of rounds, at least 3 (41 to judge the budgets): $runs" >&2
    exit 2
fi

source "$(dirname "$0")/budget_session.sh"

# Against the bare window measured in the same run: aims for the times, reported with their intervals, and a
# budget for the peak memory, which stays steady. The budgets on instructions and on the heap under clicks are
# steady_budgets.sh's.
map_budget=1.10 paint_budget=1.30 memory_budget_mib=10 click_budget_ms=0.5

samples=$work/samples
declare -A titles
titles=([kazetori]=カゼトリ [bare]=bare-window [floor]=floor-window)

# Prints "MAP_MICROSECONDS PAINT_MICROSECONDS PEAK_KIB" for one start of the program.
measure() {
    if ! "$build/bench/time_to_window" "${titles[$1]}" "${programs[$1]}" 2>>"$log"; then
        echo "budgets: measuring $1 failed:" >&2
        tail -n 20 "$log" >&2
        exit 2
    fi
}

# Prints how busy other work keeps the CPUs, in percent, over one second.
busy_percent() {
    local before after
    before=$(head -n 1 /proc/stat)
    sleep 1
    after=$(head -n 1 /proc/stat)
    awk -v before="$before" -v after="$after" 'BEGIN {
        split(before, b); split(after, a)
        for (i = 2; i <= 9; ++i) total += a[i] - b[i]
        idle = (a[5] - b[5]) + (a[6] - b[6])
        printf "%d\n", (total > 0 ? 100 * (total - idle) / total : 0)
    }'
}
# Kazetori and the floor window start with two threads at once and lose the second core to other work, while
# the bare window has one: on a busy machine the ratios grow and say nothing about the program.
busy=$(busy_percent)
if [ "$busy" -ge 20 ]; then
    echo "budgets: other work keeps the CPUs $busy% busy; judge the budgets on an otherwise idle machine" >&2
fi

for name in "${order[@]}"; do measure "$name" >/dev/null; done # warm the caches for all alike
[ "$runs" -lt 41 ] && echo "budgets: only $runs rounds; the intervals are too wide to judge the budgets on" >&2
printf 'budgets: %d rounds ' "$runs" >&2
for ((round = 0; round < runs; ++round)); do
    for ((i = 0; i < 3; ++i)); do
        name=${order[(round + i) % 3]}
        echo "$round $name $(measure "$name")" >>"$samples"
    done
    printf . >&2
done
echo >&2

# The click, as a median of repeated runs, in milliseconds.
click_ms() {
    QT_QPA_PLATFORM=$1 "$build/bench/kazetori_bench" --benchmark_filter=command24 --benchmark_repetitions=9 \
        --benchmark_display_aggregates_only=true --benchmark_format=csv 2>>"$log" |
        awk -F, '$1 ~ /_median"?$/ {
            scale = ($5 ~ /ns/) ? 1e-6 : ($5 ~ /us/) ? 1e-3 : ($5 ~ /ms/) ? 1 : 1e3
            printf "%.3f\n", $3 * scale
        }'
}
click_xcb=$(click_ms xcb)
click_offscreen=$(click_ms offscreen)

status=0
python3 "$(dirname "$0")/budget_statistics.py" "$samples" "$map_budget" "$paint_budget" "$memory_budget_mib" || status=1

printf 'Command24 click to the repainted result area, median of 9 repetitions; aim at most %s ms\n' \
    "$click_budget_ms"
for platform in xcb offscreen; do
    ms=$([ "$platform" = xcb ] && echo "$click_xcb" || echo "$click_offscreen")
    if [ -z "$ms" ]; then
        echo "budgets: kazetori_bench gave no Command24 figure on $platform:" >&2
        tail -n 20 "$log" >&2
        status=1
        continue
    fi
    verdict=""
    if awk -v ms="$ms" -v budget="$click_budget_ms" 'BEGIN {exit !(ms > budget)}'; then
        verdict="  above the aim"
    fi
    printf '  %-34s %s ms%s\n' "$platform$([ "$platform" = xcb ] && echo ' under Xvfb')" "$ms" "$verdict"
done

# The budgets on steady measures, under the same Xvfb.
bash "$(dirname "$0")/steady_budgets.sh" "$build" || status=1
exit $status
