#!/usr/bin/env python3
"""kivo-game's commands as whole processes against an empty main linked with the C++
runtime and SQLite only (bench/empty_main.cpp), interleaved run by run: `prefs list` on a
store one game has written, and a headless run of one frame. Prints median, p90 and max
in ms and each median over the empty main's, then the shared objects each command
loaded (the window, image, font, sound and HTTP libraries are opened only at their first
call: lazy_libraries/).

Usage: bench/process_start.py [--build build-rel] [--runs 200]
"""

import argparse
import os
import statistics
import subprocess
import tempfile
import time
from pathlib import Path


def wall_ms(command):
    """Spawned without a shell or Python's fork, so that the launcher adds little."""
    quiet = [(os.POSIX_SPAWN_OPEN, 1, os.devnull, os.O_WRONLY, 0), (os.POSIX_SPAWN_OPEN, 2, os.devnull, os.O_WRONLY, 0)]
    started = time.perf_counter()
    pid = os.posix_spawn(command[0], command, os.environ, file_actions=quiet)
    _, status = os.waitpid(pid, 0)
    elapsed = (time.perf_counter() - started) * 1e3
    if os.waitstatus_to_exitcode(status) != 0:
        raise SystemExit(f"{' '.join(command)} failed")
    return elapsed


def loaded_objects(command):
    """The shared objects the loader mapped for `command`, at its start or later."""
    env = dict(os.environ, LD_DEBUG="files")
    done = subprocess.run(command, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True, check=True)
    return sorted({line.split("file=")[1].split()[0] for line in done.stderr.splitlines()
                   if "file=" in line and "generating link map" in line})


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--build", default="build-rel")
    parser.add_argument("--runs", type=int, default=200)
    args = parser.parse_args()
    build = Path(args.build).resolve()
    with tempfile.TemporaryDirectory(prefix="kivo-process-") as data:
        game = [str(build / "kivo-game"), "--data-dir", data]
        subprocess.run(game + ["--headless", "--seconds", "2"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                       check=True)
        commands = {
            "empty main (C++, SQLite)": [str(build / "bench/empty_main")],
            "kivo-game prefs list": game + ["prefs", "list"],
            "kivo-game --headless --frames 1": game + ["--headless", "--frames", "1"],
        }
        times = {name: [] for name in commands}
        for _ in range(args.runs):
            for name, command in commands.items():
                times[name].append(wall_ms(command))
        floor = statistics.median(times["empty main (C++, SQLite)"])
        print(f"{'':34} {'median':>7} {'p90':>7} {'max':>7}  (ms, {args.runs} runs each, interleaved)")
        for name, values in times.items():
            ordered = sorted(values)
            p90 = ordered[round(0.9 * (len(ordered) - 1))]
            median = statistics.median(ordered)
            print(f"{name:34} {median:7.2f} {p90:7.2f} {ordered[-1]:7.2f}  {median / floor:.2f}x")
        for name, command in commands.items():
            objects = loaded_objects(command)
            print(f"{name}: {len(objects)} shared objects: {' '.join(Path(o).name for o in objects)}")


if __name__ == "__main__":
    main()
