#!/usr/bin/env python3
"""Launch to first present in a window: kivo-game against a bare SDL2 program that opens
the same window (bench/bare_sdl_window.cpp), as whole processes on the same display,
interleaved run by run. The game runs twice per round: as the machine is (no sound card
here: SDL's ALSA finds none) and with a sound device (SDL's dummy driver, which opens).
Both programs carry bench/first_present_probe.cpp, which stamps the first
SDL_RenderPresent and ends the process there. Prints median, p90 and max in ms and each
median over the bare program's.

Usage: bench/windowed_start.py [--build build-rel] [--runs 25] [--game OTHER-KIVO-GAME]
Needs Xvfb when there is no DISPLAY (one is started on a free display number).
"""

import argparse
import os
import statistics
import subprocess
import sys
import tempfile
import time
from pathlib import Path


def start_display():
    """A private Xvfb; returns (process, display name)."""
    read, write = os.pipe()
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
                            pass_fds=[write], stderr=subprocess.DEVNULL)
    os.close(write)
    with os.fdopen(read) as numbers:
        number = numbers.readline().strip()
    return xvfb, ":" + number


def first_present_ms(command, env):
    """Milliseconds from launching `command` to its first present."""
    started = time.monotonic_ns()
    done = subprocess.run(command, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True, timeout=60)
    for line in done.stderr.splitlines():
        if line.startswith("first-present "):
            return (int(line.split()[1]) - started) / 1e6
    sys.exit(f"{command[0]} never presented (exit {done.returncode}):\n{done.stderr}")


def summary(values):
    ordered = sorted(values)
    p90 = ordered[min(len(ordered) - 1, round(0.9 * (len(ordered) - 1)))]
    return statistics.median(ordered), p90, ordered[-1]


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--build", default="build-rel")
    parser.add_argument("--runs", type=int, default=25)
    parser.add_argument("--game", help="another kivo-game to measure instead of the build's (e.g. an older one)")
    args = parser.parse_args()
    build = Path(args.build).resolve()
    env = dict(os.environ, LD_PRELOAD=str(build / "bench/libfirst_present_probe.so"))
    xvfb = None
    if "DISPLAY" not in env:
        xvfb, env["DISPLAY"] = start_display()
    env.pop("SDL_AUDIODRIVER", None)
    with_device = dict(env, SDL_AUDIODRIVER="dummy")
    times = {"bare SDL2 window": [], "kivo-game, no sound device": [], "kivo-game, sound device": []}
    try:
        with tempfile.TemporaryDirectory(prefix="kivo-start-") as data:
            game = [args.game or str(build / "kivo-game"), "--data-dir", data,
                    "--resources", str(Path(__file__).resolve().parent.parent / "resources")]
            first_present_ms(game, env)  # the store and the caches, once
            for _ in range(args.runs):
                times["bare SDL2 window"].append(first_present_ms([str(build / "bench/bare_sdl_window")], env))
                times["kivo-game, no sound device"].append(first_present_ms(game, env))
                times["kivo-game, sound device"].append(first_present_ms(game, with_device))
    finally:
        if xvfb:
            xvfb.terminate()
    floor = statistics.median(times["bare SDL2 window"])
    print(f"{'':28} {'median':>8} {'p90':>8} {'max':>8}  (ms, {args.runs} launches each)")
    for name, values in times.items():
        median, p90, worst = summary(values)
        print(f"{name:28} {median:8.1f} {p90:8.1f} {worst:8.1f}  {median / floor:.2f}x")


if __name__ == "__main__":
    main()
