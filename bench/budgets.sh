#!/usr/bin/env bash
# Start-up time and peak memory of kazetori beside a bare Qt Widgets window of the same size with a menu
# bar, measured alternately in one run under Xvfb, and the Command24 click to the repainted result area.
# Exits non-zero when a budget is exceeded.
#   bench/budgets.sh BUILD_DIR     (make budgets builds and runs it)
set -euo pipefail
build=${1:?usage: budgets.sh BUILD_DIR}
runs=${BUDGET_RUNS:-21}

if [ -z "${BUDGETS_INSIDE_XVFB:-}" ]; then
    export BUDGETS_INSIDE_XVFB=1
    # -noreset: otherwise the server resets whenever its last client goes, and the next start can miss it.
    exec xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" "$0" "$@"
fi
unset QT_QPA_PLATFORM
export LANG=C.UTF-8

# Prints the microseconds from launch until the window maps, and the peak resident set in KiB.
measure() { "$build/bench/time_to_window" "$2" "$1"; }

median() { sort -n | awk '{v[NR] = $1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }

kazetori_times=() kazetori_mem=() bare_times=() bare_mem=()
measure "$build/bench/bare_window" bare-window >/dev/null # warm the caches for both alike
measure "$build/src/kazetori" カゼトリ >/dev/null
for _ in $(seq "$runs"); do
    read -r t m < <(measure "$build/bench/bare_window" bare-window)
    bare_times+=("$t") bare_mem+=("$m")
    read -r t m < <(measure "$build/src/kazetori" カゼトリ)
    kazetori_times+=("$t") kazetori_mem+=("$m")
done

bare_t=$(printf '%s\n' "${bare_times[@]}" | median)
kaz_t=$(printf '%s\n' "${kazetori_times[@]}" | median)
bare_m=$(printf '%s\n' "${bare_mem[@]}" | median)
kaz_m=$(printf '%s\n' "${kazetori_mem[@]}" | median)

click_us=$(QT_QPA_PLATFORM=xcb "$build/bench/kazetori_bench" --benchmark_filter=command24 \
    --benchmark_repetitions=9 --benchmark_display_aggregates_only=true --benchmark_format=csv 2>/dev/null |
    awk -F, '/_median/ {print $3}')

status=0
ratio=$(awk -v k="$kaz_t" -v b="$bare_t" 'BEGIN {printf "%.2f", k / b}')
extra_mib=$(awk -v k="$kaz_m" -v b="$bare_m" 'BEGIN {printf "%.1f", (k - b) / 1024}')
click_ms=$(awk -v c="$click_us" 'BEGIN {printf "%.2f", c / 1000}')
printf 'medians of %d alternating runs under Xvfb\n' "$runs"
printf '  start to window shown: kazetori %.1f ms, bare window %.1f ms, ratio %s (budget 1.30)\n' \
    "$(awk -v t="$kaz_t" 'BEGIN {print t / 1000}')" "$(awk -v t="$bare_t" 'BEGIN {print t / 1000}')" "$ratio"
printf '  peak memory: kazetori %.1f MiB, bare window %.1f MiB, %s MiB more (budget 25)\n' \
    "$(awk -v m="$kaz_m" 'BEGIN {print m / 1024}')" "$(awk -v m="$bare_m" 'BEGIN {print m / 1024}')" "$extra_mib"
printf '  Command24 click to repainted result: %s ms (a 60 Hz frame is 16.7 ms)\n' "$click_ms"
awk -v r="$ratio" 'BEGIN {exit !(r > 1.30)}' && { echo "budgets: start-up is over budget" >&2; status=1; }
awk -v m="$extra_mib" 'BEGIN {exit !(m > 25)}' && { echo "budgets: memory is over budget" >&2; status=1; }
awk -v c="$click_ms" 'BEGIN {exit !(c > 8)}' && { echo "budgets: the click takes more than half a frame" >&2; status=1; }
exit $status
