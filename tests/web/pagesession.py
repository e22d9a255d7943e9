"""One test's page: the site served from 127.0.0.1 on a free port, Debian's
headless Chromium driven through chromedriver and the DevTools protocol, and
what a failing test keeps: a screenshot and the console's output.

Every wait is on a condition the test must see, never a fixed time: the
machine the tests run on is busy, and a slow page is not a wrong one."""

import argparse
import functools
import http.server
import json
import os
import shutil
import sys
import tempfile
import threading
import traceback

from selenium import webdriver
from selenium.common.exceptions import TimeoutException
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.support.ui import WebDriverWait

# The rooms the front ends' tests share: the check, the player, the texts.
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "shared"))
from checks import CheckFailed  # noqa: E402

WAIT_SECONDS = 40
POLL_SECONDS = 0.05
WINDOW = (1000, 900)

# Recorded on every page before its own scripts run: the errors nothing
# handled, a WebAssembly trap among them, whatever the page's policy refused,
# and each timer the page sets. An error is looked at once its handlers have
# run: one that the page handled is no fault.
RECORDER = r"""
(() => {
  const errors = [];
  window.__kavelinErrors = errors;
  const unhandled = (e, text) => setTimeout(() => { if (!e.defaultPrevented) errors.push(text); });
  addEventListener('error', e => unhandled(e, String(e.message || e.error || e)));
  addEventListener('unhandledrejection', e => unhandled(e, 'rejected: ' + String(e.reason)));
  document.addEventListener('securitypolicyviolation', e => errors.push(
      `refused by the policy: ${e.effectiveDirective} ${e.blockedURI || ''}`));
  const timers = { calls: [], active: new Map() };
  window.__kavelinTimers = timers;
  const set = window.setInterval.bind(window), clear = window.clearInterval.bind(window);
  window.setInterval = function (callback, interval, ...rest) {
    const id = set(callback, interval, ...rest);
    timers.calls.push(Number(interval));
    timers.active.set(id, Number(interval));
    return id;
  };
  window.clearInterval = function (id) {
    timers.active.delete(id);
    return clear(id);
  };
})();
"""


def step(message):
    print(f"ok: {message}", flush=True)


class _Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      ".wasm": "application/wasm", ".js": "text/javascript",
                      ".webmanifest": "application/manifest+json"}

    def __init__(self, *args, site=None, **kwargs):
        self.site = site
        super().__init__(*args, **kwargs)

    def do_GET(self):
        path = self.path.split("?")[0]
        self.site.requests.append(path)
        self.site.log.append((path, self.headers.get("Sec-Fetch-Dest"),
                              self.headers.get("Sec-Fetch-Mode")))
        fault = self.site.faults.get(path)
        if fault == "missing":
            self.send_error(404)
        elif fault == "cut":
            # The file's first half, sent as if it were the whole.
            with open(os.path.join(self.site.root, path.lstrip("/")), "rb") as f:
                data = f.read()
            data = data[:len(data) // 2]
            self.send_response(200)
            self.send_header("Content-Type", self.guess_type(path))
            self.send_header("Content-Length", str(len(data)))
            self.end_headers()
            self.wfile.write(data)
        else:
            super().do_GET()

    def send_response(self, code, message=None):
        self.site.answers.append((self.path.split("?")[0], code))
        super().send_response(code, message)

    def end_headers(self):
        for name, value in self.site.headers_for(self.path.split("?")[0]):
            self.send_header(name, value)
        if self.site.no_store:
            self.send_header("Cache-Control", "no-store")
        super().end_headers()

    def log_message(self, *args):
        pass


def read_headers(path):
    """The rules of a _headers file: [(path or "/*" pattern, [(name, value)])]."""
    rules = []
    if not os.path.isfile(path):
        return rules
    with open(path, encoding="utf-8") as f:
        for line in f:
            if not line.strip() or line.lstrip().startswith("#"):
                continue
            if not line[0].isspace():
                rules.append((line.strip(), []))
            elif rules:
                name, value = line.strip().split(":", 1)
                rules[-1][1].append((name.strip(), value.strip()))
    return rules


class Site:
    """The site's folder served on 127.0.0.1 on a port of its own, for as
    long as the test runs, with the headers its _headers file names (and any
    given); it remembers the paths asked for. faults: {path: "missing" or
    "cut"}, files served as a 404 or cut to their first half."""

    def __init__(self, root, no_store=False, headers=(), faults=None):
        self.root = root
        self.no_store = no_store
        self.rules = read_headers(os.path.join(root, "_headers"))
        self.headers = list(headers)
        self.faults = dict(faults or {})
        self.requests = []
        self.log = []  # (path, its Sec-Fetch-Dest, its Sec-Fetch-Mode)
        self.answers = []  # (path, status), as answered
        handler = functools.partial(_Handler, directory=root, site=self)
        self.server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
        self.server.daemon_threads = True
        threading.Thread(target=self.server.serve_forever, daemon=True).start()
        self.url = f"http://127.0.0.1:{self.server.server_address[1]}/"

    def headers_for(self, path):
        out = []
        for pattern, headers in self.rules:
            if pattern == path or (pattern.endswith("*") and path.startswith(pattern[:-1])):
                out += [h for h in headers if not (self.no_store and h[0] == "Cache-Control")]
        named = {name.lower() for name, _ in self.headers}
        return [h for h in out if h[0].lower() not in named] + self.headers

    def close(self):
        self.server.shutdown()
        self.server.server_close()


def found(setting, name):
    """A program named by an environment setting, else found on PATH, else
    Debian's."""
    return os.environ.get(setting) or shutil.which(name) or f"/usr/bin/{name}"


class Browser:
    """Headless Chromium with a new empty profile, through chromedriver."""

    def __init__(self, dpr=None, languages="en-US,en", window=WINDOW, extra=(), prefs=None,
                 load_strategy=None):
        self.profile = tempfile.mkdtemp(prefix="kavelin-chromium-")
        options = webdriver.ChromeOptions()
        options.binary_location = found("KAVELIN_CHROMIUM", "chromium")
        flags = ["--headless=new", "--disable-gpu", "--disable-quic", "--no-first-run",
                 "--disable-background-networking", "--disable-component-update",
                 "--disable-sync", "--disable-extensions", "--hide-scrollbars",
                 f"--user-data-dir={self.profile}", f"--window-size={window[0]},{window[1]}"]
        if hasattr(os, "geteuid") and os.geteuid() == 0:
            # Chromium will not start as root with its sandbox.
            flags.append("--no-sandbox")
        if dpr is not None:
            flags.append(f"--force-device-scale-factor={dpr}")
        for flag in [*flags, *extra]:
            options.add_argument(flag)
        # Headless Chromium takes the languages from this preference, not
        # from --lang; it sets Accept-Language too.
        options.add_experimental_option("prefs", {"intl.accept_languages": languages,
                                                  **(prefs or {})})
        options.set_capability("goog:loggingPrefs", {"browser": "ALL"})
        if load_strategy:
            options.page_load_strategy = load_strategy
        service = Service(found("KAVELIN_CHROMEDRIVER", "chromedriver"))
        self.driver = webdriver.Chrome(service=service, options=options)
        self.driver.set_script_timeout(WAIT_SECONDS)
        self.console = []
        self.cdp("Page.enable")
        self.cdp("Page.addScriptToEvaluateOnNewDocument", source=RECORDER)

    def cdp(self, command, **args):
        return self.driver.execute_cdp_cmd(command, args)

    def js(self, script, *args):
        return self.driver.execute_script(script, *args)

    def read_console(self):
        """The console's messages since the start, failed loads among them."""
        try:
            self.console += self.driver.get_log("browser")
        except Exception as error:  # the window may be gone
            self.console.append({"level": "INFO", "message": f"(console unreadable: {error})"})
        return self.console

    def console_errors(self):
        return [m["message"] for m in self.read_console() if m["level"] == "SEVERE"]

    def page_errors(self):
        """What no handler caught, a WebAssembly trap among them."""
        return self.js("return window.__kavelinErrors || []")

    def wait_for(self, what, condition, seconds=WAIT_SECONDS):
        """The first true value of condition(), polled until it comes."""
        def met(driver):
            try:
                return condition()
            except TimeoutException as error:
                # The driver's own wait inside the condition, not this one.
                raise CheckFailed(f"while waiting for {what}: {error.msg}") from None
        try:
            return WebDriverWait(self.driver, seconds, poll_frequency=POLL_SECONDS).until(met)
        except TimeoutException:
            raise CheckFailed(f"waited {seconds} s for {what} in vain") from None

    def settle(self):
        """Returns once the page has handled what it was sent, tasks it
        posted on the way included, and has drawn a frame since: what the
        input was going to change has changed by then."""
        self.driver.execute_async_script(
            "const done = arguments[arguments.length - 1];"
            "setTimeout(() => requestAnimationFrame(() => setTimeout(done, 0)), 0);")

    # Real input, as the browser gets it from the system.

    def click_at(self, x, y):
        self.cdp("Input.dispatchMouseEvent", type="mouseMoved", x=x, y=y, button="none")
        for kind in ("mousePressed", "mouseReleased"):
            self.cdp("Input.dispatchMouseEvent", type=kind, x=x, y=y, button="left",
                     buttons=1 if kind == "mousePressed" else 0, clickCount=1)

    def hover_at(self, x, y):
        self.cdp("Input.dispatchMouseEvent", type="mouseMoved", x=x, y=y, button="none")

    def tap_at(self, x, y):
        self.cdp("Input.dispatchTouchEvent", type="touchStart",
                 touchPoints=[{"x": x, "y": y, "radiusX": 4, "radiusY": 4, "force": 1}])
        self.cdp("Input.dispatchTouchEvent", type="touchEnd", touchPoints=[])

    def key(self, name, code=None, key_code=0, text=None):
        """A key pressed and let go: Escape, Enter, Tab, ..."""
        args = {"key": name, "code": code or name, "windowsVirtualKeyCode": key_code,
                "nativeVirtualKeyCode": key_code}
        down = {"type": "keyDown", **args}
        if text:
            down["text"] = text
        self.cdp("Input.dispatchKeyEvent", **down)
        self.cdp("Input.dispatchKeyEvent", type="keyUp", **args)

    def keep(self, folder, name):
        """What a failure leaves behind: the screenshot, the console and the
        page's markup as it stood."""
        os.makedirs(folder, exist_ok=True)
        base = os.path.join(folder, name)
        kept = []
        try:
            self.driver.save_screenshot(base + ".png")
            kept.append(base + ".png")
        except Exception as error:
            print(f"no screenshot: {error}")
        console = self.read_console()
        with open(base + ".console.txt", "w", encoding="utf-8") as out:
            for message in console:
                out.write(f"{message['level']}: {message['message']}\n")
        kept.append(base + ".console.txt")
        try:
            with open(base + ".html", "w", encoding="utf-8") as out:
                out.write(self.driver.page_source)
            kept.append(base + ".html")
        except Exception:
            pass
        print("the console said:")
        for message in console:
            print(f"  {message['level']}: {message['message']}")
        print("kept: " + ", ".join(kept))

    def quit(self):
        try:
            self.driver.quit()
        finally:
            shutil.rmtree(self.profile, ignore_errors=True)


def arguments(description, scenarios=None, extra=None):
    parser = argparse.ArgumentParser(description=description)
    if scenarios is not None:
        parser.add_argument("scenario", choices=sorted(scenarios))
    parser.add_argument("--site", required=True, help="the built site's folder")
    parser.add_argument("--form", required=True, help="the form description, kavelin.ui")
    parser.add_argument("--keep", required=True, help="where a failure keeps what it saw")
    parser.add_argument("--translations", help="the folder of the .ts files")
    if extra:
        extra(parser)
    return parser.parse_args()


def run(name, test, open_browser, site=None):
    """Runs test(browser) in a browser from open_browser(); a failure keeps
    its screenshot and the console under its name and exits with 1. The
    site the test is served from, if given, is closed at the end; a server
    that will not stop then is no failure of the page."""
    browser = None
    try:
        browser = open_browser()
        test(browser)
    except (CheckFailed, Exception) as error:
        if isinstance(error, CheckFailed):
            print(f"FAILED: {error}", flush=True)
        else:
            traceback.print_exc()
        if browser is not None:
            browser.keep(run.keep, name)
        sys.exit(1)
    finally:
        try:
            if browser is not None:
                browser.quit()
        finally:
            if site is not None:
                try:
                    site.close()
                except (CheckFailed, OSError):
                    pass
    step("passed")


run.keep = os.getcwd()


def dump(value):
    return json.dumps(value, ensure_ascii=False)
