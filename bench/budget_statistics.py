#!/usr/bin/env python3
"""The statistics of budgets.sh: medians of the rounds with distribution-free 95% intervals, and the ratios of
the medians to the bare window's (for memory, their difference) with 95% intervals from resampling whole rounds,
which keeps each round's three programs together as they were measured. Only the peak memory is held to its
budget: times swing too much from run to run on a shared machine, so against their aims they are reported, and
the instructions (steady_budgets.sh) hold the budgets on speed.

    budget_statistics.py SAMPLES MAP_AIM PAINT_AIM MEMORY_BUDGET_MIB

SAMPLES has one line per start: ROUND PROGRAM MAP_MICROSECONDS PAINT_MICROSECONDS PEAK_KIB, for the programs
kazetori, bare and floor. Exits 1, naming it on stderr, when the memory budget is exceeded."""

import math
import random
import statistics
import sys

PROGRAMS = ("kazetori", "bare", "floor")
LABELS = {"kazetori": "kazetori", "bare": "bare window", "floor": "floor window"}
MEASURES = ("map", "paint", "memory")
TITLES = {"map": "start to window mapped", "paint": "start to first painted frame", "memory": "peak memory"}
UNITS = {"map": "ms", "paint": "ms", "memory": "MiB"}
RESAMPLES = 2000


def read_rounds(path):
    """Each round's measures, by program, in milliseconds and MiB: only rounds that measured all three."""
    rounds = {}
    with open(path, encoding="utf-8") as samples:
        for line in samples:
            round_number, program, map_us, paint_us, peak_kib = line.split()
            rounds.setdefault(round_number, {})[program] = {
                "map": int(map_us) / 1e3,
                "paint": int(paint_us) / 1e3,
                "memory": int(peak_kib) / 1024,
            }
    return [measured for measured in rounds.values() if all(program in measured for program in PROGRAMS)]


def median_interval(values):
    """The median and its distribution-free 95% interval: the order statistics at ranks n/2 -+ 0.98 sqrt(n)."""
    ordered = sorted(values)
    n = len(ordered)
    rank = lambda r: ordered[min(max(r, 1), n) - 1]
    low = rank(int(n / 2 - 0.98 * math.sqrt(n)))
    high = rank(math.ceil(n / 2 + 0.98 * math.sqrt(n)))
    return statistics.median(ordered), low, high


def against_bare(rounds, program, measure):
    """The ratio of the program's median to the bare window's; the difference, for memory."""
    mine = statistics.median(r[program][measure] for r in rounds)
    bare = statistics.median(r["bare"][measure] for r in rounds)
    return mine - bare if measure == "memory" else mine / bare


def resampled_interval(rounds, program, measure):
    """The 95% interval of against_bare() over rounds drawn again with replacement, from a fixed seed."""
    draw = random.Random(1)
    resampled = [against_bare(draw.choices(rounds, k=len(rounds)), program, measure) for _ in range(RESAMPLES)]
    quantiles = statistics.quantiles(resampled, n=40, method="inclusive")
    return quantiles[0], quantiles[-1]


def cell(value, low, high, form, unit=""):
    return f"{value:{form}}{unit} [{low:{form}}, {high:{form}}]"


def main():
    if len(sys.argv) != 5:
        sys.exit("usage: budget_statistics.py SAMPLES MAP_AIM PAINT_AIM MEMORY_BUDGET_MIB")
    rounds = read_rounds(sys.argv[1])
    limits = {"map": float(sys.argv[2]), "paint": float(sys.argv[3]), "memory": float(sys.argv[4])}
    if len(rounds) < 3:
        sys.exit(f"budget_statistics: only {len(rounds)} complete rounds in {sys.argv[1]}")

    print(f"medians of {len(rounds)} rounds under Xvfb with a session bus, with 95% confidence intervals")
    print(f"  {'':<34} {LABELS['kazetori']:<26} {LABELS['bare']:<26} {LABELS['floor']}")
    for measure in MEASURES:
        cells = [cell(*median_interval([r[p][measure] for r in rounds]), ".1f") for p in PROGRAMS]
        print(f"  {TITLES[measure] + ', ' + UNITS[measure]:<34} {cells[0]:<26} {cells[1]:<26} {cells[2]}")

    print("against the bare window: ratios of the medians (memory: difference), 95% intervals from resampled rounds")
    print(f"  {'':<34} {'kazetori':<26} {'floor window':<26} budget")
    exceeded = False
    for measure in MEASURES:
        memory = measure == "memory"
        form, unit = ("+.1f", " MiB") if memory else (".2f", "x")
        cells = []
        for program in ("kazetori", "floor"):
            cells.append(cell(against_bare(rounds, program, measure), *resampled_interval(rounds, program, measure),
                              form, unit))
        kazetori = against_bare(rounds, "kazetori", measure)
        over = kazetori > limits[measure]
        limit = f"at most +{limits[measure]:g} MiB" if memory else f"aim {limits[measure]:.2f}x"
        verdict = ("  EXCEEDED" if memory else "  above the aim") if over else ""
        print(f"  {TITLES[measure]:<34} {cells[0]:<26} {cells[1]:<26} {limit}{verdict}")
        if over and memory:
            exceeded = True
            print(f"budgets: peak memory exceeded: kazetori {kazetori:+.1f} MiB against the bare window, budget "
                  f"+{limits[measure]:g} MiB", file=sys.stderr)
    sys.exit(1 if exceeded else 0)


if __name__ == "__main__":
    main()
