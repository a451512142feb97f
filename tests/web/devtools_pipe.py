"""Headless Chromium driven over its DevTools protocol on a pipe (--remote-debugging-pipe):
no port to find or wait for, nothing listening beyond the two file descriptors.

    with Chromium(profile_dir) as browser:
        page = browser.new_page()
        page.call("Page.navigate", url="http://127.0.0.1:8080/")
        page.wait_for("Page.loadEventFired", timeout=30)
"""
import fcntl
import json
import os
import select
import shutil
import subprocess
import time

# The flags of a quiet headless browser on a machine without outside network: no first-run
# screens, no background connections, software WebGL.
FLAGS = [
    "--headless",
    "--disable-gpu",
    "--enable-unsafe-swiftshader",
    "--use-angle=swiftshader",
    "--disable-quic",
    "--no-first-run",
    "--no-default-browser-check",
    "--disable-background-networking",
    "--disable-component-update",
    "--disable-sync",
    "--disable-extensions",
    "--mute-audio",
]

# File descriptors on which Chromium reads commands and writes answers.
COMMANDS_FD = 3
ANSWERS_FD = 4


class DevToolsError(RuntimeError):
    pass


def find_chromium():
    """The browser named by $CHROMIUM, else the first Chromium on PATH."""
    named = os.environ.get("CHROMIUM")
    if named:
        return named
    for name in ("chromium", "chromium-browser", "google-chrome"):
        found = shutil.which(name)
        if found:
            return found
    raise DevToolsError("no Chromium found on PATH (set CHROMIUM to its path)")


class Page:
    """One tab, attached with its own session."""

    def __init__(self, browser, session_id):
        self._browser = browser
        self.session_id = session_id

    def call(self, method, timeout=60, **params):
        return self._browser.call(method, session_id=self.session_id, timeout=timeout, **params)

    def wait_for(self, method, timeout):
        return self._browser.wait_for(method, self.session_id, timeout)

    def events(self, method):
        return self._browser.events(method, self.session_id)

    def evaluate(self, expression, timeout=60, await_promise=False, user_gesture=False):
        """The JSON value of `expression` in the page (run as the person's own gesture
        with `user_gesture`); a thrown error is a DevToolsError."""
        answer = self.call("Runtime.evaluate", timeout=timeout, expression=expression, returnByValue=True,
                           awaitPromise=await_promise, userGesture=user_gesture)
        if "exceptionDetails" in answer:
            details = answer["exceptionDetails"]
            raise DevToolsError(details.get("exception", {}).get("description") or details.get("text"))
        return answer["result"].get("value")


class Chromium:
    def __init__(self, profile_dir, window=(450, 800), flags=()):
        commands_read, self._commands = os.pipe()
        self._answers, answers_write = os.pipe()
        arguments = [find_chromium(), *FLAGS, *flags, "--remote-debugging-pipe", f"--user-data-dir={profile_dir}",
                     f"--window-size={window[0]},{window[1]}"]
        # Chromium refuses to start as root with its sandbox on; the users of this script
        # are no root and keep it.
        if hasattr(os, "geteuid") and os.geteuid() == 0:
            arguments.append("--no-sandbox")
        arguments.append("about:blank")
        os.makedirs(profile_dir, exist_ok=True)
        self._log = open(os.path.join(profile_dir, "chromium.log"), "wb")

        def hand_over_pipes():
            os.dup2(commands_read, COMMANDS_FD)
            os.dup2(answers_write, ANSWERS_FD)

        # The pipe ends are moved above the two numbers first, so that neither dup2 above
        # lands on the other end. Both copies are inheritable; every other descriptor of
        # this process closes on exec.
        commands_read = _above(commands_read, ANSWERS_FD)
        answers_write = _above(answers_write, ANSWERS_FD)
        self._process = subprocess.Popen(arguments, stdin=subprocess.DEVNULL, stdout=self._log, stderr=self._log,
                                         close_fds=False, preexec_fn=hand_over_pipes)
        os.close(commands_read)
        os.close(answers_write)
        self._buffer = b""
        self._next_id = 1
        self._pending = []

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()

    def close(self):
        if self._process.poll() is None:
            try:
                self.call("Browser.close", timeout=10)
            except (DevToolsError, OSError):
                pass
            try:
                self._process.wait(timeout=20)
            except subprocess.TimeoutExpired:
                self._process.kill()
                self._process.wait()
        os.close(self._commands)
        os.close(self._answers)
        self._log.close()

    def new_page(self):
        target = self.call("Target.createTarget", url="about:blank")["targetId"]
        session = self.call("Target.attachToTarget", targetId=target, flatten=True)["sessionId"]
        return Page(self, session)

    def session(self, session_id):
        """Another target the browser attached this one to (a service worker, say)."""
        return Page(self, session_id)

    def call(self, method, session_id=None, timeout=60, **params):
        message_id = self._next_id
        self._next_id += 1
        message = {"id": message_id, "method": method, "params": params}
        if session_id:
            message["sessionId"] = session_id
        os.write(self._commands, json.dumps(message).encode() + b"\0")
        deadline = time.monotonic() + timeout
        while True:
            answer = self._read(deadline, f"the answer to {method}")
            if answer.get("id") == message_id:
                if "error" in answer:
                    raise DevToolsError(f"{method}: {answer['error'].get('message')}")
                return answer.get("result", {})
            self._pending.append(answer)

    def wait_for(self, method, session_id, timeout):
        """The next event `method` of the session, taken from those already received first."""
        for index, event in enumerate(self._pending):
            if event.get("method") == method and event.get("sessionId") == session_id:
                return self._pending.pop(index)["params"]
        deadline = time.monotonic() + timeout
        while True:
            event = self._read(deadline, f"the event {method}")
            if event.get("method") == method and event.get("sessionId") == session_id:
                return event["params"]
            self._pending.append(event)

    def events(self, method, session_id):
        """The events `method` received so far, kept for a later look."""
        return [event["params"] for event in self._pending
                if event.get("method") == method and event.get("sessionId") == session_id]

    def _read(self, deadline, waiting_for):
        while b"\0" not in self._buffer:
            left = deadline - time.monotonic()
            readable, _, _ = select.select([self._answers], [], [], max(0.0, left))
            if not readable:
                raise DevToolsError(f"Chromium sent no {waiting_for} in time")
            chunk = os.read(self._answers, 1 << 20)
            if not chunk:
                raise DevToolsError(f"Chromium ended while this waited for {waiting_for}")
            self._buffer += chunk
        message, self._buffer = self._buffer.split(b"\0", 1)
        return json.loads(message)


def _above(descriptor, lowest):
    """The descriptor moved to a number above `lowest`, closed on exec."""
    moved = fcntl.fcntl(descriptor, fcntl.F_DUPFD_CLOEXEC, lowest + 1)
    os.close(descriptor)
    return moved
