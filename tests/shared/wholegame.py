"""A whole game, played the same way on every front end by its Player: a
deal, a slide, a far click, the verdict with clicks behind its dialog, Show
replayed to the ordered board, Show at a slower pace stopped part way, Game >
New during a replay, and that deal played to its win by a shortest way."""

import time

import gametexts
import solver
from checks import check
from formreader import ORDERED
from player import board_is_whole, far_cell, inside, slid_from

# Tiles and the button a click behind the verdict's dialog may aim at: the
# two beside the free cell, the far corners, and the button under it.
BEHIND = ("stGrid43", "stGrid34", "btStart", "stGrid11", "stGrid14")


def seen(player, what, value, wanted):
    """Checks what the front end lets the test see of the game; says what it
    cannot, and why."""
    if value is None:
        print(f"not seen here: {what}, as {player.unseen_timers}", flush=True)
    else:
        check(value == wanted, f"{what}: {value!r}, not {wanted!r}")


def demonstration(player, what, done, seconds):
    """Awaits the end of a demonstration, gathering the counts on the way."""
    counts = []

    def over(view):
        count = player.count(view)
        if view.button() == player.T(gametexts.STOP) and count is not None:
            counts.append(count)
        return done(view) and counts and view
    return player.wait_for(what, over, seconds), counts


def whole_game(player, laid_out, step):
    """laid_out(reading) checks the window against the form; step(text) says
    how far the game got."""
    T = player.T
    steps, dealt = player.deal()
    step(f"Start dealt {steps} steps")

    # The dealt free cell is at row 4, column 4: only the tiles above and left
    # of it can move.
    player.click_tile(4, 3)
    view = player.wait_for("a slide", lambda v: v.board() != dealt)
    played = view.board()
    check(slid_from(dealt, played) == (4, 3), f"after a click on row 4, column 3: {played}")
    check(player.count(view) == 1, f"after one slide the label reads {view.text('laMove')!r}")
    # A far click, then a slide back: the second is taken only after the
    # first, so the board and the count show whether the far one did anything.
    player.click_tile(*far_cell(played))
    player.click_tile(4, 4)
    view = player.wait_for("the second slide", lambda v: player.count(v) != 1)
    check(player.count(view) == 2, f"after a far click and a slide: {view.text('laMove')!r}")
    check(view.board() == dealt, f"the far click moved a tile: {view.board()}")
    step("a slide counts, a far click does nothing")

    # The verdict, and clicks behind it that reach nothing: only where the
    # dialog does not lie over the control, as a click on the dialog is the
    # dialog's.
    player.press_button()
    before = player.wait_for("the verdict", lambda v: player.dialog(v) is not None)
    message = player.dialog(before)
    behind = [name for name in (*BEHIND, *player.menu_titles)
              if not inside(message["box"], before.middle(name))]
    check(len(behind) >= 3, f"the dialog lies over all but {behind}")
    for name in behind:
        player.click_at(before.middle(name))
    player.hold("a click behind the dialog reached the game",
                lambda v: player.dialog(v) == message and v.board() == dealt
                and player.count(v) == 2 and player.menus_closed(v) is not False)
    player.verdict(won=dealt == ORDERED, close="enter")
    view = player.wait_for("the button to read Show", player.button_reads(gametexts.SHOW))
    check(view.board() == dealt and player.count(view) == 2,
          f"after the verdict the game reads {view.board()}, {view.labels()}")
    step("the verdict is given, clicks behind it reach nothing, Enter closes it")

    # The demonstration at "0,5 s": from the dealt board to the ordered one,
    # counting up to the number of steps.
    player.choose("mOptionsInterval1")
    player.press_button()
    view, counts = demonstration(player, "the demonstration to end",
                                 player.button_reads(gametexts.SHOW),
                                 player.wait_seconds + 2 * steps)
    check(view.board() == ORDERED, f"the demonstration ended on {view.board()}")
    check(player.count(view) == steps, f"it ended with {view.text('laMove')!r}, not {steps}")
    check(counts == sorted(counts), f"the count went back during the demonstration: {counts}")
    seen(player, "the timers after the demonstration", player.timers(view), [])
    step("Show replays the scramble to the ordered board")

    # At "1,0 s" half the steps take at least half as many seconds; at
    # "0,5 s" they would take a quarter. The bound holds on any machine,
    # however loaded: a tick never comes early.
    player.choose("mOptionsInterval2")
    started = time.monotonic()
    player.press_button()
    view = player.wait_for("the dealt board back on view",
                           lambda v: v.button() == T(gametexts.STOP) and v.board() == dealt
                           and player.count(v) == 0)
    seen(player, "the timers of Show at 1,0 s", player.timers(view), [1000])
    half = steps // 2
    player.wait_for(f"step {half}", lambda v: (player.count(v) or 0) >= half,
                    player.wait_seconds + 2 * steps)
    took = time.monotonic() - started
    check(took >= 0.75 * half, f"{half} steps took {took:.1f} s at 1,0 s a step")
    player.press_button()
    view = player.wait_for("Stop to halt the demonstration", player.button_reads(gametexts.SHOW))
    halted, count = view.board(), player.count(view)
    check(count is not None and half <= count < steps and board_is_whole(halted)
          and halted != ORDERED,
          f"halted at step {count} of {steps} on {halted}")
    seen(player, "the timers after Stop", player.timers(view), [])
    player.hold("the board moved after Stop",
                lambda v: v.board() == halted and player.count(v) == count
                and v.button() == T(gametexts.SHOW))
    step(f"Stop halted the demonstration at step {count}, after {took:.1f} s at 1,0 s a step")

    # Game > New during a demonstration: a fresh deal, and no step after it.
    # At "1,5 s" the first step stays on view long enough to be read twice
    # alike on a busy machine, and the hold still spans two steps.
    player.choose("mOptionsInterval3")
    player.press_button()
    player.wait_for("the first step of another demonstration",
                    lambda v: player.count(v) == 1 and v.button() == T(gametexts.STOP))
    new_steps, new_board = player.deal(by_menu=True)
    view = player.hold("a step was taken after Game > New",
                       lambda v: v.board() == new_board and player.count(v) == 0
                       and v.button() == T(gametexts.DONE))
    seen(player, "the timers after Game > New", player.timers(view), [])
    seen(player, "the menus closed after Game > New", player.menus_closed(view), True)
    step(f"Game > New during a demonstration dealt {new_steps} steps and stopped it")

    # That deal played to its win, by a shortest way.
    way = solver.solve(new_board)
    check(way is not None, f"no way to order {new_board}")
    for number, cell in enumerate(way, 1):
        player.click_tile(*cell)
        player.wait_for(f"slide {number}", lambda v: player.count(v) == number)
    view = player.read()
    check(view.board() == ORDERED, f"after the winning slides the board reads {view.board()}")
    laid_out(view)
    player.press_button()
    player.verdict(won=True)
    player.wait_for("the button to read Show", player.button_reads(gametexts.SHOW))
    step(f"{len(way)} slides order the board, and the verdict congratulates")
