"""A whole game of the real program played through AT-SPI alone, as a screen
reader plays it: the board and the labels are read from accessible names, the
button and the tiles are pressed by their accessible actions, and the moves
are followed by the name-changed events that the game sends. Help and About
are read from their dialogs too, and Game > Exit must end the program with
status 0.

Given a Linguist file, the game is played in that file's language: every text
looked for is its translation there (the environment must ask the game for
that language).

Runs inside a D-Bus session of its own, on the X server in DISPLAY. It turns
accessibility on the way a desktop does, by setting the accessibility bus's
org.a11y.Status IsEnabled, then starts the game.
Usage: play_by_atspi.py PATH-TO-KAVELIN LOG-FILE [LINGUIST-FILE]
"""

import faulthandler
import os
import re
import subprocess
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, Gio, GLib  # noqa: E402
import pyatspi  # noqa: E402
from playing import step  # noqa: E402

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..",
                                "shared"))
import gametexts  # noqa: E402  the tests' one copy of the game's English texts
from checks import CheckFailed, check  # noqa: E402

PLACES = [(row, col) for row in range(1, 5) for col in range(1, 5)]
# Bounds on the waits, so that a failing run ends; nothing is timed.
WAIT_SECONDS = 30
DEMONSTRATION_SECONDS = 120


class Texts(gametexts.Texts):
    """The game's texts as the player reads them, by the tests' one rule, and
    what a screen reader is told of a cell."""

    def cell(self):
        """A regular expression for a cell's description, with its row and its
        column as the groups row and col, in whichever order they come."""
        sample = re.escape(self("row 1, column 2"))
        return sample.replace("1", r"(?P<row>\d)", 1).replace("2", r"(?P<col>\d)", 1)


T = Texts()


def free():
    """What a screen reader hears for the free cell."""
    return T("empty")


def ordered():
    return [str(n) for n in range(1, 16)] + [free()]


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
            raise CheckFailed("gave up waiting for " + what)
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
        self.app, self.window = wait_for(f"the window {T('Kavelin!')!r} on the bus",
                                         self.find_window)
        # Every read goes to the program itself, not to a copy the client
        # kept from before the change.
        self.app.set_cache_mask(Atspi.Cache.NONE)
        board = wait_for(f"the group {T('Board')!r}",
                         lambda: find(self.window, pyatspi.ROLE_PANEL, T("Board")))
        self.tiles = {}
        for tile in board:
            place = re.fullmatch(T.cell(), tile.description)
            check(place, f"a member of the board has the description {tile.description!r}")
            self.tiles[(int(place.group("row")), int(place.group("col")))] = tile
        check(sorted(self.tiles) == PLACES, f"the board holds {sorted(self.tiles)}")
        self.button = find(self.window, pyatspi.ROLE_PUSH_BUTTON)
        check(self.button is not None, "no push button")
        # The count is a notification in the labels' status bar.
        labels = [node for node in descendants(self.window)
                  if node.getRole() in (pyatspi.ROLE_LABEL, pyatspi.ROLE_NOTIFICATION)]
        self.labels = [node for node in labels if node not in self.tiles.values()]
        # What the name-changed events of the tiles, the button and the
        # labels said, in order. Qt's events carry no name, so each is read
        # as it comes in.
        self.names = []
        self.captions = []
        self.label_names = []
        pyatspi.Registry.registerEventListener(self.on_name,
                                               "object:property-change:accessible-name")
        # The names the count notification showed with, each time it showed
        # anew: a screen reader speaks them wherever the focus is.
        self.shown = []
        pyatspi.Registry.registerEventListener(self.on_showing, "object:state-changed:showing")

    def find_window(self):
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            if app is None or app.get_process_id() != self.process.pid:
                continue
            for window in app:
                if window is not None and window.name == T("Kavelin!"):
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

    def on_showing(self, event):
        if event.detail1 and event.source.getRole() == pyatspi.ROLE_NOTIFICATION:
            self.shown.append(event.source.name)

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
        # Its one button, in whatever language Qt's own translation gives it.
        buttons = [node for node in descendants(box) if node.getRole() == pyatspi.ROLE_PUSH_BUTTON]
        check(len(buttons) == 1, f"the dialog {title!r} has the buttons "
                                 f"{[b.name for b in buttons]}, not one")
        ok = buttons[0]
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
    return sorted(names) == sorted(ordered())


def slide_between(before, after):
    """The cell a tile slid from, if after is before with one tile slid into
    the free cell next to it; None otherwise."""
    changed = [i for i in range(16) if before[i] != after[i]]
    if len(changed) != 2:
        return None
    free_before = before.index(free())
    free_after = after.index(free())
    (r1, c1), (r2, c2) = PLACES[free_before], PLACES[free_after]
    if sorted(changed) != sorted([free_before, free_after]) or abs(r1 - r2) + abs(c1 - c2) != 1:
        return None
    return PLACES[free_after] if after[free_before] == before[free_after] else None


def play(game):
    start, done = T(*gametexts.START), T(*gametexts.DONE)
    show, stop = T(*gametexts.SHOW), T(*gametexts.STOP)
    check(game.board() == ordered(), f"before the first deal the board reads {game.board()}")
    check(game.button.name == start, f"the button reads {game.button.name!r}")
    for caption in (T("Kavelin!"), T("Maximum moves:"), T("Actual move:")):
        check(game.label_like(re.escape(caption)), f"no label reads {caption!r}")

    step("the board before the first deal is read")
    press(game.button)
    wait_for(f"the button to read {done}", lambda: game.button.name == done)
    maximum = wait_for("Maximum moves: n",
                       lambda: game.label_like(T.pattern("Maximum moves: %1")))
    check(int(maximum.group(1)) > 0, f"the label reads {maximum.group(0)!r}")
    wait_for("the label's name-changed event",
             lambda: maximum.group(0) in game.label_names)
    dealt = game.board()
    check(is_board(dealt), f"the dealt board reads {dealt}")
    check(dealt[15] == free(), f"the deal has the free cell elsewhere: {dealt}")

    step("the deal is read")
    # A slide: the tile left of the free cell, followed by its events.
    game.names.clear()
    press(game.tiles[(4, 3)])
    moved = dealt[14]
    wait_for("the name changes of a slide",
             lambda: {((4, 3), free()), ((4, 4), moved)} <= set(game.names))
    played = game.board()
    check(slide_between(dealt, played) == (4, 3), f"after the slide the board reads {played}")
    one = T("Actual move: %1").replace("%1", "1")
    wait_for(f"{one} in an event", lambda: one in game.label_names)
    wait_for(f"{one} to show anew", lambda: one in game.shown)
    check(game.label_like(re.escape(one)), f"no label reads {one}")

    # A tile away from the free cell does not move, and says nothing.
    game.names.clear()
    press(game.tiles[(1, 1)])
    check(game.board() == played, f"a far tile moved: {game.board()}")
    check(game.label_like(re.escape(one)), "the move counter changed")
    pump()
    check(game.names == [], f"a far tile's press sent {game.names}")
    check(game.shown == [one], f"the count showed {game.shown}")

    step("a slide and a press that slides nothing are followed")
    press(game.button)
    verdict = T(gametexts.WON if played == ordered() else gametexts.LOST)
    texts = game.read_and_close_dialog(T(gametexts.VERDICT_TITLE))
    check(verdict in texts, f"the verdict reads {texts}, not {verdict!r}")
    wait_for(f"the button to read {show}", lambda: game.button.name == show)

    # The demonstration: the board on view, rebuilt from the events alone,
    # goes from the played board back to the dealt one and then one slide at
    # a time to the ordered layout.
    step("the verdict is read and closed")
    game.names.clear()
    game.captions.clear()
    press(game.button)
    wait_for("the demonstration to end", lambda: game.captions[-1:] == [show],
             DEMONSTRATION_SECONDS)
    check(game.captions == [stop, show],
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
    check(boards[-1] == ordered(), f"the demonstration ended on {boards[-1]}")
    check(game.board() == ordered(), f"after the demonstration the board reads {game.board()}")
    check(boards[1] == dealt, f"the demonstration started from {boards[1]}, not the deal")

    step("the demonstration is followed")
    help_menu = T("Help", "menu title")
    game.choose(help_menu, T("Help", "menu item: opens the help text"))
    texts = game.read_and_close_dialog(T(gametexts.HELP_TITLE))
    check(any(t.startswith(T(gametexts.HELP_TEXT)) for t in texts), f"Help reads {texts}")
    game.choose(help_menu, T("About"))
    texts = game.read_and_close_dialog(T(gametexts.ABOUT_TITLE))
    first = T(gametexts.ABOUT_GAME)
    check(any(t.startswith(first) for t in texts), f"About reads {texts}")

    step("Help and About are read")
    # The program ends as a player ends it, and ends clean.
    game.choose(T("Game"), T("Exit"))
    try:
        status = game.process.wait(WAIT_SECONDS)
    except subprocess.TimeoutExpired:
        raise CheckFailed("the program was still running after Game > Exit")
    check(status == 0, f"the program ended with status {status}")


def main():
    global T
    program, log_path = sys.argv[1], sys.argv[2]
    T = Texts(sys.argv[3] if len(sys.argv) > 3 else None)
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
    except CheckFailed as failure:
        print("FAIL:", failure, file=sys.stderr)
        sys.exit(1)
