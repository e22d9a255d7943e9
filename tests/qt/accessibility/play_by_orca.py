"""A game of the real program played with Orca, keys only, as a blind player
plays it, and judged by what Orca says: Space deals and Orca says the new
caption "Done"; flat review finds the free cell as the one word "empty", and
Orca's click on the tile beside it slides the tile and Orca says the new
count; the next read of the row shows the slide; so does a second slide, of
the tile above, reached by Orca's review-above; Orca's status-bar command
reads the count; Space on "Done" brings the
verdict, spoken; Game > Exit ends the program with status 0.

Runs inside a D-Bus session of its own (dbus-run-session), on the X server
in DISPLAY, with XDG_RUNTIME_DIR a private folder. It starts what a desktop
would: the accessibility bus, a window manager, speech into ALSA's null
device, and Orca with its debug log, from which it reads what Orca says.
Every wait is bounded; on failure it prints what Orca said last and what the
game wrote, and keeps a screenshot in OUTPUT-DIR.
Usage: play_by_orca.py PATH-TO-KAVELIN WORK-DIR OUTPUT-DIR
"""

import faulthandler
import os
import re
import signal
import subprocess
import sys
import time

from playing import step

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "shared"))
import gametexts  # noqa: E402  the tests' one copy of the game's English texts
from checks import CheckFailed, check  # noqa: E402

# Bounds on the waits, so that a failing run ends; nothing is timed.
START_SECONDS = 60
SPEECH_SECONDS = 15
VERDICTS = (gametexts.WON, gametexts.LOST)
# The voice settings that follow the text are a dict or a list of dicts.
SPEECH = re.compile(r"^\d\d:\d\d:\d\d\.\d+ - SPEECH OUTPUT: '(.*)'\s*(?:[\[{].*)?$")
BOARD_ITEM = re.compile(r"^(?:\d+|empty)$")


class Session:
    """The processes of the session, each the leader of a process group of
    its own, so that each goes with all it started."""

    def __init__(self, work):
        self.work = work
        self.children = []
        self.env = dict(os.environ)
        for name in ("XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"):
            folder = os.path.join(work, name.lower())
            os.makedirs(folder, exist_ok=True)
            self.env[name] = folder
        # The desktop settings that switch accessibility on live in memory and
        # go with the session; the user's own are never touched.
        self.env["GSETTINGS_BACKEND"] = "memory"
        self.env["LANG"] = "C.UTF-8"
        self.env.pop("LANGUAGE", None)
        self.env.pop("QT_ACCESSIBILITY", None)

    def log(self, name):
        return open(os.path.join(self.work, name), "wb")

    def start(self, argv, log_name):
        with self.log(log_name) as log:
            child = subprocess.Popen(argv, env=self.env, stdin=subprocess.DEVNULL, stdout=log,
                                     stderr=subprocess.STDOUT, start_new_session=True)
        self.children.append(child)
        return child

    def run(self, argv):
        subprocess.run(argv, env=self.env, check=True, timeout=30, stdin=subprocess.DEVNULL,
                       stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)

    def stop(self):
        for child in reversed(self.children):
            if child.poll() is None:
                try:
                    os.killpg(child.pid, signal.SIGTERM)
                except ProcessLookupError:
                    pass
        for child in reversed(self.children):
            try:
                child.wait(5)
            except subprocess.TimeoutExpired:
                try:
                    os.killpg(child.pid, signal.SIGKILL)
                except ProcessLookupError:
                    pass
                child.wait()
        self.stop_strays()

    def stop_strays(self):
        """Ends what the session's services started on their own and detached:
        speech-dispatcher and its voice module, which Orca spawns, and the
        services D-Bus started. They are found by this session's private
        runtime folder; the bus that runs this script is left to
        dbus-run-session."""
        mark = ("XDG_RUNTIME_DIR=" + self.env["XDG_RUNTIME_DIR"]).encode() + b"\0"
        keep = {os.getpid(), os.getppid()}
        for _ in range(2):
            strays = []
            for entry in os.listdir("/proc"):
                if not entry.isdigit() or int(entry) in keep:
                    continue
                try:
                    with open(f"/proc/{entry}/environ", "rb") as environ:
                        if mark not in environ.read():
                            continue
                    with open(f"/proc/{entry}/stat") as stat:
                        parent = int(stat.read().rsplit(")", 1)[1].split()[1])
                except (OSError, ValueError, IndexError):
                    continue
                if parent == os.getppid():
                    continue  # the session bus itself
                strays.append(int(entry))
            for pid in strays:
                try:
                    os.kill(pid, signal.SIGTERM)
                except ProcessLookupError:
                    pass
            if not strays:
                return
            time.sleep(0.5)
        for pid in strays:
            try:
                os.kill(pid, signal.SIGKILL)
            except ProcessLookupError:
                pass


class Orca:
    """What Orca said, read from its debug log, which it writes line by
    line."""

    def __init__(self, log_path):
        self.log_path = log_path
        self.heard = []
        self.offset = 0
        self.partial = b""

    def read(self):
        try:
            with open(self.log_path, "rb") as log:
                log.seek(self.offset)
                data = log.read()
        except FileNotFoundError:
            return
        self.offset += len(data)
        lines = (self.partial + data).split(b"\n")
        self.partial = lines.pop()
        for line in lines:
            match = SPEECH.match(line.decode("utf-8", "replace"))
            if match:
                self.heard.append(plain(match.group(1)))

    def mark(self):
        self.read()
        return len(self.heard)

    def since(self, mark):
        self.read()
        return self.heard[mark:]

    def await_speech(self, what, test, mark, seconds=SPEECH_SECONDS):
        """Polls the log until an utterance after mark passes test; returns
        the first that does."""
        end = time.monotonic() + seconds
        while True:
            for text in self.since(mark):
                if test(text):
                    return text
            if time.monotonic() > end:
                raise CheckFailed(f"Orca did not say {what}; it said {self.since(mark)}")
            time.sleep(0.05)

    def recent(self, count=40):
        self.read()
        return self.heard[-count:]


class Player:
    def __init__(self, session, orca):
        self.session = session
        self.orca = orca

    def key(self, *keys):
        self.session.run(["xdotool", "key", "--delay", "150", *keys])

    def orca_key(self, key):
        """The key with the Orca modifier held."""
        self.session.run(["xdotool", "keydown", "KP_Insert", "key", key, "keyup", "KP_Insert"])

    def hold_alt(self):
        # An instant tap of Alt alone is sometimes missed.
        self.session.run(["xdotool", "keydown", "Alt_L", "sleep", "0.2", "keyup", "Alt_L"])

    def hold(self, key, what, test):
        """Presses the key, awaits an utterance that passes test, and only
        then lets the key up. Qt holds each key until the screen reader has
        seen it; a release held for a window that the press has closed
        meanwhile is never freed, a leak of Qt's that the sanitized build
        reports. Keys that close a dialog or end the program go up after."""
        mark = self.orca.mark()
        self.session.run(["xdotool", "keydown", key])
        try:
            return self.orca.await_speech(what, test, mark)
        finally:
            self.session.run(["xdotool", "keyup", key])

    def say(self, what, test, *keys, seconds=SPEECH_SECONDS):
        """Presses the keys and awaits an utterance that passes test."""
        mark = self.orca.mark()
        self.key(*keys)
        return self.orca.await_speech(what, test, mark, seconds)

    def next_utterance(self, *keys):
        """Presses the keys and returns the first thing Orca says after."""
        return self.say("anything", lambda text: True, *keys)

    def next_utterance_with_orca_key(self, key):
        mark = self.orca.mark()
        self.orca_key(key)
        return self.orca.await_speech("anything", lambda text: True, mark)


def plain(text):
    """An utterance without the full stop and spaces Orca puts around it."""
    return text.strip().rstrip(".").strip()


def board_line(text):
    """Whether the utterance is a line of the board: four tiles."""
    items = text.split()
    return len(items) == 4 and all(BOARD_ITEM.match(item) for item in items)


def heard_exactly(expected):
    return lambda text: plain(text) == expected


def start_desktop(session, work):
    for name in ("DISPLAY", "XDG_RUNTIME_DIR", "XDG_CONFIG_HOME", "XDG_DATA_HOME",
                 "XDG_CACHE_HOME", "GSETTINGS_BACKEND", "LANG"):
        check(name in session.env, f"{name} is not set")
    # Services that D-Bus starts, the registry that synthesises Orca's
    # clicks among them, must know the display and the private folders.
    session.run(["dbus-update-activation-environment", "DISPLAY", "XDG_RUNTIME_DIR",
                 "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "GSETTINGS_BACKEND",
                 "LANG"])
    # Keys held down (see Player.hold) must not repeat.
    session.run(["xset", "r", "off"])
    session.start(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"], "a11y-bus.log")
    # Without a window manager the game's window never becomes active, and
    # Orca presents nothing of it.
    session.start(["metacity", "--sm-disable", "--no-composite"], "metacity.log")
    session.run(["gsettings", "set", "org.gnome.desktop.a11y.applications",
                 "screen-reader-enabled", "true"])
    session.run(["gsettings", "set", "org.gnome.desktop.interface", "toolkit-accessibility",
                 "true"])
    end = time.monotonic() + START_SECONDS
    while True:
        try:
            session.run(["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus",
                         "/org/a11y/bus", "org.freedesktop.DBus.Properties.Set",
                         "string:org.a11y.Status", "string:IsEnabled",
                         "variant:boolean:true"])
            break
        except subprocess.CalledProcessError:
            check(time.monotonic() < end, "the accessibility bus did not come up")
            time.sleep(0.2)
    # Speech goes to ALSA's null device: with no sound card Orca would hang
    # after its first utterance.
    speechd = os.path.join(session.env["XDG_CONFIG_HOME"], "speech-dispatcher")
    os.makedirs(speechd, exist_ok=True)
    with open(os.path.join(speechd, "speechd.conf"), "w") as conf:
        conf.write('AudioOutputMethod "alsa"\nAudioALSADevice "null"\n'
                   'AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"\n'
                   'DefaultModule espeak-ng\n')


def start_orca(session, work):
    log = os.path.join(work, "orca-debug.out")
    prefs = os.path.join(work, "orca-prefs")
    os.makedirs(prefs, exist_ok=True)
    session.start([sys.executable, os.path.join(HERE, "orca_launcher.py"),
                   "-d", "braille", "-d", "braille-monitor", "-u", prefs,
                   "--debug-file=" + log], "orca.log")
    orca = Orca(log)
    orca.await_speech("its first words", lambda text: True, 0, START_SECONDS)
    return orca


def screenshot(session, output):
    path = os.path.join(output, "play_by_orca-failure.png")
    try:
        session.run(["import", "-window", "root", path])
        print("screenshot kept in", path, file=sys.stderr)
    except (subprocess.SubprocessError, OSError) as error:
        print("no screenshot:", error, file=sys.stderr)


def keep_logs(work, output):
    """Keeps Orca's whole debug log and the services' output beside the
    screenshot."""
    for name in os.listdir(work):
        if name.endswith((".log", ".out")):
            path = os.path.join(work, name)
            with open(path, "rb") as source, \
                    open(os.path.join(output, "play_by_orca-" + name), "wb") as copy:
                copy.write(source.read())


def play(session, orca, program):
    player = Player(session, orca)
    mark = orca.mark()
    game = session.start([program], "game.log")
    orca.await_speech("the button on start", heard_exactly("Start push button"), mark,
                      START_SECONDS)
    step("Orca presents the window and its button")

    player.say("the new caption", heard_exactly("Done"), "space")
    step("Space deals, and Orca says Done")

    # Flat review starts on the focused button; the board's last row, where
    # a deal leaves the free cell, is the line above it.
    mark = orca.mark()
    player.key("KP_Subtract")
    orca.await_speech("that flat review starts", heard_exactly("Done"), mark)
    row = player.say("the board's last row", board_line, "KP_Home").split()
    check(row[3] == "empty", f"the last row reads {row}")
    step(f"flat review reads the last row: {row}")

    # Item by item: the free cell is the fourth item, one word.
    items = [player.next_utterance("KP_Begin")]
    for _ in range(3):
        items.append(player.next_utterance("KP_Right"))
    check(items == row, f"item by item the row reads {items}")
    check(player.next_utterance("KP_Left") == row[2], "the item left of the free cell")
    step("the free cell is one item, 'empty'")

    player.say("the count", heard_exactly("Actual move: 1"), "KP_Divide")
    step("Orca's click slides the tile, and Orca says the count")

    # Flat review reads the tiles anew: the current line shows the slide.
    slid = player.say("the last row", board_line, "KP_Up").split()
    check(slid == row[:2] + ["empty", row[2]], f"after the slide the last row reads {slid}")
    step(f"the next read of the row shows the slide: {slid}")

    # The tile above the free cell, which now stands where the review is:
    # Orca's review-above goes straight to it.
    above = player.next_utterance_with_orca_key("KP_Left")
    check(BOARD_ITEM.match(above) and above != "empty", f"above the free cell Orca read {above!r}")
    player.say("the count", heard_exactly("Actual move: 2"), "KP_Divide")
    third = player.say("the third row", board_line, "KP_Up").split()
    check(third[2] == "empty", f"after the second slide the third row reads {third}")
    last = player.say("the last row", board_line, "KP_Page_Up").split()
    check(last == slid[:2] + [above, slid[3]], f"after the second slide the last row reads {last}")
    step(f"a slide down from the row above, both rows read afresh: {third} / {last}")

    mark = orca.mark()
    player.key("KP_Subtract")
    orca.await_speech("that flat review ends", lambda text: "flat review" in text.lower(), mark)
    # The count from anywhere: Orca's status-bar command, the Orca key with
    # KP_Enter pressed twice, reads the labels' row. Two presses that reach a
    # busy Orca too far apart are two reads of the title instead, so the
    # command is tried again; it only reads.
    for attempt in range(1, 4):
        mark = orca.mark()
        session.run(["xdotool", "keydown", "KP_Insert", "key", "--delay", "100", "KP_Enter",
                     "KP_Enter", "keyup", "KP_Insert"])
        try:
            orca.await_speech("the status bar", heard_exactly("Moves statusbar"), mark, 5)
            break
        except CheckFailed:
            if attempt == 3:
                raise
    orca.await_speech("the count in the status bar", heard_exactly("Actual move: 2"), mark)
    step("Orca's status-bar command reads the count")

    verdict = player.say("the verdict", lambda text: any(v in text for v in VERDICTS), "space")
    player.hold("Return", "the caption after the verdict", lambda text: text.startswith("Show"))
    step(f"Done brings the verdict: {verdict}")

    mark = orca.mark()
    player.hold_alt()
    orca.await_speech("the Game menu", lambda text: text.startswith("Game"), mark)
    player.say("Exit", lambda text: text.startswith("Exit"), "Down", "Down")
    # As with the dialog, Return goes up only once the program has ended.
    session.run(["xdotool", "keydown", "Return"])
    try:
        status = game.wait(30)
    except subprocess.TimeoutExpired:
        raise CheckFailed("the program was still running after Game > Exit")
    finally:
        session.run(["xdotool", "keyup", "Return"])
    check(status == 0, f"the program ended with status {status}")
    step("Game > Exit ends the program")


def main():
    program, work, output = sys.argv[1], sys.argv[2], sys.argv[3]
    # A call that never returns still ends the run, with the place it hung in,
    # before the test's own time runs out.
    faulthandler.dump_traceback_later(400, exit=True)
    session = Session(work)
    orca = None
    try:
        start_desktop(session, work)
        orca = start_orca(session, work)
        step("Orca speaks")
        play(session, orca, program)
        print("Orca said:", *orca.recent(1000), sep="\n  ")
    except (CheckFailed, subprocess.SubprocessError) as failure:
        print("FAIL:", failure, file=sys.stderr)
        if orca:
            print("Orca said last:", *orca.recent(), sep="\n  ", file=sys.stderr)
        game_log = os.path.join(work, "game.log")
        if os.path.exists(game_log) and os.path.getsize(game_log):
            with open(game_log, errors="replace") as log:
                print("the program wrote:", log.read(), sep="\n", file=sys.stderr)
        screenshot(session, output)
        keep_logs(work, output)
        return 1
    finally:
        session.stop()
    print("played a game with Orca")
    return 0


if __name__ == "__main__":
    sys.exit(main())
