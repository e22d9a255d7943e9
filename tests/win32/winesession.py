"""A private X server and a Wine prefix for one run of the real Windows game,
read from outside by the reader program and played with xdotool as a player
plays it. A failing run keeps a picture of the screen, and prints what the
game printed and what Wine said.

Every wait polls for what must be seen, up to a deadline that only bounds a
failing run: nothing is timed."""

import argparse
import json
import os
import select
import shutil
import signal
import subprocess
import sys
import tempfile
import time

# gameview puts tests/shared, the rooms the front ends' tests share, on the path.
from gameview import Form, View, describe
from checks import CheckFailed, check  # noqa: E402
from xserver import XServer, XServerFailed  # noqa: E402

WAIT_SECONDS = 30
# Bounds on Wine's own work: making a prefix, or waiting for its processes.
WINE_SECONDS = 180
POLL_SECONDS = 0.05
# Without the first two, a new prefix asks to download what Wine would need
# for .NET and HTML programs, which the game needs neither of; without the
# third, Wine writes menu entries for the prefix into the user's desktop.
DLL_OVERRIDES = "mscoree,mshtml=;winemenubuilder.exe=d"


# The system colours of each scheme a test may ask for: Wine's own, and a
# high-contrast one, light text on black, as Windows' High Contrast Black.
# Windows links its interface font to fonts with the glyphs it lacks, the
# Chinese, Japanese and Korean ones among them; a new Wine prefix links it to
# fonts it does not have. Here it is linked to the one such font the tests
# install, so that the game's Japanese draws as it would on Windows.
FONT_LINKS_KEY = r"HKEY_LOCAL_MACHINE\Software\Microsoft\Windows NT\CurrentVersion\FontLink\SystemLink"
CJK_FONT_LINK = ["wqy-zenhei.ttc,WenQuanYi Zen Hei"]
# Wine's interface font, and the face this machine has in its place.
LINKED_FACES = ["Tahoma", "Liberation Sans", "Liberation Sans Bold", "Tahoma Bold"]


def multi_string(strings):
    """A REG_MULTI_SZ value as a .reg file writes it."""
    data = ("\0".join(strings) + "\0\0").encode("utf-16-le")
    return "hex(7):" + ",".join(f"{byte:02x}" for byte in data)


COLOURS_KEY = r"HKEY_CURRENT_USER\Control Panel\Colors"
SCHEMES = {
    "light": {},
    "high-contrast": {
        "Background": "0 0 0", "ButtonFace": "0 0 0", "ButtonText": "255 255 255",
        "ButtonShadow": "128 128 128", "ButtonHilight": "255 255 255",
        "ButtonLight": "192 192 192", "ButtonDkShadow": "255 255 255",
        "Window": "0 0 0", "WindowText": "255 255 255", "WindowFrame": "255 255 255",
        "Menu": "0 0 0", "MenuText": "255 255 255", "MenuBar": "0 0 0",
        "MenuHilight": "128 0 128", "Hilight": "128 0 128", "HilightText": "255 255 255",
        "GrayText": "0 255 0", "ActiveTitle": "128 0 128", "TitleText": "255 255 255",
        "GradientActiveTitle": "128 0 128", "InactiveTitle": "0 128 0",
        "InactiveTitleText": "255 255 255", "GradientInactiveTitle": "0 128 0",
        "ActiveBorder": "255 255 0", "InactiveBorder": "255 255 255", "AppWorkspace": "0 0 0",
        "InfoWindow": "0 0 0", "InfoText": "255 255 255", "HotTrackingColor": "0 255 255",
    },
}


STARTED = time.monotonic()


def step(what):
    """Says how far the run got, and when, so that a run that hangs shows
    where."""
    print(f"- {time.monotonic() - STARTED:5.1f} s: {what}", flush=True)


def wine_environment(prefix, **extra):
    env = dict(os.environ, WINEPREFIX=prefix, WINEDLLOVERRIDES=DLL_OVERRIDES)
    # The game's language comes from the test's LANG and LC_ALL only.
    for name in ("LANGUAGE", "LC_MESSAGES"):
        env.pop(name, None)
    env.update(extra)
    return env


def run_quietly(args, env, seconds=WINE_SECONDS):
    # Into a file, not a pipe: the Wine processes that a program starts keep
    # its output open after it has ended, and a pipe would wait for them.
    with tempfile.TemporaryFile() as said:
        done = subprocess.run(args, env=env, stdout=said, stderr=subprocess.STDOUT,
                              timeout=seconds)
        said.seek(0)
        check(done.returncode == 0,
              f"{' '.join(args)} ended with {done.returncode}:\n"
              + said.read().decode(errors="replace"))


def make_prefix(wine, prefix):
    """A new prefix in place of whatever was there."""
    wineserver = os.path.join(os.path.dirname(wine), "wineserver")
    env = wine_environment(prefix, WINEDEBUG="-all")
    if os.path.isdir(prefix):
        subprocess.run([wineserver, "-k"], env=env, stderr=subprocess.DEVNULL)
        shutil.rmtree(prefix)
    os.makedirs(prefix)
    run_quietly([wine, "wineboot", "-i"], env)
    run_quietly([wineserver, "-w"], env)


class Reader:
    """The reader program, kept running: one command a line, one JSON
    document a line back."""

    def __init__(self, wine, program, env, log):
        self.process = subprocess.Popen([wine, program], env=env, stdin=subprocess.PIPE,
                                        stdout=subprocess.PIPE, stderr=log)
        self.pending = b""

    def ask(self, command):
        check(self.process.poll() is None,
              f"the reader ended with status {self.process.returncode}")
        self.process.stdin.write(command.encode() + b"\n")
        self.process.stdin.flush()
        end = time.monotonic() + WAIT_SECONDS
        while b"\n" not in self.pending:
            left = end - time.monotonic()
            check(left > 0, f"the reader gave no answer to {command!r}")
            ready, _, _ = select.select([self.process.stdout], [], [], left)
            if ready:
                more = os.read(self.process.stdout.fileno(), 1 << 16)
                check(more, f"the reader ended while asked {command!r}")
                self.pending += more
        line, self.pending = self.pending.split(b"\n", 1)
        return json.loads(line.decode())

    def stop(self):
        if self.process.poll() is None:
            self.process.stdin.close()
            try:
                self.process.wait(10)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()


class Session:
    """Everything one run needs: the prefix at a DPI, the X server, the
    reader, and the game once started. Use as a context manager: a failure
    inside it is reported with the screen, the game's output and Wine's log,
    and the script exits with status 1."""

    def __init__(self, args, name):
        self.wine = args.wine
        self.wineserver = os.path.join(os.path.dirname(args.wine), "wineserver")
        self.prefix = os.path.abspath(args.prefix)
        self.reader_program = args.reader
        self.game_program = args.game
        self.form = Form(args.form)
        self.dpi = args.dpi
        self.screen = args.screen
        self.scheme = args.scheme
        self.keep = os.path.abspath(args.keep)
        self.name = name
        self.give_up_after = args.give_up_after
        os.makedirs(self.keep, exist_ok=True)
        self.files = {kind: os.path.join(self.keep, f"{name}-{kind}.log")
                      for kind in ("game", "wine", "reader", "xvfb")}
        self.logs = {}
        self.x = self.reader = self.game = self.last = None

    def __enter__(self):
        # A run that hangs still ends as a failure, with its report and
        # without leaving its X server and Wine behind, before the test's own
        # time runs out.
        def give_up(signal_number, frame):
            raise CheckFailed(f"the run took longer than {self.give_up_after} s")
        signal.signal(signal.SIGALRM, give_up)
        signal.alarm(self.give_up_after)
        try:
            for kind, path in self.files.items():
                self.logs[kind] = open(path, "wb")
            self.start()
        except BaseException:
            self.__exit__(*sys.exc_info())
            raise
        return self

    def __exit__(self, kind, failure, trace):
        signal.alarm(0)
        try:
            # A fault of the script's own is reported as well, before its
            # traceback: the screen shows how far the game got.
            if isinstance(failure, Exception):
                self.report(failure)
        finally:
            # Even when the report itself fails: nothing of the run may stay.
            self.stop()
            for log in self.logs.values():
                log.close()
        if isinstance(failure, CheckFailed):
            sys.exit(1)
        return False

    def environment(self, **extra):
        if self.x:
            extra["DISPLAY"] = self.x.display
        return wine_environment(self.prefix, **extra)

    def start(self):
        if not os.path.exists(os.path.join(self.prefix, "system.reg")):
            step("making a Wine prefix")
            make_prefix(self.wine, self.prefix)
        # Wine processes left by an earlier run would keep its display.
        quiet = self.environment(WINEDEBUG="-all")
        subprocess.run([self.wineserver, "-k"], env=quiet, stderr=subprocess.DEVNULL)
        run_quietly([self.wineserver, "-w"], quiet)
        try:
            self.x = XServer(self.logs["xvfb"], *map(int, self.screen.split("x")),
                             seconds=WAIT_SECONDS)
        except XServerFailed as error:
            check(False, str(error))
        step(f"Xvfb is up on {self.x.display}")
        quiet = self.environment(WINEDEBUG="-all")
        # There is no window manager: Wine must not leave the frame of a
        # window to one, so that it draws the title bar and its close box
        # itself, nor wait for one whenever a window hides, as each message
        # box does when it closes. A game that crashes ends at once, its
        # backtrace in Wine's log, rather than waiting behind Wine's crash
        # dialog.
        self.set_registry([
            (r"HKEY_CURRENT_USER\Control Panel\Desktop", "LogPixels", f"dword:{self.dpi:08x}"),
            (r"HKEY_CURRENT_USER\Software\Wine\X11 Driver", "Managed", '"N"'),
            (r"HKEY_CURRENT_USER\Software\Wine\WineDbg", "ShowCrashDialog", "dword:00000000"),
        ] + [(FONT_LINKS_KEY, face, multi_string(CJK_FONT_LINK)) for face in LINKED_FACES]
          + [(COLOURS_KEY, name, f'"{value}"') for name, value in SCHEMES[self.scheme].items()],
            quiet, emptied=[COLOURS_KEY])
        # Each program started from now on reads these anew: the reader says
        # which DPI it found.
        dpi = self.start_reader(quiet)["dpi"]
        check(dpi == self.dpi, f"the screen has {dpi} pixels per inch, not {self.dpi}")
        step(f"Wine is ready at {self.dpi} pixels per inch")

    def start_reader(self, env):
        """Starts the reader and returns its first reading. Like reg, a Wine
        program now and then ends at once, without a word, while the server
        of the run before is still going down; a reader that has ended
        before its first answer is started again."""
        for attempt in range(3):
            self.reader = Reader(self.wine, self.reader_program, env, self.logs["reader"])
            try:
                return self.reader.ask("read")
            except CheckFailed as failure:
                if attempt == 2:
                    raise
                # One that still runs gave no answer: that is no start-up
                # trouble.
                try:
                    self.reader.process.wait(5)
                except subprocess.TimeoutExpired:
                    raise failure from None
                step("the reader ended before its first answer; starting it again")
                run_quietly([self.wineserver, "-w"], env)

    def set_registry(self, values, env, emptied=()):
        """Writes (key, name, value) rows into the prefix's registry in one
        import, after the keys emptied are taken out, so that nothing of an
        earlier run's settings under them stays. Now and then Wine's reg
        fails without a word while the server of the run before is still
        going down; that is Wine's, not the game's, so the import is tried
        again."""
        lines = ["Windows Registry Editor Version 5.00", ""]
        for key in emptied:
            lines += [f"[-{key}]", ""]
        for key, name, value in values:
            lines += [f"[{key}]", f'"{name}"={value}', ""]
        path = os.path.join(self.keep, f"{self.name}-settings.reg")
        with open(path, "w", encoding="utf-16") as settings:
            settings.write("\r\n".join(lines))
        for attempt in range(3):
            try:
                run_quietly([self.wine, "reg", "import", path], env)
                return
            except CheckFailed:
                if attempt == 2:
                    raise
                run_quietly([self.wineserver, "-w"], env)

    def start_game(self, **extra):
        """Starts the game, with Wine's errors and the game's own output kept,
        and waits for its first window."""
        env = self.environment(WINEDEBUG="fixme-all,err+all", **extra)
        self.game = subprocess.Popen([self.wine, self.game_program], env=env,
                                     stdout=self.logs["game"], stderr=self.logs["wine"],
                                     stdin=subprocess.DEVNULL)
        view = self.wait_for("the game's window", lambda v: v.main and v.main["visible"] and v)
        step("the game's window is up")
        return view

    def stop(self):
        if self.game and self.game.poll() is None:
            self.game.kill()
            self.game.wait()
        if self.reader:
            self.reader.stop()
        if self.x:
            quiet = self.environment(WINEDEBUG="-all")
            subprocess.run([self.wineserver, "-k"], env=quiet, stderr=subprocess.DEVNULL)
            subprocess.run([self.wineserver, "-w"], env=quiet, timeout=WINE_SECONDS)
            self.x.stop()

    # Reading.

    def read(self):
        self.last = View(self.reader.ask("read"), self.form)
        return self.last

    def wait_for(self, what, probe, seconds=WAIT_SECONDS):
        """Polls the game's windows until probe gives a truthy value for a
        settled reading; returns that value. The game's end ends the wait.

        A reading asks one control after another, and the game may take a
        click or a tick between two of them: only a reading the same as the
        one before shows one moment of the game."""
        end = time.monotonic() + seconds
        before = None
        while True:
            view = self.read()
            settled = view.document == before
            before = view.document
            value = settled and probe(view)
            if value:
                return value
            if self.game and self.game.poll() is not None:
                raise CheckFailed(f"the game ended with status {self.game.returncode} "
                              f"while the test waited for {what}")
            if time.monotonic() > end:
                raise CheckFailed(f"gave up waiting for {what}")
            # A reading that changed is read again at once, to see it settle.
            if settled:
                time.sleep(POLL_SECONDS)

    def accessible_names(self):
        """{control ID: (name, description)} of the main window's controls, as
        a screen reader hears them through MSAA; an empty one as ""."""
        return {c["id"]: (c["name"] or "", c["description"] or "")
                for c in self.reader.ask("accessible")["controls"]}

    def hit(self, x, y):
        """What the window under a place of the screen says is there."""
        return self.reader.ask(f"hit {x} {y}")

    def ask_to_close(self):
        check(self.reader.ask("close")["closed"], "no main window to close")

    def wait_for_end(self, seconds=WAIT_SECONDS):
        try:
            return self.game.wait(seconds)
        except subprocess.TimeoutExpired:
            raise CheckFailed(f"the game was still running {seconds} s after it was told to end")

    # Playing.

    def xdotool(self, *args):
        done = subprocess.run(["xdotool", *map(str, args)], env=self.environment(),
                              stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, timeout=30)
        check(done.returncode == 0, f"xdotool {' '.join(map(str, args))}: {done.stderr}")

    def click(self, point):
        self.xdotool("mousemove", point[0], point[1], "click", "1")

    def point(self, point):
        self.xdotool("mousemove", point[0], point[1])

    def keys(self, *names):
        """Keys to the window under the pointer, which takes them when there
        is no window manager."""
        self.xdotool("key", "--delay", "30", *names)

    # Reporting.

    def report(self, failure):
        print("FAIL:", failure, file=sys.stderr, flush=True)
        # First of all: the screen may still change.
        if self.x:
            picture = os.path.join(self.keep, f"{self.name}-{os.getpid()}.png")
            done = subprocess.run(["import", "-window", "root", "-depth", "8", picture],
                                  env=self.environment(), capture_output=True)
            if done.returncode == 0:
                print("the screen when the test gave up:", picture, file=sys.stderr)
            else:
                print("no picture of the screen could be kept", file=sys.stderr)
        if self.last:
            print("the game's windows as last read:", describe(self.last.document), sep="\n",
                  file=sys.stderr)
        if self.game and self.game.poll() is None:
            self.game.kill()
            self.game.wait()
        for kind, what in (("game", "the game printed"), ("wine", "Wine said")):
            if kind not in self.logs:
                continue
            self.logs[kind].flush()
            with open(self.files[kind], "rb") as log:
                said = log.read().decode(errors="replace")
            print(f"{what}:\n{said}" if said else f"{what} nothing", file=sys.stderr)


def arguments(description, extra=None):
    """The command line every script here takes; extra adds a script's own."""
    parser = argparse.ArgumentParser(description=description)
    parser.add_argument("--wine", required=True, help="Wine's wine64 program")
    parser.add_argument("--prefix", required=True, help="the Wine prefix, made if missing")
    parser.add_argument("--game", required=True, help="kavelin.exe")
    parser.add_argument("--reader", required=True, help="read_window.exe")
    parser.add_argument("--form", required=True, help="the form description kavelin.ui")
    parser.add_argument("--keep", required=True, help="where logs and pictures are kept")
    parser.add_argument("--dpi", type=int, default=96, help="the screen's pixels per inch")
    parser.add_argument("--screen", default="1280x1024",
                        help="the screen's width and height in pixels, as 1280x1024")
    parser.add_argument("--scheme", choices=sorted(SCHEMES), default="light",
                        help="the system's colour scheme")
    parser.add_argument("--texts", help="a Linguist file: the language the game must speak")
    parser.add_argument("--give-up-after", type=int, default=200,
                        help="seconds after which the run fails however far it got")
    if extra:
        extra(parser)
    return parser.parse_args()
