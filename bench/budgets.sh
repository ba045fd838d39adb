#!/usr/bin/env bash
# What a user waits for when kazetori starts, and what it costs in memory, beside two yardsticks measured in
# the same run: a bare Qt Widgets window of the same size with a menu bar, and a floor window that shows the
# same start-up texts in the same faces and formats one era date. Under Xvfb with a session bus running, as
# on a desktop, the three programs take turns each round, in a rotating order so drift spreads evenly. Then
# the Command24 click to the repainted result area, on xcb under the same Xvfb and offscreen.
# Prints medians with 95% confidence intervals and the ratios to the bare window; exits non-zero, naming
# each, when a budget is exceeded.
#   bench/budgets.sh BUILD_DIR     (make budgets builds and runs it; BUDGET_RUNS sets the rounds, 41 by default)
set -euo pipefail
build=${1:?usage: budgets.sh BUILD_DIR}
runs=${BUDGET_RUNS:-41}
if ! [[ $runs =~ ^[0-9]+$ ]] || [ "$runs" -lt 3 ]; then
    echo "budgets: BUDGET_RUNS must be a whole number of rounds, at least 3 (41 to judge the budgets): $runs" >&2
    exit 2
fi

if [ -z "${BUDGETS_INSIDE_XVFB:-}" ]; then
    export BUDGETS_INSIDE_XVFB=1
    # -noreset: otherwise the server resets whenever its last client goes, and the next start can miss it.
    exec xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" dbus-run-session -- bash "$0" "$@"
fi

# Against the bare window measured in the same run: aims for the times, reported with their intervals, and a
# budget for the peak memory, which stays steady.
map_budget=1.10 paint_budget=1.30 memory_budget_mib=10 click_budget_ms=0.5
# Budgets on instructions: kazetori's first paint against the floor window's, and a Command24 click at most what
# it cost when these budgets were set (1.605 M, Qt 6.4.2 on Debian 12).
paint_instruction_budget=1.08 click_instruction_budget=1605000

unset QT_QPA_PLATFORM
export LANG=C.UTF-8
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# A desktop session has a private runtime folder; without one Qt warns and falls back on every start.
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
log=$work/log samples=$work/samples

declare -A titles programs
titles=([kazetori]=カゼトリ [bare]=bare-window [floor]=floor-window)
programs=([kazetori]=$build/src/kazetori [bare]=$build/bench/bare_window [floor]=$build/bench/floor_window)
order=(kazetori bare floor)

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
# Medians with distribution-free 95% intervals (the order statistics at ranks n/2 ± 0.98·√n), and the ratios
# of the medians to the bare window's with 95% intervals from resampling whole rounds, which keeps each
# round's three programs together as they were measured.
awk -v runs="$runs" -v map_budget="$map_budget" -v paint_budget="$paint_budget" \
    -v memory_budget="$memory_budget_mib" '
# Heapsort of a[1..n]: no recursion (mawk has a small stack), and no slowdown on the many equal values of a
# resample.
function sift(a, top, n,    child, t) {
    while ((child = 2 * top) <= n) {
        if (child < n && a[child + 1] > a[child]) ++child
        if (a[top] >= a[child]) return
        t = a[top]; a[top] = a[child]; a[child] = t
        top = child
    }
}
function sort(a, n,    i, t) {
    for (i = int(n / 2); i >= 1; --i) sift(a, i, n)
    for (i = n; i > 1; --i) { t = a[1]; a[1] = a[i]; a[i] = t; sift(a, 1, i - 1) }
}
function median(a, n) { sort(a, n); return (n % 2) ? a[(n + 1) / 2] : (a[n / 2] + a[n / 2 + 1]) / 2 }
function clamp(r) { return r < 1 ? 1 : (r > n ? n : r) }
# Median and interval of one measure of one program, scaled; sets lo and hi.
function summary(program, measure, scale,    i, a, m) {
    for (i = 1; i <= n; ++i) a[i] = value[program, measure, i] * scale
    m = median(a, n)
    lo = a[clamp(int(n / 2 - 0.98 * sqrt(n)))]
    hi = a[clamp(int(n / 2 + 0.98 * sqrt(n) + 0.999999))]
    return m
}
# The statistic comparing PROGRAM with the bare window (a ratio, or a difference for memory), over the rounds
# picked in pick[]; with pick[i] = i it is the plain one.
function compare(program, measure,    i, a, b, ma, mb) {
    for (i = 1; i <= n; ++i) { a[i] = value[program, measure, pick[i]]; b[i] = value["bare", measure, pick[i]] }
    ma = median(a, n); mb = median(b, n)
    return measure == "memory" ? (ma - mb) / 1024 : ma / mb
}
# Sets lo and hi to the 95% resampling interval of compare(program, measure).
function interval(program, measure,    r, i, s) {
    srand(1)
    for (r = 1; r <= resamples; ++r) {
        for (i = 1; i <= n; ++i) pick[i] = int(rand() * n) + 1
        s[r] = compare(program, measure)
    }
    sort(s, resamples)
    lo = s[int(resamples * 0.025) + 1]; hi = s[int(resamples * 0.975)]
    for (i = 1; i <= n; ++i) pick[i] = i
}
function cell(m, lo, hi, format, unit) { return sprintf(format unit " [" format ", " format "]", m, lo, hi) }
{
    k = ++count[$2]
    value[$2, "map", k] = $3; value[$2, "paint", k] = $4; value[$2, "memory", k] = $5
}
END {
    n = count["bare"]; resamples = 2000
    split("map paint memory", measures, " ")
    label["map"] = "start to window mapped, ms"
    label["paint"] = "start to first painted frame, ms"
    label["memory"] = "peak memory, MiB"
    scale["map"] = scale["paint"] = 1e-3; scale["memory"] = 1 / 1024
    printf "medians of %d rounds under Xvfb with a session bus, with 95%% confidence intervals\n", n
    printf "  %-34s %-26s %-26s %s\n", "", "kazetori", "bare window", "floor window"
    for (j = 1; j <= 3; ++j) {
        m = measures[j]
        printf "  %-34s", label[m]
        for (p = 1; p <= 3; ++p) {
            program = p == 1 ? "kazetori" : p == 2 ? "bare" : "floor"
            mid = summary(program, m, scale[m])
            printf p < 3 ? " %-26s" : " %s", cell(mid, lo, hi, "%.1f", "")
        }
        printf "\n"
    }
    for (i = 1; i <= n; ++i) pick[i] = i
    budget["map"] = map_budget; budget["paint"] = paint_budget; budget["memory"] = memory_budget
    printf "against the bare window: ratios of the medians (memory: difference), 95%% intervals from resampled rounds\n"
    printf "  %-34s %-26s %-26s %s\n", "", "kazetori", "floor window", "budget"
    over = 0
    for (j = 1; j <= 3; ++j) {
        m = measures[j]
        printf "  %-34s", substr(label[m], 1, index(label[m], ",") - 1)
        format = m == "memory" ? "%+.1f" : "%.2f"
        unit = m == "memory" ? " MiB" : "x"
        for (p = 1; p <= 2; ++p) {
            program = p == 1 ? "kazetori" : "floor"
            c[program] = compare(program, m)
            interval(program, m)
            printf " %-26s", cell(c[program], lo, hi, format, unit)
        }
        # Only the bytes are held: times swing too much from run to run on a shared machine, so against their
        # aims they are reported, and the instructions below hold the budgets on speed.
        held = m == "memory"
        limit = held ? " at most +%s MiB" : " aim %sx"
        printf limit, budget[m]
        exceeded = c["kazetori"] > budget[m] + 0
        printf "%s\n", exceeded ? (held ? "  EXCEEDED" : "  above the aim") : ""
        if (exceeded && held) {
            ++over
            printf "budgets: %s exceeded: kazetori " format "%s against the bare window, budget %s%s\n", \
                substr(label[m], 1, index(label[m], ",") - 1), c["kazetori"], unit, \
                (m == "memory" ? "+" : ""), budget[m] unit > "/dev/stderr"
        }
    }
    exit over ? 1 : 0
}' "$samples" || status=1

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

# Instructions from a program's start to the end of its window's first paint and flush: callgrind writes a
# dump when that first returns, and the program is ended once the dump is there.
first_paint_instructions() {
    local dir=$work/callgrind-$1 dump="" pid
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

echo 'instructions, counted by callgrind, the same from run to run'
declare -A first_paint
for name in "${order[@]}"; do
    first_paint[$name]=$(first_paint_instructions "$name")
    if [ -z "${first_paint[$name]}" ]; then
        echo "budgets: callgrind gave no first-paint count for $name:" >&2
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
        echo "budgets: first paint exceeded: kazetori ${first_paint[kazetori]} instructions against the floor window's ${first_paint[floor]}, budget ${paint_instruction_budget}x" >&2
        status=1
    }
fi

click_out=$work/click.callgrind
clicks=$(QT_QPA_PLATFORM=offscreen valgrind --tool=callgrind --collect-atstart=no --callgrind-out-file="$click_out" \
    "$build/bench/click_instructions" 2>>"$log" || true)
click_total=$([ -f "$click_out" ] && awk '/^totals:/ {print $2}' "$click_out" || true)
if [ -z "$clicks" ] || [ -z "$click_total" ] || [ "$clicks" -eq 0 ]; then
    echo "budgets: callgrind gave no Command24 click count:" >&2
    tail -n 20 "$log" >&2
    status=1
else
    per_click=$((click_total / clicks))
    verdict=""
    if [ "$per_click" -gt "$click_instruction_budget" ]; then
        verdict="  EXCEEDED"
        echo "budgets: Command24 click exceeded: $per_click instructions, budget $click_instruction_budget" >&2
        status=1
    fi
    printf '  %-34s %.3f M, mean of %d clicks offscreen   budget at most %.3f M%s\n' "Command24 click" \
        "$(awk -v n="$per_click" 'BEGIN {print n / 1e6}')" "$clicks" \
        "$(awk -v n="$click_instruction_budget" 'BEGIN {print n / 1e6}')" "$verdict"
fi
exit $status
