"""A whole game of the real program played through AT-SPI alone, as a screen
reader plays it: the board and the labels are read from accessible names, the
button and the tiles are pressed by their accessible actions, and the moves
are followed by the name-changed events that the game sends. Help and About
are read from their dialogs too, and Game > Exit must end the program with
status 0.

Runs inside a D-Bus session of its own, on the X server in DISPLAY. It turns
accessibility on the way a desktop does, by setting the accessibility bus's
org.a11y.Status IsEnabled, then starts the game.
Usage: play_by_atspi.py PATH-TO-KAVELIN LOG-FILE
"""

import faulthandler
import re
import subprocess
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, Gio, GLib  # noqa: E402
import pyatspi  # noqa: E402

ORDERED = [str(n) for n in range(1, 16)] + ["free cell"]
PLACES = [(row, col) for row in range(1, 5) for col in range(1, 5)]
# Bounds on the waits, so that a failing run ends; nothing is timed.
WAIT_SECONDS = 30
DEMONSTRATION_SECONDS = 120


class Failure(Exception):
    pass


def step(what):
    """Says how far the game got, so that a run that hangs shows where."""
    print("-", what, flush=True)


def check(condition, message):
    if not condition:
        raise Failure(message)


def pump():
    """Delivers the events that have come in."""
    context = GLib.MainContext.default()
    while context.iteration(False):
        pass


def wait_for(what, probe, seconds=WAIT_SECONDS):
    """Polls probe, delivering events between polls, until it gives a truthy
    value; returns that value."""
    end = time.monotonic() + seconds
    while True:
        pump()
        value = probe()
        if value:
            return value
        if time.monotonic() > end:
            raise Failure("gave up waiting for " + what)
        time.sleep(0.05)


def turn_accessibility_on():
    bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)
    bus.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.freedesktop.DBus.Properties", "Set",
                  GLib.Variant("(ssv)", ("org.a11y.Status", "IsEnabled",
                                         GLib.Variant("b", True))),
                  None, Gio.DBusCallFlags.NONE, -1, None)


def descendants(node):
    for child in node:
        if child is not None:
            yield child
            yield from descendants(child)


def find(node, role, name=None):
    for child in descendants(node):
        if child.getRole() == role and (name is None or child.name == name):
            return child
    return None


def press(node):
    """Performs the node's press action. A press that opens a modal dialog
    may keep its reply until the dialog closes; the dialog is then found
    and closed through AT-SPI, so a late reply is no failure."""
    actions = node.queryAction()
    names = [actions.getName(i) for i in range(actions.nActions)]
    check("Press" in names, f"{node.name!r} offers no press action, only {names}")
    try:
        actions.doAction(names.index("Press"))
    except GLib.Error as error:
        check("did not receive a reply" in str(error).lower(),
              f"pressing {node.name!r} failed: {error}")


class Game:
    def __init__(self, program, log):
        self.process = subprocess.Popen([program], stdout=log, stderr=subprocess.STDOUT)
        self.app, self.window = wait_for("the window \"Kavelin!\" on the bus", self.find_window)
        # Every read goes to the program itself, not to a copy the client
        # kept from before the change.
        self.app.set_cache_mask(Atspi.Cache.NONE)
        board = wait_for("the group \"Board\"",
                         lambda: find(self.window, pyatspi.ROLE_PANEL, "Board"))
        self.tiles = {}
        for tile in board:
            place = re.fullmatch(r"row (\d), column (\d)", tile.description)
            check(place, f"a member of the board has the description {tile.description!r}")
            self.tiles[(int(place.group(1)), int(place.group(2)))] = tile
        check(sorted(self.tiles) == PLACES, f"the board holds {sorted(self.tiles)}")
        self.button = find(self.window, pyatspi.ROLE_PUSH_BUTTON)
        check(self.button is not None, "no push button")
        labels = [node for node in descendants(self.window) if node.getRole() == pyatspi.ROLE_LABEL]
        self.labels = [node for node in labels if node not in self.tiles.values()]
        # What the name-changed events of the tiles, the button and the
        # labels said, in order. Qt's events carry no name, so each is read
        # as it comes in.
        self.names = []
        self.captions = []
        self.label_names = []
        pyatspi.Registry.registerEventListener(self.on_name,
                                               "object:property-change:accessible-name")

    def find_window(self):
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            if app is None or app.get_process_id() != self.process.pid:
                continue
            for window in app:
                if window is not None and window.name == "Kavelin!":
                    return app, window
        check(self.process.poll() is None, "the program ended")
        return None

    def on_name(self, event):
        if event.source == self.button:
            self.captions.append(event.source.name)
        if event.source in self.labels:
            self.label_names.append(event.source.name)
        for place, tile in self.tiles.items():
            if event.source == tile:
                self.names.append((place, tile.name))

    def board(self):
        return [self.tiles[place].name for place in PLACES]

    def label_like(self, pattern):
        for label in self.labels:
            match = re.fullmatch(pattern, label.name)
            if match:
                return match
        return None

    def dialog(self):
        for window in self.app:
            try:
                if window is not None and window.getRole() in (pyatspi.ROLE_DIALOG,
                                                               pyatspi.ROLE_ALERT):
                    if window.getState().contains(pyatspi.STATE_SHOWING):
                        return window
            except GLib.Error as error:
                # A dialog that is closing can go between the listing of the
                # windows and the questions to it: it is no longer there.
                check("no such object" in str(error).lower(), f"a window of the game: {error}")
        return None

    def read_and_close_dialog(self, title):
        """Returns the texts of the dialog that comes up, once closed by its
        OK button."""
        box = wait_for(f"the dialog {title!r}", self.dialog)
        check(box.name == title, f"the dialog is called {box.name!r}, not {title!r}")
        texts = [node.name for node in descendants(box) if node.getRole() == pyatspi.ROLE_LABEL]
        ok = find(box, pyatspi.ROLE_PUSH_BUTTON, "OK")
        check(ok is not None, f"the dialog {title!r} has no OK button")
        press(ok)
        wait_for(f"the dialog {title!r} to close", lambda: self.dialog() is None)
        return texts

    def choose(self, menu, item):
        title = find(self.window, pyatspi.ROLE_MENU_ITEM, menu)
        check(title is not None, f"no menu {menu!r}")
        entry = find(title, pyatspi.ROLE_MENU_ITEM, item)
        check(entry is not None, f"no item {item!r} in the menu {menu!r}")
        press(entry)


def is_board(names):
    """Whether the names are those of a whole board, each once."""
    return sorted(names) == sorted(ORDERED)


def slide_between(before, after):
    """The cell a tile slid from, if after is before with one tile slid into
    the free cell next to it; None otherwise."""
    changed = [i for i in range(16) if before[i] != after[i]]
    if len(changed) != 2:
        return None
    free_before = before.index("free cell")
    free_after = after.index("free cell")
    (r1, c1), (r2, c2) = PLACES[free_before], PLACES[free_after]
    if sorted(changed) != sorted([free_before, free_after]) or abs(r1 - r2) + abs(c1 - c2) != 1:
        return None
    return PLACES[free_after] if after[free_before] == before[free_after] else None


def play(game):
    check(game.board() == ORDERED, f"before the first deal the board reads {game.board()}")
    check(game.button.name == "Start", f"the button reads {game.button.name!r}")
    for caption in ("Kavelin!", "Maximum moves:", "Actual move:"):
        check(game.label_like(re.escape(caption)), f"no label reads {caption!r}")

    step("the board before the first deal is read")
    press(game.button)
    wait_for("the button to read Done", lambda: game.button.name == "Done")
    maximum = wait_for("Maximum moves: n", lambda: game.label_like(r"Maximum moves: (\d+)"))
    check(int(maximum.group(1)) > 0, f"the label reads {maximum.group(0)!r}")
    wait_for("the label's name-changed event",
             lambda: maximum.group(0) in game.label_names)
    dealt = game.board()
    check(is_board(dealt), f"the dealt board reads {dealt}")
    check(dealt[15] == "free cell", f"the deal has the free cell elsewhere: {dealt}")

    step("the deal is read")
    # A slide: the tile left of the free cell, followed by its events.
    game.names.clear()
    press(game.tiles[(4, 3)])
    moved = dealt[14]
    wait_for("the name changes of a slide",
             lambda: {((4, 3), "free cell"), ((4, 4), moved)} <= set(game.names))
    played = game.board()
    check(slide_between(dealt, played) == (4, 3), f"after the slide the board reads {played}")
    wait_for("Actual move: 1 in an event", lambda: "Actual move: 1" in game.label_names)
    check(game.label_like("Actual move: 1"), "no label reads Actual move: 1")

    # A tile away from the free cell does not move, and says nothing.
    game.names.clear()
    press(game.tiles[(1, 1)])
    check(game.board() == played, f"a far tile moved: {game.board()}")
    check(game.label_like("Actual move: 1"), "the move counter changed")
    pump()
    check(game.names == [], f"a far tile's press sent {game.names}")

    step("a slide and a press that slides nothing are followed")
    press(game.button)
    verdict = ("Congratulations! You have successfully ordered the numbers!" if played == ORDERED
               else "Sorry. But, this is not the correct number sequence!")
    texts = game.read_and_close_dialog("Kavelin")
    check(verdict in texts, f"the verdict reads {texts}, not {verdict!r}")
    wait_for("the button to read Show", lambda: game.button.name == "Show")

    # The demonstration: the board on view, rebuilt from the events alone,
    # goes from the played board back to the dealt one and then one slide at
    # a time to the ordered layout.
    step("the verdict is read and closed")
    game.names.clear()
    game.captions.clear()
    press(game.button)
    wait_for("the demonstration to end", lambda: game.captions[-1:] == ["Show"],
             DEMONSTRATION_SECONDS)
    check(game.captions == ["Stop", "Show"],
          f"during the demonstration the button read {game.captions}")
    view = dict(zip(PLACES, played))
    boards = [played]
    for place, name in game.names:
        view[place] = name
        names = [view[p] for p in PLACES]
        if is_board(names) and names != boards[-1]:
            boards.append(names)
    check(len(boards) > 2, f"the demonstration showed {len(boards) - 1} boards")
    for before, after in zip(boards, boards[1:]):
        check(slide_between(before, after), f"no single slide from {before} to {after}")
    check(boards[-1] == ORDERED, f"the demonstration ended on {boards[-1]}")
    check(game.board() == ORDERED, f"after the demonstration the board reads {game.board()}")
    check(boards[1] == dealt, f"the demonstration started from {boards[1]}, not the deal")

    step("the demonstration is followed")
    game.choose("Help", "Help")
    texts = game.read_and_close_dialog("\"Kavelin\" Help")
    check(any(t.startswith("The aim of the game") for t in texts), f"Help reads {texts}")
    game.choose("Help", "About")
    texts = game.read_and_close_dialog("About \"Kavelin\"")
    check(any(t.startswith("Game: Move the tiles") for t in texts), f"About reads {texts}")

    step("Help and About are read")
    # The program ends as a player ends it, and ends clean.
    game.choose("Game", "Exit")
    try:
        status = game.process.wait(WAIT_SECONDS)
    except subprocess.TimeoutExpired:
        raise Failure("the program was still running after Game > Exit")
    check(status == 0, f"the program ended with status {status}")


def main():
    program, log_path = sys.argv[1], sys.argv[2]
    # A call that never returns still ends the run, with the place it hung in,
    # before the test's own time runs out.
    faulthandler.dump_traceback_later(240, exit=True)
    turn_accessibility_on()
    step("accessibility is on")
    with open(log_path, "wb") as log:
        game = Game(program, log)
        step("the window and its board are on the bus")
        # A game that is still running when the play fails stays on the
        # screen, for the picture that the script which started the session
        # keeps; it ends the game with the session.
        play(game)
    print("played a whole game through AT-SPI")


if __name__ == "__main__":
    try:
        main()
    except Failure as failure:
        print("FAIL:", failure, file=sys.stderr)
        sys.exit(1)
