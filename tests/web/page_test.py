#!/usr/bin/env python3
"""The browser build in headless Chromium at a desktop browser's window, played with the
mouse (tests/web/phone_test.py plays it as a phone): without WebAssembly or WebGL the page says so;
with them its loading bar follows the download, then the game plays for a fixed budget of
virtual time; its screenshot shows the game (HUD, character, shop), the page got the
game's signals, a tap buys in the shop, and the progress saved before the page went
(automatically, and when it was hidden) is there when it is opened again; the page's
fetch keeps the program's rules (loopback or https only, a size cap).

Usage: tests/web/page_test.py BUILD_DIR   (the folder scripts/web.sh wrote)
"""
import base64
import json
import os
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from devtools_pipe import Chromium, DevToolsError  # noqa: E402
from harness import (START_SECONDS, STORE_FOLDER, check, failures, finish, hide_and_wait_for_copy,  # noqa: E402
                     page_state, play, report_console, serve, stop, stored_progress, visit)
from png_image import PngImage  # noqa: E402

# The page at a phone's portrait size.
WIDTH, HEIGHT = 450, 800
# Game time of the first visit: past the first automatic save (every 30 seconds).
FIRST_VISIT_MS = 34000
SECOND_VISIT_MS = 4000
# Game time for a tap to take effect, and where the shop's first item is on the page.
TAP_MS = 500
FIRST_ITEM_Y = 0.71
# Before the page's own scripts: keeps every value the loading bar shows.
WATCH_LOADING_BAR = """
window.kivoLoadingValues = [];
document.addEventListener("DOMContentLoaded", function () {
    const bar = document.getElementById("loading");
    window.kivoLoadingValues.push(Number(bar.getAttribute("aria-valuenow")));
    new MutationObserver(function () {
        window.kivoLoadingValues.push(Number(bar.getAttribute("aria-valuenow")));
    }).observe(bar, {attributes: true, attributeFilter: ["aria-valuenow"]});
});
"""
# Browsers without what the game needs.
WITHOUT_WEBASSEMBLY = "delete window.WebAssembly;"
WITHOUT_WEBGL = """
const realGetContext = HTMLCanvasElement.prototype.getContext;
HTMLCanvasElement.prototype.getContext = function (kind, options) {
    return /webgl/.test(kind) ? null : realGetContext.call(this, kind, options);
};
"""


def open_page(browser, before_scripts=""):
    page = browser.new_page()
    page.call("Page.enable")
    page.call("Runtime.enable")
    if before_scripts:
        page.call("Page.addScriptToEvaluateOnNewDocument", source=before_scripts)
    page.call("Emulation.setDeviceMetricsOverride", width=WIDTH, height=HEIGHT, deviceScaleFactor=1, mobile=False)
    # The player looks at the page: it keeps the focus (the game stands still without it).
    page.call("Emulation.setFocusEmulationEnabled", enabled=True)
    return page


def tap(page, x, y):
    for kind in ("mousePressed", "mouseReleased"):
        page.call("Input.dispatchMouseEvent", type=kind, x=x, y=y, button="left", clickCount=1)


# What the page's fetch answers the program, caught on its way there: the program's own
# requests go the same way.
FETCH_CASES = """new Promise(function (resolve) {
    const program = Module._KivoFetchDone;
    const answers = {};
    const cases = [
        [901, "%(address)sindex.html", 1 << 20],
        [902, "%(address)skivo-game.wasm", 1000],
        [903, "%(address)sno-such-file", 1 << 20],
        [904, "http://example.com/", 1 << 20],
        [905, "ftp://127.0.0.1/", 1 << 20],
    ];
    Module._KivoFetchDone = function (id, result, status, body, length, error) {
        answers[id] = {result: result, status: status, length: length, error: UTF8ToString(error)};
        if (Object.keys(answers).length < cases.length) return;
        Module._KivoFetchDone = program;
        resolve(answers);
    };
    for (const [id, url, limit] of cases) {
        const refusal = Module.kivoFetchRefusal(url);
        if (refusal === null) {
            Module.kivoFetchStart(id, url, 10000, limit);
        } else {
            answers[id] = {result: "refused", status: 0, length: 0, error: refusal};
        }
    }
})"""
SUCCESS, PROTOCOL_ERROR, DATA_PROCESSING_ERROR = 1, 3, 4


def check_fetch(page, address):
    answers = page.evaluate(FETCH_CASES % {"address": address}, timeout=START_SECONDS, await_promise=True)
    page_answer, capped, missing, plain_http, ftp = (answers[str(id)] for id in range(901, 906))
    check(page_answer["result"] == SUCCESS and page_answer["status"] == 200 and page_answer["length"] > 0,
          f"a fetch from the loopback server gets the file ({page_answer})")
    check(capped["result"] == DATA_PROCESSING_ERROR and capped["length"] == 0 and "limit" in capped["error"],
          f"an answer above the size cap is refused ({capped})")
    check(missing["result"] == PROTOCOL_ERROR and missing["status"] == 404, f"a missing file is an error ({missing})")
    check(plain_http["result"] == "refused" and "https" in plain_http["error"],
          f"plain http beyond loopback is refused ({plain_http})")
    check(ftp["result"] == "refused", f"another scheme is refused ({ftp})")


def check_trails(page):
    """The analytics trails: lines in the console, files in the stored data folder."""
    lines = [[argument.get("value") for argument in event["args"]] for event in page.events("Runtime.consoleAPICalled")]
    trail_lines = [line for line in lines if len(line) == 3 and str(line[1]).endswith(".jsonl")]
    check(any(json.loads(line[2]).get("call") for line in trail_lines),
          f"the analytics trails' lines are in the console ({len(trail_lines)} lines)")
    files = page.evaluate(f"""FS.readdir("{STORE_FOLDER}/analytics").filter(function (name) {{
        return name.endsWith(".jsonl");
    }})""")
    check(len(files) >= 1, f"the analytics trails are files of the stored data folder ({files})")


def share(pixels, test):
    return sum(1 for pixel in pixels if test(*pixel)) / max(1, len(pixels))


def check_screenshot(png, saved_to):
    image = PngImage(png)
    with open(saved_to, "wb") as out:
        out.write(png)
    check((image.width, image.height) == (WIDTH, HEIGHT), f"the screenshot is {WIDTH}x{HEIGHT}")
    everything = image.region(0, 0, 1, 1)
    colours = len(set(everything))
    check(colours > 1000, f"the page shows a picture, not a blank canvas ({colours} colours)")

    # The regions are fractions of the portrait page, which the game fills.
    sky = image.region(0.0, 0.12, 1.0, 0.30)
    check(share(sky, lambda r, g, b: b > r + 20) > 0.5, "a sky behind the game")
    hud = image.region(0.3, 0.03, 0.75, 0.09)
    check(share(hud, lambda r, g, b: r < 100 and b > r + 30 and b < 170) > 0.3
          and share(hud, lambda r, g, b: r > 220 and g > 220 and b > 220) > 0.01,
          "the HUD's balance: light digits on its dark blue panel")
    character = image.region(0.0, 0.40, 0.3, 0.56)
    check(share(character, lambda r, g, b: r > 170 and g < 90 and b < 90) > 0.01, "the character's red shirt")
    check(share(character, lambda r, g, b: r > 200 and g > 160 and b < 80) > 0.005, "the character's yellow helmet")
    shop = image.region(0.0, 0.66, 1.0, 0.98)
    # Its rows are dark or blue, their price buttons green.
    check(share(shop, lambda r, g, b: b > r + 15 or r + g + b < 150) > 0.8, "the shop's panel and rows")
    check(share(shop, lambda r, g, b: r > 220 and g > 220 and b > 220) > 0.01, "the shop's item names")
    # An affordable item's price is on a green button (the balance pays for the first ones).
    prices = image.region(0.68, 0.66, 0.98, 0.98)
    check(share(prices, lambda r, g, b: g > r + 60 and g > b + 60) > 0.2
          and share(prices, lambda r, g, b: r > 220 and g > 220 and b > 220) > 0.004,
          "the shop's prices, light on the green buttons of what the balance affords")


def main():
    if len(sys.argv) != 2:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    build_dir = sys.argv[1]
    scratch = tempfile.mkdtemp(prefix="kivo-web-test-")
    server, address = serve(build_dir)
    try:
        with Chromium(os.path.join(scratch, "profile"), window=(WIDTH, HEIGHT)) as browser:
            run_visits(browser, address, scratch)
    except DevToolsError as error:
        failures.append(str(error))
        print(f"FAIL {error}", flush=True)
    finally:
        stop(server)
    return finish(scratch, "page test")


def check_missing(browser, address, before_scripts, what, expected):
    page = open_page(browser, before_scripts)
    page.call("Page.navigate", url=address)
    page.wait_for("Page.loadEventFired", timeout=START_SECONDS)
    state = page_state(page)
    started = (state.get("state") or {}).get("running", False)
    check(expected in state["message"] and not started,
          f"without {what} the page says so and starts nothing ('{state['message']}')")
    page.call("Page.close")


def run_visits(browser, address, scratch):
    check_missing(browser, address, WITHOUT_WEBASSEMBLY, "WebAssembly", "It needs WebAssembly")
    check_missing(browser, address, WITHOUT_WEBGL, "WebGL", "It needs WebGL")

    page = open_page(browser, WATCH_LOADING_BAR)
    try:
        visit(page, address, FIRST_VISIT_MS)
        loading = page.evaluate("window.kivoLoadingValues")
        check(len(set(loading)) >= 2 and loading[-1] == 100 and loading == sorted(loading),
              f"the loading bar grew to its end while the data came ({loading})")
        first = page_state(page)
        check(first["message"] == "", f"the page shows no error message ('{first['message']}')")
        check(first["state"]["ready"], "the page got the game-ready event")
        check(first["state"]["playing"], "the page got the gameplay-started event")
        check(first["signals"] == ["Ready", "Playing"], f"the page shows the signals ({first['signals']})")
        check(first["state"]["saves"] >= 1, "the saves were copied to IndexedDB")
        check_trails(page)
        shot = page.call("Page.captureScreenshot", format="png")
        check_screenshot(base64.b64decode(shot["data"]), os.path.join(scratch, "first-visit.png"))
        saved = stored_progress(page, scratch)
        check(saved is not None and saved.get("PlayTimeSec", 0) >= 30,
              f"the automatic save stored the play time ({saved})")

        # A tap on the shop's first item buys it: the balance pays for "Bomb factory".
        tap(page, 0.5 * WIDTH, FIRST_ITEM_Y * HEIGHT)
        play(page, TAP_MS)

        # The player turns to another tab: the game stops, saves, and the page copies
        # the store to IndexedDB.
        hide_and_wait_for_copy(page)
        hidden = page_state(page)
        check(not hidden["state"]["playing"] and hidden["signals"] == ["Ready", "Paused"],
              f"the page got the gameplay-stopped event ({hidden['signals']})")
        before = stored_progress(page, scratch)
        check(saved is not None and before is not None and before.get("PlayTimeSec", 0) > saved["PlayTimeSec"],
              f"hiding the page stored the play time since the automatic save ({before})")
        levels = {skill["SkillId"]: skill["Level"] for skill in (before or {}).get("Skills", [])}
        check(levels.get(1) == 1 and before["Bomb"] < saved["Bomb"] + (before["PlayTimeSec"] - saved["PlayTimeSec"]),
              f"the tap on the shop bought the first upgrade with bombs ({levels})")
    finally:
        report_console(page, scratch, "first visit")
    # Loaded again in a new tab of the same profile: in headless Chromium a reload after
    # virtual time was in force gets the new page's animation frames only now and then.
    page.call("Page.close")

    page = open_page(browser)
    try:
        visit(page, address, SECOND_VISIT_MS)
        after = stored_progress(page, scratch)
        check(before is not None and after is not None
              and after.get("PlayTimeSec", 0) >= before.get("PlayTimeSec", 0)
              and after.get("Skills") == before.get("Skills"),
              f"the progress stored before the page went is there when it comes again ({before} -> {after})")
        second = page_state(page)
        check(second["state"]["ready"], "the page opened again got the game-ready event")
        page.call("Emulation.setVirtualTimePolicy", policy="advance")
        check_fetch(page, address)
    finally:
        report_console(page, scratch, "second visit")


if __name__ == "__main__":
    sys.exit(main())
