"""What the browser tests share: their checks, the loopback server, opening the page and
playing it on virtual time, and reading what the page and its stored data show."""
import base64
import json
import os
import shutil
import sqlite3
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
SERVER = os.path.join(HERE, "..", "..", "web", "serve.py")
# Real time allowed for a start (download, compile) and for a budget to be played.
START_SECONDS = 180
PLAY_SECONDS = 600
STORE_FOLDER = "/data/kivo-game"
PROGRESS_KEY = "ProgressData"

failures = []


def check(condition, what):
    print(("ok   " if condition else "FAIL ") + what, flush=True)
    if not condition:
        failures.append(what)


def serve(build_dir, port=0):
    """The loopback server on `port` (0: a free one) and the page's address."""
    server = subprocess.Popen([sys.executable, SERVER, build_dir, str(port)], stdout=subprocess.PIPE, text=True)
    address = server.stdout.readline().strip()
    if not address.startswith("http://127.0.0.1:"):
        server.kill()
        raise SystemExit(f"the server printed no loopback address: '{address}'")
    return server, address


def stop(server):
    server.terminate()
    server.wait()


def wait_until_running(page):
    page.evaluate("""new Promise(function (resolve) {
        if (window.kivoPage && window.kivoPage.running) resolve();
        window.addEventListener("kivo:running", resolve, {once: true});
    })""", timeout=START_SECONDS, await_promise=True)


def play(page, budget_ms):
    """Lets the page play `budget_ms` of virtual time: frame by frame as fast as the
    machine goes, so the game has played the same time on every machine. Then its clock
    is held."""
    page.call("Emulation.setVirtualTimePolicy", policy="pauseIfNetworkFetchesPending", budget=budget_ms)
    page.wait_for("Emulation.virtualTimeBudgetExpired", timeout=PLAY_SECONDS)
    page.clock_held = True


def run_clock(page):
    """Lets the page's clock run on by itself, for what needs frames to come."""
    if getattr(page, "clock_held", True):
        page.call("Emulation.setVirtualTimePolicy", policy="advance")
        page.clock_held = False


def visit(page, address, budget_ms):
    """Opens the page, waits for the program to run, then plays `budget_ms`."""
    page.call("Page.navigate", url=address)
    page.wait_for("Page.domContentEventFired", timeout=START_SECONDS)
    wait_until_running(page)
    play(page, budget_ms)


def page_state(page):
    return page.evaluate("""({
        state: window.kivoPage,
        signals: Array.from(document.querySelectorAll("#signals li"), function (item) { return item.textContent; }),
        message: document.getElementById("message").hidden ? "" : document.getElementById("message").textContent,
    })""")


def summary(page):
    """The run in figures (kills, throws, purchases, balance, skills), as --summary has it."""
    return page.evaluate("window.kivoPage.summary()")


def stored_progress(page, scratch):
    """The progress record in the page's preferences store (copied out of its files)."""
    files = page.evaluate(f"""(function () {{
        const folder = "{STORE_FOLDER}";
        const found = {{}};
        for (const name of FS.readdir(folder)) {{
            if (!name.startsWith("prefs.sqlite3")) continue;
            const bytes = FS.readFile(folder + "/" + name);
            let text = "";
            for (let i = 0; i < bytes.length; i += 0x8000) {{
                text += String.fromCharCode.apply(null, bytes.subarray(i, i + 0x8000));
            }}
            found[name] = btoa(text);
        }}
        return found;
    }})()""")
    if "prefs.sqlite3" not in files:
        return None
    copy = tempfile.mkdtemp(dir=scratch)
    for name, data in files.items():
        with open(os.path.join(copy, name), "wb") as out:
            out.write(base64.b64decode(data))
    with sqlite3.connect(os.path.join(copy, "prefs.sqlite3")) as store:
        row = store.execute("SELECT value FROM prefs WHERE key = ?", (PROGRESS_KEY,)).fetchone()
    return json.loads(row[0]) if row else None


# The player turns to another tab: the page is told it is hidden, as a browser tells it.
HIDE_PAGE = """Object.defineProperty(document, "visibilityState", {configurable: true, get: function () {
    return "hidden";
}});
window.kivoCopied = new Promise(function (resolve) {
    window.addEventListener("kivo:saved", resolve, {once: true});
});
document.dispatchEvent(new Event("visibilitychange"));"""
SHOW_PAGE = """delete document.visibilityState;
document.dispatchEvent(new Event("visibilitychange"));"""


def hide_and_wait_for_copy(page):
    """Hides the page and waits until its saves are copied to IndexedDB."""
    page.evaluate(HIDE_PAGE)
    # IndexedDB answers as the page's clock moves; a hidden game stands still.
    run_clock(page)
    page.evaluate("window.kivoCopied", timeout=START_SECONDS, await_promise=True)


def report_console(page, scratch, visit_name):
    with open(os.path.join(scratch, "console.log"), "a") as log:
        log.write(f"--- {visit_name}\n")
        for event in page.events("Runtime.consoleAPICalled"):
            texts = [str(argument.get("value", argument.get("description", ""))) for argument in event["args"]]
            log.write(f"{event['type']}: {' '.join(texts)}\n")
        for event in page.events("Runtime.exceptionThrown"):
            details = event["exceptionDetails"]
            text = details.get("exception", {}).get("description") or details.get("text")
            log.write(f"exception: {text}\n")
            failures.append(f"the page threw: {text.splitlines()[0]}")
            print(f"FAIL the page threw: {text}", flush=True)


def finish(scratch, name):
    """The test's exit status, its scratch folder kept for a look when it failed."""
    if failures:
        print(f"{name}: {len(failures)} failed; the browser's console is in {scratch}/console.log")
        return 1
    shutil.rmtree(scratch, ignore_errors=True)
    print(f"{name}: ok")
    return 0
