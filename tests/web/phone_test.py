#!/usr/bin/env python3
"""The browser build as a phone plays it, in headless Chromium under mobile emulation
(390x844 points, pixel ratio 3, touch, a phone's user agent):

- the first visit: what it transfers, the manifest and the installability, the service
  worker controlling the page, the canvas filling the page at the pixel ratio;
- touch (as the page hands fingers to the canvas, one by one or together; headless
  Chromium's own touch input stalls under frames this heavy): a tap on the field throws
  and kills raise the balance, a tap on an affordable
  card buys it, a drag scrolls the shop (a tap where the first card was buys another)
  and buys nothing, two fingers throw once and
  leave the first finger working; the page's rules let no finger zoom, scroll, bounce,
  select or open the long press's menu;
- the screen: rotated to 844x390 the canvas follows with no black band, and its pixels
  are its CSS size times the pixel ratio, up to the cap;
- the life cycle: sound starts at the first touch; hidden, the game pauses, saves and
  falls silent; shown again, it goes on;
- offline: with the network off (and the server gone) the page starts again and shows
  the saved progress;
- a new build replaces the old whole; a build whose files do not match its list is
  never taken.

Usage: tests/web/phone_test.py BUILD_DIR [SHOTS_DIR]
  SHOTS_DIR keeps the screenshots (phone-portrait.png, phone-landscape.png): BUILD_DIR-shots
  unless given.
"""
import base64
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from devtools_pipe import Chromium, DevToolsError  # noqa: E402
from harness import (HERE, SHOW_PAGE, START_SECONDS, check, failures, finish, hide_and_wait_for_copy,  # noqa: E402
                     page_state, play, report_console, run_clock, serve, stop, stored_progress, summary,
                     wait_until_running)
from png_image import PngImage  # noqa: E402

STAMP = os.path.join(HERE, "..", "..", "web", "stamp_build.py")
PORTRAIT = (390, 844)
LANDSCAPE = (844, 390)
PIXEL_RATIO = 3
# The page's cap on pixels per CSS pixel (kMaxPixelRatio in web/kivo_runtime.js).
MAX_PIXEL_RATIO = 3
USER_AGENT = ("Mozilla/5.0 (Linux; Android 14; Pixel 8) AppleWebKit/537.36 (KHTML, like Gecko) "
              "Chrome/130.0.0.0 Mobile Safari/537.36")
# A phone's browser lets sound start only from a gesture.
FLAGS = ["--autoplay-policy=document-user-activation-required"]
# The first download the issue allows.
FIRST_VISIT_LIMIT = 2_000_000

# A screen past the cap.
DENSER_RATIO = 4
# Game time of the first visit before the checks, and for the page to follow a new size.
# (At the phone's pixels a software-drawn frame is slow: the budgets are small.)
FIRST_VISIT_MS = 2000
# Frames the game draws at a new size before it is looked at.
SETTLE_FRAMES = 5
# Real time the canvas may take to follow a new size.
SETTLE_SECONDS = 60
# Real time a screenshot may take, and how often it is asked for.
SHOT_SECONDS = 60
SHOT_ATTEMPTS = 3
# Where things are on the portrait page, as fractions of its size: the open field above
# the character, and the shop's first card.
FIELD = (0.6, 0.3)
FIRST_CARD = (0.5, 0.71)
# Game time between looks while throwing, and the most throws to wait for a kill.
STEP_MS = 150
STEPS_PER_THROW = 8
MOST_THROWS = 15
# The longest the first upgrade may take to afford.
MOST_SAVING_SECONDS = 30
# Long enough for any throw's reload at the first level.
RELOAD_MS = 1200


def open_phone_page(browser, size=PORTRAIT):
    page = browser.new_page()
    for domain in ("Page", "Runtime", "Network"):
        page.call(f"{domain}.enable")
    emulate_screen(page, size, PIXEL_RATIO)
    page.call("Emulation.setTouchEmulationEnabled", enabled=True, maxTouchPoints=5)
    page.call("Emulation.setEmitTouchEventsForMouse", enabled=True, configuration="mobile")
    page.call("Emulation.setUserAgentOverride", userAgent=USER_AGENT, platform="Linux armv8l",
              userAgentMetadata={"platform": "Android", "platformVersion": "14", "architecture": "arm",
                                 "model": "Pixel 8", "mobile": True})
    page.call("Emulation.setFocusEmulationEnabled", enabled=True)
    return page


def emulate_screen(page, size, ratio):
    width, height = size
    portrait = height >= width
    page.call("Emulation.setDeviceMetricsOverride", width=width, height=height, deviceScaleFactor=ratio, mobile=True,
              screenWidth=width, screenHeight=height,
              screenOrientation={"type": "portraitPrimary" if portrait else "landscapePrimary",
                                 "angle": 0 if portrait else 90})


def at(size, fraction):
    return fraction[0] * size[0], fraction[1] * size[1]


def until(page, expression):
    """Waits, on the page's running clock, until `expression` is true."""
    run_clock(page)
    return page.evaluate(f"""new Promise(function (resolve) {{
        (function look() {{
            const value = ({expression});
            if (value) resolve(value); else setTimeout(look, 20);
        }})();
    }})""", timeout=START_SECONDS, await_promise=True)


def screenshot(page, shots=None, name=None):
    """The page as seen, one pixel in PIXEL_RATIO of each row and column (and kept whole
    under `name`). Taken while the page's clock is held, a screenshot leaves the page's
    input waiting for a frame: the clock runs."""
    run_clock(page)
    png = base64.b64decode(capture(page)["data"])
    if name is not None:
        with open(os.path.join(shots, name), "wb") as out:
            out.write(png)
    return PngImage(png, every=PIXEL_RATIO)


def capture(page):
    """The page's screenshot. Headless Chromium, after a turn on virtual time, now and then
    never answers one: it is asked again, a few times."""
    for attempt in range(1, SHOT_ATTEMPTS + 1):
        try:
            return page.call("Page.captureScreenshot", timeout=SHOT_SECONDS, format="png", optimizeForSpeed=True)
        except DevToolsError as error:
            if attempt == SHOT_ATTEMPTS or "in time" not in str(error):
                raise
            print(f"note: no screenshot after {SHOT_SECONDS} s; asked again", flush=True)
    return None


def share(pixels, test):
    return sum(1 for pixel in pixels if test(*pixel)) / max(1, len(pixels))


def dark(r, g, b):
    # The black of an empty canvas and the page's own background.
    return r < 30 and g < 30 and b < 40


def check_no_band(image, what):
    """No edge of the screen is a strip of black: such a band would be the page's own
    background or canvas left undrawn, where the game's dark panels are dark only in part."""
    edges = {"top": image.region(0, 0, 1, 0.02), "bottom": image.region(0, 0.98, 1, 1),
             "left": image.region(0, 0, 0.02, 1), "right": image.region(0.98, 0, 1, 1)}
    bands = {edge: round(share(pixels, dark), 2) for edge, pixels in edges.items()}
    check(all(value < 0.95 for value in bands.values()), f"{what}: no black band at an edge ({bands})")


CANVAS_METRICS = """(function () {
    const canvas = document.getElementById("canvas");
    const box = canvas.getBoundingClientRect();
    return {box: [box.left, box.top, box.width, box.height], pixels: [canvas.width, canvas.height],
            viewport: [window.visualViewport.width, window.visualViewport.height], ratio: window.devicePixelRatio};
})()"""


def check_canvas(page, size, ratio, what):
    used = min(ratio, MAX_PIXEL_RATIO)
    expected = [int(size[0] * used), int(size[1] * used)]
    # The page follows a new size at its next frames, however long those take here.
    run_clock(page)
    page.evaluate(f"""new Promise(function (resolve) {{
        const canvas = document.getElementById("canvas");
        const deadline = Date.now() + {SETTLE_SECONDS * 1000};
        (function look() {{
            if ((canvas.width === {expected[0]} && canvas.height === {expected[1]}) || Date.now() > deadline) resolve();
            else requestAnimationFrame(look);
        }})();
    }})""", timeout=START_SECONDS, await_promise=True)
    metrics = page.evaluate(CANVAS_METRICS)
    check(metrics["box"] == [0, 0, size[0], size[1]] and metrics["viewport"] == list(size),
          f"{what}: the canvas fills the page ({metrics['box']} in {metrics['viewport']})")
    check(metrics["pixels"] == expected,
          f"{what}: the canvas has its CSS size times the pixel ratio {ratio} (capped at {MAX_PIXEL_RATIO}) in pixels "
          f"({metrics['pixels']}, expected {expected})")


def transferred(page, worker):
    """Bytes the page and its service worker took from the network, by address."""
    page.evaluate("1")
    sizes = {}
    for session in (page, worker):
        if session is None:
            continue
        urls = {event["requestId"]: event["request"]["url"] for event in session.events("Network.requestWillBeSent")}
        for event in session.events("Network.loadingFinished"):
            url = urls.get(event["requestId"], "?")
            sizes[url] = sizes.get(url, 0) + int(event["encodedDataLength"])
    return sizes


def attach_service_worker(browser):
    """The session of the page's service worker, its network watched from its first
    request (the browser holds each target it attaches to until it is let go)."""
    while True:
        attached = browser.wait_for("Target.attachedToTarget", None, timeout=START_SECONDS)
        session = browser.session(attached["sessionId"])
        if attached["targetInfo"]["type"] == "service_worker":
            session.call("Network.enable")
            session.call("Runtime.runIfWaitingForDebugger")
            return session
        session.call("Runtime.runIfWaitingForDebugger")


def check_manifest(page):
    manifest = page.call("Page.getAppManifest")
    check(not manifest.get("errors"), f"the manifest parses ({manifest.get('errors')})")
    data = json.loads(manifest.get("data") or "{}")
    check(data.get("display") == "standalone" and data.get("orientation") == "portrait"
          and data.get("name") and data.get("short_name") and data.get("theme_color") and data.get("background_color"),
          f"the manifest names the game, standalone and portrait, with its colours ({data.get('name')})")
    icons = page.evaluate("""Promise.all(%s.map(function (icon) {
        return fetch(icon.src).then(function (response) { return response.blob(); }).then(createImageBitmap)
            .then(function (bitmap) { return [icon.sizes, bitmap.width + "x" + bitmap.height]; });
    }))""" % json.dumps(data.get("icons", [])), await_promise=True)
    sizes = {declared for declared, actual in icons if declared == actual}
    check({"192x192", "512x512"} <= sizes and all(declared == actual for declared, actual in icons),
          f"the manifest's icons are 192 and 512 pixels as declared ({icons})")
    errors = page.call("Page.getInstallabilityErrors").get("installabilityErrors")
    check(errors == [], f"the page can be installed ({errors})")


def first_touch(page, size):
    """The first tap starts the sound and throws."""
    before = summary(page)
    tap(page, *at(size, FIELD), gesture=True)
    sound = until(page, f"({AUDIO_STATE}) === 'running' && 'running'")
    play(page, RELOAD_MS)
    check(sound == "running" and summary(page)["throws"] == before["throws"] + 1,
          f"the first touch started the sound ({sound}) and threw")


def throws_and_kills(page, size):
    """Taps the field until a bomb has killed; each look at the game is one step."""
    steps = [summary(page)]
    taps = 0
    while taps < MOST_THROWS and steps[-1]["kills"] == steps[0]["kills"]:
        tap(page, *at(size, FIELD))
        taps += 1
        for _ in range(STEPS_PER_THROW):
            play(page, STEP_MS)
            steps.append(summary(page))
    first, last = steps[0], steps[-1]
    check(last["throws"] - first["throws"] == taps, f"each touch tap on the field threw a bomb ({taps} taps, "
          f"{last['throws'] - first['throws']} throws)")
    kill_steps = [(before, after) for before, after in zip(steps, steps[1:]) if after["kills"] > before["kills"]]
    check(kill_steps and all(after["balance"] > before["balance"] for before, after in kill_steps),
          f"the bombs killed and every kill raised the balance ({last['kills'] - first['kills']} kills)")


# Touches made in the page itself, as the browser hands them to the canvas: fingers
# that come and go one by one or together, each event with every finger still down.
DOM_TOUCH = """(function (type, changed, down) {
    const canvas = document.getElementById("canvas");
    const touch = ([id, x, y]) => new Touch({identifier: id, target: canvas, clientX: x, clientY: y, pageX: x,
                                            pageY: y, screenX: x, screenY: y, radiusX: 4, radiusY: 4, force: 1});
    canvas.dispatchEvent(new TouchEvent(type, {bubbles: true, cancelable: true, touches: down.map(touch),
                                               targetTouches: down.map(touch), changedTouches: changed.map(touch)}));
})(%s, %s, %s)"""


def fingers(page, kind, changed, down, gesture=False):
    """`gesture`: the event counts as the person's own, as a real finger's does."""
    page.evaluate(DOM_TOUCH % (json.dumps(kind), json.dumps(changed), json.dumps(down)), user_gesture=gesture)
    play(page, STEP_MS)


def tap(page, x, y, gesture=False):
    finger = [1, x, y]
    fingers(page, "touchstart", [finger], [finger], gesture)
    fingers(page, "touchend", [finger], [], gesture)


def two_fingers(page, size):
    first = [1, *at(size, FIELD)]
    second = [2, *at(size, (0.3, 0.25))]
    play(page, RELOAD_MS)
    start = summary(page)
    fingers(page, "touchstart", [first, second], [first, second])
    fingers(page, "touchend", [first, second], [])
    play(page, RELOAD_MS)
    together = summary(page)
    check(together["throws"] == start["throws"] + 1, f"two fingers at once threw once "
          f"({together['throws'] - start['throws']} throws)")

    # The first finger down, a second comes and goes, the first lifts: one throw, and
    # the next tap throws again.
    fingers(page, "touchstart", [first], [first])
    fingers(page, "touchstart", [second], [first, second])
    fingers(page, "touchend", [second], [first])
    fingers(page, "touchend", [first], [])
    play(page, RELOAD_MS)
    tap(page, first[1], first[2])
    after = summary(page)
    check(after["throws"] == together["throws"] + 2,
          f"a second finger did not throw and left the first working ({after['throws'] - together['throws']} throws "
          "for two presses)")


def afford(page, price):
    for _ in range(MOST_SAVING_SECONDS):
        if summary(page)["balance"] >= price:
            return
        play(page, 1000)


def bought(before, after):
    """The skills whose level rose."""
    return [name for name, level in after["skills"].items() if level > before["skills"][name]]


def buy_first_card(page, size):
    afford(page, price_of("Skill1"))
    before = summary(page)
    tap(page, *at(size, FIRST_CARD))
    play(page, 500)
    after = summary(page)
    check(after["purchases"] == before["purchases"] + 1 and bought(before, after) == ["Skill1"]
          and after["balance"] < before["balance"],
          f"a touch on the affordable first card bought it ({bought(before, after)}, balance "
          f"{before['balance']:.0f} -> {after['balance']:.0f})")


def drag_shop(page, size):
    """A drag up the shop buys nothing and moves its cards: a tap where the first card
    was buys another."""
    afford(page, max(price_of(f"Skill{number}") for number in range(1, 6)))
    before = summary(page)
    x, y = at(size, (0.5, 0.9))
    finger = [1, x, y]
    fingers(page, "touchstart", [finger], [finger])
    for step in range(1, 11):
        finger = [1, x, y - step * 0.02 * size[1]]
        fingers(page, "touchmove", [finger], [finger])
    fingers(page, "touchend", [finger], [])
    play(page, 1000)
    dragged = summary(page)
    check(dragged["purchases"] == before["purchases"], "a drag on the shop bought nothing")
    tap(page, *at(size, FIRST_CARD))
    play(page, 500)
    after = summary(page)
    check(bought(dragged, after) not in ([], ["Skill1"]),
          f"the drag scrolled the shop: a tap where the first card was bought {bought(dragged, after)}")


def price_of(skill):
    with open(os.path.join(HERE, "..", "..", "resources", "Services", "SkillStaticData", f"{skill}.json")) as record:
        return json.load(record)["Price"]


# What keeps a finger from zooming, scrolling, bouncing, selecting or opening the menu:
# the page's own rules, and a long press's menu asked for as the browser asks.
PAGE_RULES = """(function () {
    // A touch's action is what the element and all above it allow; selection is inherited.
    const rules = {};
    for (const element of [document.documentElement, document.body, document.getElementById("canvas")]) {
        rules[element.id || element.localName] = getComputedStyle(element).touchAction;
    }
    for (const id of ["stage", "signals", "loading"]) rules[id] = getComputedStyle(document.getElementById(id)).userSelect;
    const page = getComputedStyle(document.documentElement);
    const menu = new MouseEvent("contextmenu", {bubbles: true, cancelable: true});
    document.getElementById("canvas").dispatchEvent(menu);
    return {rules: rules, overscroll: page.overscrollBehaviorY, overflow: page.overflow,
            viewport: document.querySelector("meta[name=viewport]").content, menuRefused: menu.defaultPrevented,
            scale: window.visualViewport.scale, scroll: [window.scrollX, window.scrollY]};
})()"""


def gestures(page, size):
    # A swipe across the field, clear of the shop's own scrolling.
    x, y = at(size, (0.5, 0.55))
    finger = [1, x, y]
    fingers(page, "touchstart", [finger], [finger])
    for step in range(1, 6):
        finger = [1, x, y - step * 0.04 * size[1]]
        fingers(page, "touchmove", [finger], [finger])
    fingers(page, "touchend", [finger], [])
    state = page.evaluate(PAGE_RULES)
    viewport = state["viewport"].replace(" ", "").split(",")
    check(all(rule == "none" for rule in state["rules"].values()),
          f"the page takes no touch gesture and selects no text ({state['rules']})")
    check("user-scalable=no" in viewport and "maximum-scale=1" in viewport and state["overscroll"] == "none"
          and state["overflow"] == "hidden" and state["scale"] == 1 and state["scroll"] == [0, 0],
          f"the page neither zooms, scrolls nor bounces ({state['viewport']}; overscroll {state['overscroll']})")
    check(state["menuRefused"], "a long press opens no menu")


AUDIO_STATE = "Module.SDL2 && Module.SDL2.audioContext ? Module.SDL2.audioContext.state : 'none'"


def life_cycle(page, scratch):
    hide_and_wait_for_copy(page)
    hidden = page_state(page)
    silent = until(page, f"({AUDIO_STATE}) !== 'running' && ({AUDIO_STATE})")
    check(not hidden["state"]["playing"] and silent == "suspended",
          f"hidden, the game paused and fell silent ({hidden['signals']}, sound {silent})")
    saved = stored_progress(page, scratch)
    page.evaluate(SHOW_PAGE)
    play(page, 500)
    shown = page_state(page)
    sound = until(page, f"({AUDIO_STATE}) === 'running' && 'running'")
    check(shown["state"]["playing"] and sound == "running",
          f"shown again, the game goes on with its sound ({shown['signals']}, sound {sound})")
    return saved


def first_visit(browser, address, scratch, shots):
    browser.call("Target.setAutoAttach", autoAttach=True, waitForDebuggerOnStart=True, flatten=True,
                 filter=[{"type": "service_worker", "exclude": False}])
    page = open_phone_page(browser)
    try:
        page.call("Page.navigate", url=address)
        wait_until_running(page)
        check(page.evaluate(AUDIO_STATE) == "suspended", "before any touch the sound waits")
        worker = attach_service_worker(browser)
        until(page, "navigator.serviceWorker.controller !== null")
        check(page.evaluate("navigator.serviceWorker.controller.state") == "activated",
              "the service worker controls the page")
        sizes = transferred(page, worker)
        # Workers to come (a new build's) start without waiting for this test to let them go.
        browser.call("Target.setAutoAttach", autoAttach=False, waitForDebuggerOnStart=False, flatten=True)
        total = sum(sizes.values())
        biggest = ", ".join(f"{url.rsplit('/', 1)[-1]} {size}" for url, size in sorted(sizes.items(), key=lambda item: -item[1])[:4])
        check(total <= FIRST_VISIT_LIMIT,
              f"the first visit transferred {total} bytes (at most {FIRST_VISIT_LIMIT}; the largest: {biggest})")
        check_manifest(page)
        play(page, FIRST_VISIT_MS)

        first_touch(page, PORTRAIT)
        gestures(page, PORTRAIT)
        check_canvas(page, PORTRAIT, PIXEL_RATIO, "portrait")
        check_no_band(screenshot(page, shots, "phone-portrait.png"), "portrait")
        throws_and_kills(page, PORTRAIT)
        two_fingers(page, PORTRAIT)
        buy_first_card(page, PORTRAIT)
        drag_shop(page, PORTRAIT)
        return life_cycle(page, scratch)
    finally:
        report_console(page, scratch, "first visit")
        page.call("Page.close")


def rotated_visit(browser, address, scratch, shots):
    """The phone turned and back, on the page's own clock: headless Chromium takes no
    screenshot of a page resized after it ran on virtual time."""
    page = open_phone_page(browser)
    page.clock_held = False
    try:
        page.call("Page.navigate", url=address)
        wait_until_running(page)
        for size, ratio, what in ((LANDSCAPE, PIXEL_RATIO, "rotated to landscape"),
                                  (PORTRAIT, DENSER_RATIO, "back in portrait on a denser screen"),
                                  (LANDSCAPE, PIXEL_RATIO, "in landscape again"),
                                  (PORTRAIT, PIXEL_RATIO, "back in portrait")):
            emulate_screen(page, size, ratio)
            check_canvas(page, size, ratio, what)
            if what == "rotated to landscape":
                # A few frames drawn at the new size.
                frames = summary(page)["frames"]
                until(page, f"window.kivoPage.summary().frames >= {frames + SETTLE_FRAMES}")
                check_no_band(screenshot(page, shots, "phone-landscape.png"), "landscape")
    finally:
        report_console(page, scratch, "rotated visit")
        page.call("Page.close")


def offline_visit(browser, address, scratch, saved):
    page = open_phone_page(browser)
    try:
        page.call("Network.emulateNetworkConditions", offline=True, latency=0, downloadThroughput=-1,
                  uploadThroughput=-1)
        page.call("Page.navigate", url=address)
        wait_until_running(page)
        play(page, 2000)
        state = page_state(page)
        progress = stored_progress(page, scratch)
        check(state["state"]["ready"] and state["message"] == "", "offline, the page started the game again")
        check(saved is not None and progress is not None and progress["Skills"] == saved["Skills"]
              and progress["PlayTimeSec"] >= saved["PlayTimeSec"],
              f"offline, the game shows the saved progress ({progress})")
        check(summary(page)["skills"] == {f"Skill{skill['SkillId']}": skill["Level"] for skill in saved["Skills"]},
              "offline, the game plays on from the saved levels")
    finally:
        report_console(page, scratch, "offline visit")
        page.call("Page.close")


def new_build(site, marker):
    """The site's build changed in its style sheet, stamped anew: its id."""
    with open(os.path.join(site, "page.css"), "a") as css:
        css.write(f"\n#stage {{ --kivo-build: {marker}; }}\n")
    subprocess.run([sys.executable, STAMP, site], check=True, stdout=subprocess.DEVNULL)
    return build_id(site)


def build_id(site):
    with open(os.path.join(site, "service-worker.js")) as worker:
        return re.search(r'"id": "([0-9a-f]+)"', worker.read()).group(1)


WAIT_FOR_NEW_WORKER = """navigator.serviceWorker.getRegistration().then(function (registration) {
    // The new worker is caught as it is found (a failed install may be over before
    // update() has answered), or as it is, when the page's own registering found it first.
    return new Promise(function (resolve) {
        let found = false;
        function follow(worker) {
            found = true;
            const settle = function () {
                if (worker.state === "installed" || worker.state === "redundant") resolve(worker.state);
            };
            worker.addEventListener("statechange", settle);
            settle();
        }
        registration.addEventListener("updatefound", function () {
            follow(registration.installing);
        }, {once: true});
        registration.update().then(function () {
            if (found) return;
            const worker = registration.installing || registration.waiting;
            if (worker) follow(worker); else resolve("none");
        });
    });
})"""
CACHED_FILES = """caches.keys().then(function (names) {
    return Promise.all(names.map(function (name) {
        return caches.open(name).then(function (cache) { return cache.keys(); }).then(function (requests) {
            return Promise.all(requests.map(function (request) {
                return caches.match(request).then(function (response) { return response.arrayBuffer(); })
                    .then(function (bytes) { return crypto.subtle.digest("SHA-256", bytes); })
                    .then(function (digest) {
                        return [new URL(request.url).pathname.slice(1),
                                btoa(String.fromCharCode.apply(null, new Uint8Array(digest)))];
                    });
            }));
        }).then(function (files) { return [name, Object.fromEntries(files)]; });
    }));
}).then(Object.fromEntries)"""


ASK_FOR_UPDATE = """navigator.serviceWorker.getRegistration().then(function (registration) {
    return registration.update();
}).then(function () { return "asked"; }, function (error) { return "refused: " + error; })"""
# States a worker reaches only once its build is cached whole.
TAKEN_STATES = {"installed", "activating", "activated"}
SETTLED_STATES = TAKEN_STATES | {"redundant"}


def watch_worker_versions(page):
    """Starts the browser's own record of the page's service workers, which sees every
    state a worker passes through however fast (the page sees a failed install only if
    it looks in time): the ids of the versions reported so far."""
    page.call("ServiceWorker.enable")
    page.evaluate("0")
    return {version["versionId"] for event in page.events("ServiceWorker.workerVersionUpdated")
            for version in event["versions"]}


def new_worker_states(page, known):
    """The states the first worker beside `known` passed through, until it settled."""
    states = {}
    while True:
        try:
            versions = page.wait_for("ServiceWorker.workerVersionUpdated", timeout=START_SECONDS)["versions"]
        except DevToolsError:
            return [*next(iter(states.values()), []), "none settled in time"]
        for version in versions:
            if version["versionId"] in known:
                continue
            if version["versionId"] not in states and version["status"] in SETTLED_STATES:
                # One that settled before this watch began (the running build's, or an older one going).
                known.add(version["versionId"])
                continue
            seen = states.setdefault(version["versionId"], [])
            if not seen or seen[-1] != version["status"]:
                seen.append(version["status"])
            if version["status"] in SETTLED_STATES:
                return seen


def worker_files(site):
    with open(os.path.join(site, "service-worker.js")) as worker:
        text = worker.read()
    return json.loads(text[text.index("{"):text.index("};") + 1])["files"]


def updated_visits(browser, address, scratch, site):
    """A new build is cached in the background, then taken whole at the next start; a
    build whose files do not match its list is never taken."""
    new_id = new_build(site, "B")
    page = open_phone_page(browser)
    try:
        page.call("Page.navigate", url=address)
        wait_until_running(page)
        state = page.evaluate(WAIT_FOR_NEW_WORKER, timeout=START_SECONDS, await_promise=True)
        check(state == "installed", f"the new build was cached beside the running one ({state})")
    finally:
        report_console(page, scratch, "visit with a new build waiting")
        page.call("Page.close")

    page = open_phone_page(browser)
    try:
        page.call("Page.navigate", url=address)
        # The page hands over to the new build and starts again.
        page.wait_for("Page.frameNavigated", timeout=START_SECONDS)
        page.wait_for("Page.frameNavigated", timeout=START_SECONDS)
        wait_until_running(page)
        style = page.evaluate("getComputedStyle(document.getElementById('stage')).getPropertyValue('--kivo-build')")
        cached = page.evaluate(CACHED_FILES, timeout=START_SECONDS, await_promise=True)
        check(style.strip() == "B", f"the next start runs the new build ('{style.strip()}')")
        check(list(cached) == [f"kivo-{new_id}"] and cached[f"kivo-{new_id}"] == worker_files(site),
              f"only the new build is cached, all of its files as built ({list(cached)})")

        # Half a deployment: the new list is there, one of its files is still the old.
        kept = {name: open(os.path.join(site, name), "rb").read() for name in os.listdir(site)
                if name.startswith("page.css")}
        known = watch_worker_versions(page)
        new_build(site, "C")
        for name, data in kept.items():
            with open(os.path.join(site, name), "wb") as out:
                out.write(data)
        asked = page.evaluate(ASK_FOR_UPDATE, timeout=START_SECONDS, await_promise=True)
        states = new_worker_states(page, known)
        cached = page.evaluate("caches.keys()", await_promise=True)
        check("installing" in states and states[-1] == "redundant" and not TAKEN_STATES & set(states)
              and cached == [f"kivo-{new_id}"],
              f"a build whose files do not match its list is not taken (update {asked}; its worker: "
              f"{' > '.join(states)}; cached: {cached})")
    finally:
        report_console(page, scratch, "visit of the new build")
        page.call("Page.close")


def main():
    if len(sys.argv) not in (2, 3):
        print(__doc__.strip(), file=sys.stderr)
        return 2
    scratch = tempfile.mkdtemp(prefix="kivo-phone-test-")
    shots = sys.argv[2] if len(sys.argv) == 3 else os.path.normpath(sys.argv[1]) + "-shots"
    os.makedirs(shots, exist_ok=True)
    # The site is a copy: its build changes in the test.
    site = os.path.join(scratch, "site")
    shutil.copytree(sys.argv[1], site)
    server, address = serve(site)
    try:
        with Chromium(os.path.join(scratch, "profile"), window=PORTRAIT, flags=FLAGS) as browser:
            saved = first_visit(browser, address, scratch, shots)
            rotated_visit(browser, address, scratch, shots)
            stop(server)
            offline_visit(browser, address, scratch, saved)
            server, _ = serve(site, int(address.rsplit(":", 1)[1].strip("/")))
            updated_visits(browser, address, scratch, site)
    except DevToolsError as error:
        failures.append(str(error))
        print(f"FAIL {error}", flush=True)
    finally:
        stop(server)
    return finish(scratch, "phone test")


if __name__ == "__main__":
    sys.exit(main())
