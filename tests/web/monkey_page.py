"""A seeded storm of clicks, taps and keys on the game's page: tiles, the
button, every menu item but Exit, the dialog's OK, and places between
controls, at random, with the demonstration running at its fastest pace now
and then. It ends with no console error, nothing uncaught (a WebAssembly trap
is an uncaught RuntimeError) and a board that is still whole.

The seed is printed; KAVELIN_MONKEY_SEED=<seed> replays a run, and
KAVELIN_MONKEY_ACTIONS sets how many actions it takes."""

import os
import random
import time

import pagesession
from checks import check
from formlayout import ORDERED, TILES
from gamepage import GamePage
from pagesession import Browser, Site, step

ACTIONS = 250


def storm(page, rng, actions):
    b, form = page.b, page.form
    b.cdp("Emulation.setTouchEmulationEnabled", enabled=True, maxTouchPoints=1)
    page.open()
    items = [i for i in form.captions if i != "mGameExit" and not form.menus.get(i)]
    window = b.js("return [innerWidth, innerHeight]")
    done = {}
    for number in range(actions):
        view = page.read()
        kind = rng.choice(["click tile", "click tile", "tap tile", "tap tile", "button",
                           "menu item", "key", "anywhere", "tap anywhere"])
        if view.message is not None and rng.random() < 0.6:
            kind = rng.choice(["ok", "key", "click tile", "anywhere"])
        if kind in ("click tile", "tap tile"):
            name = rng.choice(TILES)
            (b.click_at if kind == "click tile" else b.tap_at)(*view.middle(name))
        elif kind == "button":
            b.click_at(*view.middle("btStart"))
        elif kind == "menu item" and view.message is None:
            page.choose(rng.choice(items))
        elif kind == "ok":
            page.click_in_dialog()
        elif kind == "key":
            b.key(*rng.choice([("Escape", "Escape", 27), ("Enter", "Enter", 13),
                               ("Tab", "Tab", 9)]))
        elif kind in ("anywhere", "tap anywhere"):
            point = rng.uniform(0, window[0] - 1), rng.uniform(0, window[1] - 1)
            (b.click_at if kind == "anywhere" else b.tap_at)(*point)
        done[kind] = done.get(kind, 0) + 1
        if number % 25 == 0:
            b.settle()
            errors = b.page_errors()
            check(not errors, f"after {number} actions the page threw {errors}")
            board = page.read().board()
            check(sorted(board) == sorted(ORDERED), f"after {number} actions the board is "
                  f"{board}")
    b.settle()
    # Whatever state the storm left, the game still answers: close what is
    # open and deal.
    if page.read().message is not None:
        page.click_in_dialog()
        page.wait_for("the dialog to close", lambda v: v.message is None)
    if not page.menus_closed(page.read()):
        b.key("Escape", "Escape", 27)
        b.key("Escape", "Escape", 27)
        page.wait_for("the menus to close", page.menus_closed)
    if page.just_dealt(page.read()):
        page.click_tile(4, 3)
        page.wait_for("a slide", lambda v: page.count(v) == 1)
    page.deal(level=_level(page), by_menu=True)
    errors = b.page_errors()
    check(not errors, f"the page threw {errors}")
    console = b.console_errors()
    check(not console, f"the console holds errors: {console}")
    step(f"{actions} actions ({done}) left no error and a game that still deals")


def _level(page):
    view = page.read()
    return next(n for n in (1, 2, 3) if view.control(f"mOptionsLevel{n}")["checked"])


def main():
    args = pagesession.arguments(__doc__)
    pagesession.run.keep = args.keep
    seed = int(os.environ.get("KAVELIN_MONKEY_SEED") or time.time_ns() % 2**32)
    actions = int(os.environ.get("KAVELIN_MONKEY_ACTIONS") or ACTIONS)
    print(f"seed {seed} (replay with KAVELIN_MONKEY_SEED={seed})", flush=True)
    site = Site(args.site, no_store=True)
    pagesession.run(f"monkey-{seed}", lambda browser: storm(
        GamePage(browser, site, args.form), random.Random(seed), actions), Browser, site)


if __name__ == "__main__":
    main()
