"""The page's three browser engines behind one small interface, so that a
scenario is written once and plays in each: Chromium (pagesession's Browser,
through chromedriver and the DevTools protocol), Firefox ESR (over WebDriver
BiDi, by drivers/firefox.mjs with puppeteer-core) and WebKitGTK (its
MiniBrowser through WebKitWebDriver, on an X server of its own).

What a scenario uses of a browser: js(), wait_for(), settle(), click_at(),
hover_at(), key(), keep(), read_console(), console_errors(), page_errors(),
quit(), and a driver with get(), execute_async_script() and page_source.
What an engine cannot do under automation it says with the reason, as
Unsupported, never by leaving a check out unseen."""

import json
import os
import select
import subprocess
import sys
import tempfile
import time

import pagesession
from pagesession import POLL_SECONDS, RECORDER, WAIT_SECONDS, WINDOW, CheckFailed, found

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "shared"))
from xserver import XServer, XServerFailed  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
ENGINES = ("chromium", "firefox", "webkit")

# A browser started on a loaded machine has taken a quarter of a minute.
START_SECONDS = 4 * WAIT_SECONDS

# Without a driver's own preload, the recorder goes in once the page has
# loaded: the timers the game sets later are seen, errors before that are not.
RECORD_ONCE = "if (!window.__kavelinTimers) {" + RECORDER + "}"


class Unsupported(Exception):
    """What an engine cannot do under automation, and why."""


class Polling:
    """Waits and the rest that every engine's browser shares, over js()."""

    unseen = None

    def wait_for(self, what, condition, seconds=WAIT_SECONDS):
        end = time.monotonic() + seconds
        while True:
            value = condition()
            if value:
                return value
            if time.monotonic() > end:
                raise CheckFailed(f"waited {seconds} s for {what} in vain")
            time.sleep(POLL_SECONDS)

    def settle(self):
        self.driver.execute_async_script(
            "const done = arguments[arguments.length - 1];"
            "setTimeout(() => requestAnimationFrame(() => setTimeout(done, 0)), 0);")

    def page_errors(self):
        return self.js("return window.__kavelinErrors || []")

    def console_errors(self):
        return [m["message"] for m in self.read_console() if m["level"] == "SEVERE"]

    # What a failure leaves behind, as in Chromium.
    keep = pagesession.Browser.keep


# Firefox.

class _NodeDriver:
    """drivers/firefox.mjs, one command a line each way."""

    def __init__(self, setup):
        node = found("KAVELIN_NODE", "node")
        folder = os.path.join(HERE, "drivers")
        if not os.path.isdir(os.path.join(folder, "node_modules", "puppeteer-core")):
            raise CheckFailed(f"no puppeteer-core in {folder}: `npm ci` there installs it as "
                              "its lock file pins it (tools/test.sh does)")
        self.log = tempfile.TemporaryFile(mode="w+", encoding="utf-8")
        self.process = subprocess.Popen(
            [node, os.path.join(folder, "firefox.mjs")], cwd=folder,
            stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=self.log, text=True,
            encoding="utf-8", bufsize=1)
        self.process.stdin.write(json.dumps(setup) + "\n")
        self.process.stdin.flush()
        self.pending = b""
        self.answer("start", setup["start"] + 20)
        self.wait = setup["wait"] + 20  # the driver's own waits give up first

    def call(self, op, **args):
        self.process.stdin.write(json.dumps({"op": op, **args}) + "\n")
        self.process.stdin.flush()
        return self.answer(op, self.wait)

    def answer(self, op, seconds):
        end = time.monotonic() + seconds
        while b"\n" not in self.pending:
            left = end - time.monotonic()
            ready = left > 0 and select.select([self.process.stdout], [], [], left)[0]
            more = ready and os.read(self.process.stdout.fileno(), 65536)
            if not more:
                raise CheckFailed(f"Firefox's driver gave no answer to {op} in {seconds} s: "
                                  f"{self.stderr()}")
            self.pending += more
        line, self.pending = self.pending.split(b"\n", 1)
        answer = json.loads(line.decode("utf-8"))
        if "error" in answer:
            raise CheckFailed(f"Firefox's driver could not {op}: {answer['error']}")
        return answer["value"]

    def stderr(self):
        self.log.seek(0)
        return self.log.read().strip()[-4000:] or "(nothing on its stderr)"

    # What a scenario calls on a WebDriver.

    def get(self, url):
        self.call("get", url=url)

    def execute_script(self, script, *args):
        return self.call("js", script=script, args=list(args))

    def execute_async_script(self, script, *args):
        return self.call("jsAsync", script=script, args=list(args))

    def save_screenshot(self, path):
        self.call("screenshot", path=path)

    @property
    def page_source(self):
        return self.call("source")

    def quit(self):
        try:
            self.process.stdin.write(json.dumps({"op": "quit"}) + "\n")
            self.process.stdin.close()
            self.process.wait(WAIT_SECONDS)
        except (OSError, subprocess.TimeoutExpired):
            # puppeteer ends the Firefox it started when its process is
            # told to end; killed outright it would leave it running.
            self.process.terminate()
            try:
                self.process.wait(WAIT_SECONDS)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()


class Firefox(Polling):
    """Debian's Firefox ESR, headless, a new profile of puppeteer's."""

    name = "Firefox"

    def __init__(self, languages="en-US,en", window=WINDOW, wasm=True, scripts=True):
        prefs = {"intl.accept_languages": languages}
        if not wasm:
            prefs["javascript.options.wasm"] = False
        if not scripts:
            prefs["javascript.enabled"] = False
        self.driver = _NodeDriver({"binary": found("KAVELIN_FIREFOX", "firefox-esr"),
                                   "prefs": prefs, "window": list(window),
                                   "preload": RECORDER, "wait": WAIT_SECONDS,
                                   "start": START_SECONDS})
        self.console = []

    def js(self, script, *args):
        return self.driver.execute_script(script, *args)

    def click_at(self, x, y):
        self.driver.call("click", x=x, y=y)

    def hover_at(self, x, y):
        self.driver.call("hover", x=x, y=y)

    def key(self, name, code=None, key_code=0, text=None):
        self.driver.call("key", key=name)

    def read_console(self):
        try:
            self.console += self.driver.call("console")
        except CheckFailed as error:
            self.console.append({"level": "INFO", "message": f"(console unreadable: {error})"})
        return self.console

    def quit(self):
        self.driver.quit()


# WebKit.

MINIBROWSER = "/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser"


class WebKit(Polling):
    """WebKitGTK's MiniBrowser in automation mode, through WebKitWebDriver,
    on an X server of its own. It keeps nothing between runs."""

    name = "WebKit"
    # What its driver cannot show.
    unseen = ("reading its console, which WebKitWebDriver hands to no client, and the "
              "page's errors before its load ends, since no script of the test's runs before "
              "the page's own: its errors from then on are checked")

    def __init__(self, languages="en-US,en", window=WINDOW, wasm=True, scripts=True):
        from selenium import webdriver
        from selenium.webdriver.common.action_chains import ActionChains
        from selenium.webdriver.common.actions.action_builder import ActionBuilder

        if not languages.startswith("en"):
            raise Unsupported("WebKit takes its languages from the process's locale, "
                              "which these tests do not build")
        self.ActionChains, self.ActionBuilder = ActionChains, ActionBuilder
        self.log = tempfile.TemporaryFile()
        try:
            self.x = XServer(self.log, window[0] + 200, window[1] + 200,
                             found("KAVELIN_XVFB", "Xvfb"), WAIT_SECONDS)
        except XServerFailed as error:
            raise CheckFailed(str(error)) from None
        os.environ["DISPLAY"] = self.x.display
        os.environ.pop("WAYLAND_DISPLAY", None)
        # Its web process reads the engine's settings from the environment.
        if not wasm:
            os.environ["JSC_useWasm"] = "false"
        options = webdriver.WebKitGTKOptions()
        options.binary_location = found("KAVELIN_MINIBROWSER", MINIBROWSER)
        options.add_argument("--automation")
        if not scripts:
            # The page's scripts off; the driver's own still run.
            options.add_argument("--enable-javascript=false")
        try:
            self.driver = webdriver.WebKitGTK(
                executable_path=found("KAVELIN_WEBKITWEBDRIVER", "WebKitWebDriver"),
                options=options)
        except Exception:
            self.x.stop()
            raise
        self.driver.set_script_timeout(WAIT_SECONDS)
        self.driver.set_window_size(*window)
        get = self.driver.get

        def get_and_record(url):
            get(url)
            self.js(RECORD_ONCE)
        self.driver.get = get_and_record

    def js(self, script, *args):
        return self.driver.execute_script(script, *args)

    def click_at(self, x, y):
        actions = self.ActionBuilder(self.driver)
        actions.pointer_action.move_to_location(round(x), round(y)).click()
        actions.perform()

    def hover_at(self, x, y):
        actions = self.ActionBuilder(self.driver)
        actions.pointer_action.move_to_location(round(x), round(y))
        actions.perform()

    def key(self, name, code=None, key_code=0, text=None):
        from selenium.webdriver.common.keys import Keys
        keys = {"Enter": Keys.ENTER, "Escape": Keys.ESCAPE, "Tab": Keys.TAB, "Space": " ",
                " ": " "}
        self.ActionChains(self.driver).send_keys(keys.get(name, name)).perform()

    def read_console(self):
        return [{"level": "INFO",
                 "message": "(WebKitWebDriver hands over no console: not captured)"}]

    def console_errors(self):
        return []

    def quit(self):
        try:
            self.driver.quit()
        finally:
            self.x.stop()


def open_browser(engine, languages="en-US,en", wasm=True, scripts=True, window=WINDOW):
    """A browser of the engine; the abilities it should lack switched off its
    own way."""
    if engine == "firefox":
        return Firefox(languages, window, wasm, scripts)
    if engine == "webkit":
        return WebKit(languages, window, wasm, scripts)
    browser = pagesession.Browser(languages=languages, window=window)
    browser.name = "Chromium"
    if not wasm:
        browser.cdp("Page.addScriptToEvaluateOnNewDocument", source="delete window.WebAssembly;")
    if not scripts:
        browser.cdp("Emulation.setScriptExecutionDisabled", value=True)
    return browser


def unsupported(engine, what):
    """Says, where the test's output shows it, what the engine cannot be made
    to do here, and why."""
    print(f"not done in {engine}: {what}", flush=True)


