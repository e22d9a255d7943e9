"""A monkey on the real Windows game under Wine: a few hundred random clicks
and keys on and around its window, and now and then a menu item chosen by
keys. A message box that comes up is closed at once. The game must never die,
must show a whole board in one of its four states after every action, and
must end with status 0 when it is closed at the end.

The run is seeded; the seed is printed, and KAVELIN_MONKEY_SEED replays a run.
Its title bar, menu bar and frame are left alone: they would minimise, move or
end the game, and Exit is not in the monkey's menu either."""

import os
import random
import sys

from gameview import MAIN_CLASS
from winesession import Session, arguments, check, step

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "shared"))
import gametexts  # noqa: E402  the tests' one copy of the game's English texts
from formreader import TILES  # noqa: E402
from gametexts import Texts  # noqa: E402
from player import board_is_whole  # noqa: E402

ACTIONS = 300
BURST = 4
MARGIN = 60
HTCLIENT = 1
KEYS = ["Return", "Escape", "space", "Tab", "shift+Tab", "Up", "Down", "Left", "Right", "Home",
        "End", "Delete", "BackSpace", "F1", "F2", "1", "5", "a", "n", "x"]
MENU_ITEMS = ["mGameNew", "mOptionsLevel1", "mOptionsLevel2", "mOptionsLevel3",
              "mOptionsInterval1", "mOptionsInterval2", "mOptionsInterval3",
              "mOptionsInterval4", "mOptionsInterval5", "mHelpHelp", "mHelpAbout"]
BOX_TITLES = ["Kavelin", "\"Kavelin\" Help", "About \"Kavelin\""]


class Monkey:
    def __init__(self, session, texts, seed):
        self.s = session
        self.T = texts
        self.random = random.Random(seed)
        self.captions = {texts(c) for c in (gametexts.START, gametexts.DONE, gametexts.SHOW,
                                            gametexts.STOP)}
        self.titles = {texts(t) for t in BOX_TITLES}
        self.done = []
        self.boxes = 0

    def somewhere(self, view):
        """A place on or around the main window that is not its title bar,
        menu bar or frame: off the window, on one of its controls, or in its
        client area between them."""
        left, top, right, bottom = view.main["rect"]
        while True:
            x = self.random.randint(left - MARGIN, right + MARGIN)
            y = self.random.randint(top - MARGIN, bottom + MARGIN)
            hit = self.s.hit(x, y)
            if hit["class"] != MAIN_CLASS or hit["window"] != hit["root"] \
                    or hit["hit"] == HTCLIENT:
                return x, y

    def act(self, view, first):
        """One action; a menu item only as the first of a burst, when no box
        is up to take its keys."""
        kinds = ["tile", "button", "anywhere", "key"] + (["menu"] if first else [])
        kind = self.random.choices(kinds, [45, 10, 25, 15, 5][:len(kinds)])[0]
        if kind == "tile":
            tile = self.random.choice(TILES)
            self.s.click(view.middle(tile))
            return f"click on {tile}"
        if kind == "button":
            self.s.click(view.middle("btStart"))
            return "click on the button"
        if kind == "anywhere":
            place = self.somewhere(view)
            self.s.click(place)
            return f"click at {place}"
        if kind == "key":
            key = self.random.choice(KEYS)
            self.s.keys(key)
            return f"key {key}"
        item = self.random.choice(MENU_ITEMS)
        self.s.point(view.rest_point())
        self.s.keys(*self.s.form.menu_keys(item))
        return f"menu item {item}"

    def settled(self, what):
        """The game once a reading holds still, its message boxes closed."""
        while True:
            view = self.s.wait_for(f"the game after {what}", lambda v: v.main and v)
            box = view.box()
            if not box:
                return view
            check(box["title"] in self.titles, f"after {what}, a box called {box['title']!r}")
            left, top, right, _ = box["rect"]
            self.s.point(((left + right) // 2, top + 2))
            self.s.keys("Return")
            self.s.wait_for(f"the box {box['title']!r} to close", lambda v: not v.boxes)
            self.boxes += 1

    def run(self):
        view = self.s.start_game()
        number = 0
        while number < ACTIONS:
            # A burst of actions, as fast as xdotool sends them, then a look.
            for place in range(min(self.random.randint(1, BURST), ACTIONS - number)):
                what = self.act(view, place == 0)
                self.done.append(what)
                number += 1
                if number % 50 == 0:
                    step(f"{number} actions, the last {what}; the button read {view.button()!r}")
            view = self.settled(what)
            check(board_is_whole(view.board()), f"after {what} the board reads {view.board()}")
            check(view.button() in self.captions, f"after {what} the button reads "
                                                  f"{view.button()!r}")
        self.s.ask_to_close()
        status = self.s.wait_for_end()
        check(status == 0, f"the game ended with status {status}")


def main():
    args = arguments(__doc__)
    seed = int(os.environ.get("KAVELIN_MONKEY_SEED") or random.SystemRandom().randrange(1 << 32))
    print(f"the monkey's seed: {seed} (KAVELIN_MONKEY_SEED={seed} replays this run)", flush=True)
    with Session(args, "monkey") as session:
        monkey = Monkey(session, Texts(args.texts), seed)
        try:
            monkey.run()
        except BaseException:
            print("the last actions:", "; ".join(monkey.done[-10:]), flush=True)
            raise
    print(f"{ACTIONS} actions, {monkey.boxes} message boxes closed, and the game ended with "
          "status 0")


if __name__ == "__main__":
    main()
