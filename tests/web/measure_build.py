#!/usr/bin/env python3
"""What a browser build costs a phone: its download (each file as the server sends it to
a browser that takes brotli, and as gzip) and its frames at the phone's viewport in
headless Chromium, on the page's real clock: frames per second and the frame's own cost,
over a number of the game's frames after the first few.

Usage: tests/web/measure_build.py BUILD_DIR [FRAMES]   (prints one JSON line)
"""
import json
import os
import shutil
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from devtools_pipe import Chromium  # noqa: E402
from harness import START_SECONDS, serve, stop, wait_until_running  # noqa: E402
from phone_test import FLAGS, PIXEL_RATIO, PORTRAIT, open_phone_page  # noqa: E402

# Frames the game has drawn before the measure starts (the first ones load and compile).
WARM_UP_FRAMES = 30
# The game's run summary, with the page's clock, once it has drawn `frames` more frames.
AFTER_FRAMES = """new Promise(function (resolve) {
    const start = window.kivoPage.summary().frames;
    (function look() {
        const run = window.kivoPage.summary();
        if (run.frames >= start + %d) resolve(Object.assign(run, {at: performance.now()}));
        else requestAnimationFrame(look);
    })();
})"""


def download(build_dir):
    sizes = {"plain": 0, "gzip": 0, "brotli": 0}
    for folder, _, names in os.walk(build_dir):
        for name in names:
            path = os.path.join(folder, name)
            if name.endswith((".br", ".gz")):
                continue
            plain = os.path.getsize(path)
            sizes["plain"] += plain
            for encoding, suffix in (("gzip", ".gz"), ("brotli", ".br")):
                sizes[encoding] += os.path.getsize(path + suffix) if os.path.exists(path + suffix) else plain
    return sizes


def frames(build_dir, count):
    scratch = tempfile.mkdtemp(prefix="kivo-measure-")
    server, address = serve(build_dir)
    try:
        with Chromium(os.path.join(scratch, "profile"), window=PORTRAIT, flags=FLAGS) as browser:
            page = open_phone_page(browser)
            page.call("Page.navigate", url=address)
            wait_until_running(page)
            # The page's own clock: frames come as the browser paces them.
            start = page.evaluate(AFTER_FRAMES % WARM_UP_FRAMES, timeout=START_SECONDS, await_promise=True)
            end = page.evaluate(AFTER_FRAMES % count, timeout=START_SECONDS, await_promise=True)
    finally:
        stop(server)
        shutil.rmtree(scratch, ignore_errors=True)
    count = end["frames"] - start["frames"]
    cost = (end["frameCostAvgUs"] * end["frames"] - start["frameCostAvgUs"] * start["frames"]) / max(1, count)
    return {"framesPerSecond": round(count / ((end["at"] - start["at"]) / 1000), 1), "frameCostAvgUs": round(cost, 1),
            "frameCostWorstUs": end["frameCostWorstUs"], "canvas": f"{PORTRAIT[0]}x{PORTRAIT[1]}@{PIXEL_RATIO}"}


def main():
    if len(sys.argv) not in (2, 3):
        print(__doc__.strip(), file=sys.stderr)
        return 2
    build_dir = sys.argv[1]
    count = int(sys.argv[2]) if len(sys.argv) == 3 else 60
    print(json.dumps({"build": build_dir, "download": download(build_dir), **frames(build_dir, count)}))
    return 0


if __name__ == "__main__":
    sys.exit(main())
