"""A player of the game, written once for every front end: what it reads on
the window (the board, the button's caption, the labels, the dialog that is
up) and what it does there (deals, slides, asks for the verdict, watches).

A front end's driver subclasses Player and gives it the few things only it
knows how to do:
  read()                       one reading: a Reading of the controls
  poll(what, probe, seconds)   the first truthy probe(reading), polled; a
                               failure with what, once seconds are gone
  click(name), click_at(point) a real click on a control, or on a place
  choose(item)                 a menu item chosen as a player chooses it
  read_message(title, close)   the dialog that comes up, read and closed
                               ("enter", "escape" or "ok"): a message
  dialog(reading)              the message on view in a reading, or None
  settle()                     returns once what was sent has been handled,
                               where the front end can tell
and, where it can see them: timers(reading), the intervals of the timers
that run, and menus_closed(reading); None where it cannot. A message is a
dict of at least "title", "texts" (its message, one string a block of text),
"buttons" (their captions) and "box" (left, top, right, bottom on the
screen)."""

import time

import gametexts
from checks import check
from formreader import ORDERED, PLACES, TILES

LEVEL_STEPS = {1: (10, 20), 2: (20, 40), 3: (40, 80)}
# Over this long nothing may change once the game has been told to stay
# still: two steps at the slowest pace the whole game sets.
STILL_SECONDS = 3
POLL_SECONDS = 0.05


def board_is_whole(board):
    """Whether the texts are those of a board: each tile once and one free
    cell."""
    return sorted(board) == sorted(ORDERED)


def slid_from(before, after):
    """The cell, as (row, col), a tile slid from, when after is before with
    one tile slid into the free cell beside it; None otherwise."""
    if not (board_is_whole(before) and board_is_whole(after)):
        return None
    free_before, free_after = before.index(""), after.index("")
    (r1, c1), (r2, c2) = PLACES[free_before], PLACES[free_after]
    changed = [i for i in range(16) if before[i] != after[i]]
    if sorted(changed) != sorted({free_before, free_after}) or abs(r1 - r2) + abs(c1 - c2) != 1:
        return None
    return PLACES[free_after] if after[free_before] == before[free_after] else None


def far_cell(board):
    """A cell that shares no side with the free cell and is not it."""
    row, col = PLACES[board.index("")]
    return next((r, c) for r, c in PLACES if abs(r - row) + abs(c - col) > 1)


def inside(box, point):
    left, top, right, bottom = box
    return left <= point[0] <= right and top <= point[1] <= bottom


class Reading:
    """One reading of the window; a front end's gives control(name), a dict
    with the control's "text", and middle(name), its middle on the screen."""

    def text(self, name):
        control = self.control(name)
        return None if control is None else control["text"]

    def board(self):
        return [self.text(tile) for tile in TILES]

    def button(self):
        return self.text("btStart")

    def labels(self):
        return self.text("laMoves"), self.text("laMove")

    def state(self):
        return self.board(), self.labels(), self.button()


class Player:
    # Menu titles a click can aim at, where the front end shows them as
    # controls with a place.
    menu_titles = ()
    wait_seconds = 30
    # Why timers(reading) is None, where it is.
    unseen_timers = None

    def __init__(self, texts):
        self.T = texts

    def timers(self, reading):
        return None

    def menus_closed(self, reading):
        return None

    def settle(self):
        pass

    # Waiting.

    def wait_for(self, what, condition, seconds=None):
        """The first reading for which condition(reading) is true; its value,
        when it is not just True."""
        def probe(view):
            value = condition(view)
            return (view if value is True else value) if value else None
        return self.poll(what, probe, seconds or self.wait_seconds)

    def hold(self, what, still):
        """Watches, once what was sent has been handled, that still(reading)
        stays true for a while: nothing that must not happen does. Returns
        the last reading."""
        self.settle()
        end = time.monotonic() + STILL_SECONDS
        while True:
            view = self.read()
            check(still(view), f"{what}: {view.board()}, {view.labels()}, {view.button()!r}")
            if time.monotonic() >= end:
                return view
            time.sleep(POLL_SECONDS)

    # What the window shows.

    def count(self, view):
        return self.T.move_count(view.text("laMove"))

    def maximum(self, view):
        return self.T.maximum_moves(view.text("laMoves"))

    def button_reads(self, caption):
        return lambda view: view.button() == self.T(caption)

    def just_dealt(self, view):
        return (view.button() == self.T(gametexts.DONE) and self.count(view) == 0
                and self.maximum(view) is not None and self.dialog(view) is None)

    # What the player does.

    def press_button(self):
        self.click("btStart")

    def click_tile(self, row, col):
        self.click(f"stGrid{row}{col}")

    def deal(self, level=1, by_menu=False):
        """Deals by Start or Game > New; returns the number of steps and the
        dealt board. The deal is seen by the game leaving a state that is not
        a fresh deal's: a caller deals again only after a move."""
        check(not self.just_dealt(self.read()), "a deal cannot be told from the one before")
        if by_menu:
            self.choose("mGameNew")
        else:
            self.press_button()
        view = self.wait_for("a deal", self.just_dealt)
        steps = self.maximum(view)
        first, last = LEVEL_STEPS[level]
        check(first <= steps <= last and steps % 2 == 0, f"a level {level} deal of {steps} steps")
        board = view.board()
        check(board_is_whole(board) and board[15] == "", f"the dealt board reads {board}")
        return steps, board

    def verdict(self, won, close="ok"):
        message = self.read_message(self.T("Kavelin"), close)
        wanted = self.T(gametexts.WON if won else gametexts.LOST)
        check(message["texts"] == [wanted],
              f"the verdict reads {message['texts']}, not {wanted!r}")
        return message
