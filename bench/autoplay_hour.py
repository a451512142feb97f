#!/usr/bin/env python3
"""An hour of headless autoplay from a fresh store, with the figures of the game's balance
and of its cost: when the first upgrade was bought, when each kind of upgrade was first
bought, the longest wait between two purchases late in the run, how many simulated
seconds passed per wall-clock second, and the peak resident memory of a five-minute run
next to that of the whole run (the same figure means no growth after minute 5).

With --trace-cost N it plays the run N times without and N times with --trace instead,
one after the other in turns, and prints the speeds of both side by side: what writing the
trace costs.

Usage: bench/autoplay_hour.py [--build build-rel] [--seconds 3600] [--seed 1]
                              [--resources DIR] [--trace-cost N]
Build first: cmake -S . -B build-rel -G Ninja -DCMAKE_BUILD_TYPE=Release
             -DKIVO_BUILD_TESTS=OFF && cmake --build build-rel --target kivo-game
"""

import argparse
import json
import os
import re
import subprocess
import sys
import tempfile
import time
from pathlib import Path

PURCHASE = re.compile(r"Autoplay bought '(\w+)' level (\d+) for (\S+) at ([\d.]+) s")
# The minute in which the balance's promises are checked, and the last stretch of the run
# in which purchases must keep coming.
ALL_TYPES_BY = 300.0
LATE_STRETCH = 600.0


def play(game, seconds, seed, resources, traced=False):
    """Runs the game once; returns its output lines, wall seconds, peak RSS in MiB and CPU
    seconds."""
    with tempfile.TemporaryDirectory(prefix="kivo-autoplay-") as data:
        command = [str(game), "--headless", "--autoplay", "--summary", "--seconds", str(seconds),
                   "--seed", str(seed), "--data-dir", data]
        if traced:
            command += ["--trace", str(Path(data) / "trace.jsonl")]
        if resources:
            command += ["--resources", str(resources)]
        started = time.monotonic()
        process = subprocess.Popen(command, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        output = process.stdout.read()
        _, status, usage = os.wait4(process.pid, 0)
        wall = time.monotonic() - started
        if os.waitstatus_to_exitcode(status) != 0:
            sys.exit(f"kivo-game failed: {' '.join(command)}")
    return output.splitlines(), wall, usage.ru_maxrss / 1024.0, usage.ru_utime + usage.ru_stime


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--build", default="build-rel", help="build folder holding kivo-game")
    parser.add_argument("--seconds", type=float, default=3600.0)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--resources", help="another resources folder (to try other prices)")
    parser.add_argument("--trace-cost", type=int, metavar="N", help="compare N runs without and N with --trace")
    args = parser.parse_args()
    game = Path(args.build) / "kivo-game"
    if not game.exists():
        sys.exit(f"no {game}: build it first (see --help)")
    if args.trace_cost:
        compare_trace(game, args)
        return

    lines, wall, peak, _ = play(game, args.seconds, args.seed, args.resources)
    summary = json.loads(lines[-1])
    purchases = [(float(m[4]), m[1], int(m[2]), float(m[3])) for m in map(PURCHASE.search, lines) if m]
    if not purchases:
        sys.exit("no purchase at all")

    first_of_type = {}
    for at, skill, _, _ in purchases:
        first_of_type.setdefault(skill, at)
    times = [at for at, _, _, _ in purchases]
    gaps = [(later - earlier, later) for earlier, later in zip(times, times[1:])]
    # Time since the last purchase counts as a wait too.
    end = max(times[-1], summary["playTimeSec"])
    gaps.append((end - times[-1], end))
    late_from = end - LATE_STRETCH
    late = [gap for gap in gaps if gap[1] > late_from]

    print(f"run: {args.seconds:g} s headless, seed {args.seed}, {summary['playTimeSec']} s of play")
    print(f"first upgrade bought at {times[0]:.1f} s")
    for skill in sorted(first_of_type, key=lambda name: int(name[5:])):
        print(f"  first {skill} at {first_of_type[skill]:.1f} s")
    print(f"every kind bought by {max(first_of_type.values()):.1f} s ({len(first_of_type)} kinds)")
    print(f"purchases: {len(purchases)}; the last at {times[-1]:.1f} s")
    worst, worst_at = max(late)
    print(f"longest wait in the last {LATE_STRETCH:g} s of play: {worst:.1f} s (ending at {worst_at:.1f} s)")
    print("purchase times in the last stretch: " + ", ".join(f"{at:.0f}" for at in times if at > late_from))
    print(f"simulated seconds per wall second: {args.seconds / wall:.0f}x ({wall:.1f} s wall)")
    print(f"frame cost: average {summary['frameCostAvgUs']} us, worst {summary['frameCostWorstUs']} us, "
          f"{summary['frames']} frames")
    if args.seconds > ALL_TYPES_BY:
        _, _, early_peak, _ = play(game, ALL_TYPES_BY, args.seed, args.resources)
        print(f"peak resident memory: {early_peak:.1f} MiB after {ALL_TYPES_BY:g} s, {peak:.1f} MiB after "
              f"{args.seconds:g} s")
    else:
        print(f"peak resident memory: {peak:.1f} MiB")
    print("summary: " + lines[-1])


def compare_trace(game, args):
    """Speeds, CPU time and mean frame costs of runs without and with the trace, played in
    turns so that both meet the same load of the machine."""
    speeds = {False: [], True: []}
    cpus = {False: [], True: []}
    for round_number in range(1, args.trace_cost + 1):
        for traced in (False, True):
            lines, wall, _, cpu = play(game, args.seconds, args.seed, args.resources, traced)
            summary = json.loads(lines[-1])
            speeds[traced].append(args.seconds / wall)
            cpus[traced].append(cpu)
            print(f"round {round_number} {'with' if traced else 'without'} trace: {args.seconds / wall:.0f}x "
                  f"({wall:.1f} s wall, {cpu:.2f} s CPU), frame cost average {summary['frameCostAvgUs']} us")
    for traced in (False, True):
        speed, cpu = sorted(speeds[traced]), sorted(cpus[traced])
        print(f"{'with' if traced else 'without'} trace: median {speed[len(speed) // 2]:.0f}x "
              f"({speed[0]:.0f}x to {speed[-1]:.0f}x), median CPU {cpu[len(cpu) // 2]:.2f} s "
              f"({cpu[0]:.2f} to {cpu[-1]:.2f} s)")


if __name__ == "__main__":
    main()
