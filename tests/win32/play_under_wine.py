"""The real Windows game under Wine, on a private X server, read from outside
by the reader program as assistive technology reads native controls, and
played with real clicks and keys. Menus are chosen by keys, and known by what
choosing them does.

Scenarios:
  first-window  the window before the first deal, laid out at the screen's DPI
  whole-game    the whole game every front end plays (tests/shared/wholegame.py):
                deal, slides, the verdict, Show, Stop, Game > New, a win
  press-release a tile slides on a press and release inside it, not on a press
                that is released elsewhere; a quick second click counts too
  keys          the focused push button pressed by keys alone: Return deals, the
                keypad's Enter asks for the verdict, whose box closes by its own
                Return, and Space starts the demonstration
  level         Options > Maximum moves > "40 - 80" and the deals that follow
  help-about    the Help and About boxes
  exit-menu, exit-close-box, exit-alt-f4
                each way out ends the program with status 0
  language      the captions and the verdict in the language of --texts
  picture       the window's pixels, before the first deal and mid-game, on the
                scheme of --scheme: yellow tiles with black outlines and black
                numbers, the free cell white, the rest in the scheme's colours,
                and captions drawn in glyphs, not in empty boxes
"""

import os
import sys
import time

import screenpicture
from gameview import box_buttons, box_has_icon, box_texts, center, scaled
from winesession import POLL_SECONDS, WAIT_SECONDS, CheckFailed, Session, arguments, check, step

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "shared"))
import gametexts  # noqa: E402  the tests' one copy of the game's English texts
import wholegame  # noqa: E402
from formreader import ORDERED, PLACES, TILES  # noqa: E402
from gametexts import Texts  # noqa: E402
from player import Player, slid_from  # noqa: E402

# The tile text boxes, 98 design units, on screens of these pixels per inch.
TILE_PIXELS = {96: 78, 120: 98, 144: 118, 192: 158}
HTCLOSE = 20
# A menu open on the screen: a window of the game's of this class.
MENU_CLASS = "#32768"


CAPTIONED = ["StaticText1", "laMoves", "laMove", "btStart"] + TILES


def check_heard(session, view, texts):
    """A screen reader hears every caption on view as the control's name, the
    free cell by the form's word for it, and each cell's place on the board
    as its description. (Wine's MSAA gives every control the role of a plain
    client area, so roles are not asked for.)"""
    heard = session.accessible_names()
    for name in CAPTIONED:
        control = view.control(name)
        check(control["id"] in heard, f"{name} has no accessible object")
        spoken, description = heard[control["id"]]
        wanted = control["text"] or (texts("empty") if name in TILES else "")
        check(spoken == wanted, f"a screen reader hears {spoken!r} for {name}, which shows "
              f"{control['text']!r}, not {wanted!r}")
        if name in TILES:
            place = texts(f"row {name[-2]}, column {name[-1]}")
            check(description == place,
                  f"a screen reader hears {name} described as {description!r}, not {place!r}")


class WinePlayer(Player):
    """The player's driver for the game under Wine: readings by the reader
    program, clicks and keys by xdotool, menus chosen by keys."""

    wait_seconds = WAIT_SECONDS
    unseen_timers = ("no other process sees a window's timers: the intervals handed to "
                     "SetTimer are checked inside the game's process (inside_under_wine.py)")

    def __init__(self, session, texts):
        super().__init__(texts)
        self.s = session

    def read(self):
        return self.s.read()

    def poll(self, what, probe, seconds):
        return self.s.wait_for(what, probe, seconds)

    def click(self, name):
        self.s.click(self.s.read().middle(name))

    def click_at(self, point):
        self.s.click(point)

    def choose(self, item):
        view = self.s.read()
        self.s.point(view.rest_point())
        self.s.keys(*self.s.form.menu_keys(item))

    def dialog(self, view):
        box = view.box()
        return box and {"title": box["title"], "texts": box_texts(box),
                        "buttons": [b["text"] for b in box_buttons(box)],
                        "box": tuple(box["rect"])}

    def menus_closed(self, view):
        return not any(w["class"] == MENU_CLASS for w in view.others)

    def read_message(self, title, close="enter"):
        """The message box that comes up, read and then closed by Return,
        Escape or a click on its OK; it must have that one button and an
        icon."""
        view = self.wait_for(f"the message box {title!r}", lambda v: v.box() is not None)
        message = self.dialog(view)
        check(message["title"] == title,
              f"the message box is called {message['title']!r}, not {title!r}")
        check(message["buttons"] == ["OK"],
              f"the box has the buttons {message['buttons']}, not OK alone")
        check(box_has_icon(view.box()), "the message box shows no icon")
        if close == "ok":
            self.s.click(next(center(b["rect"]) for b in box_buttons(view.box())))
        else:
            left, top, right, bottom = message["box"]
            self.s.point(((left + right) // 2, top + 2))
            self.s.keys({"enter": "Return", "escape": "Escape"}[close])
        self.wait_for(f"the message box {title!r} to close", lambda v: not v.boxes)
        return message

    def read_box(self, title, close="enter"):
        """The texts of the message box that comes up, once it has been
        closed."""
        return self.read_message(title, close)["texts"]

    def end(self):
        status = self.s.wait_for_end()
        check(status == 0, f"the game ended with status {status}")
        step("the game ended with status 0")


def check_on_screen(session, main):
    """The whole frame lies in the work area of its monitor: at the form's
    place where it fits there, otherwise moved in, and cut to the work area
    only when it is larger."""
    left, top, right, bottom = main["rect"]
    area = main["workarea"]
    check(area[0] <= left and area[1] <= top and right <= area[2] and bottom <= area[3],
          f"the frame {main['rect']} runs out of the work area {area}")
    x, y = (round(scaled(n, session.dpi)) for n in session.form.place)
    if x + right - left <= area[2] and y + bottom - top <= area[3]:
        check((left, top) == (x, y), f"the frame stands at {(left, top)}, not at the form's "
              f"place {(x, y)}, where it fits")
    whole = (left, top) == (area[0], area[1]) and (right, bottom) == (area[2], area[3])
    step(f"the frame {main['rect']} lies in the work area {area}")
    return not whole


def check_places(session, view):
    """Every captioned control on view at the form's place, scaled to the
    screen's DPI within a pixel, and the tiles of their size."""
    dpi, client = session.dpi, view.main["client"]
    for name in CAPTIONED:
        control = view.control(name)
        check(control and control["visible"], f"{name} is not on view")
        left, top, right, bottom = control["rect"]
        x, y, width, height = session.form.box(name)
        place = (left - client[0], top - client[1])
        check(abs(place[0] - scaled(x, dpi)) <= 1 and abs(place[1] - scaled(y, dpi)) <= 1,
              f"{name} stands at {place}, not at {scaled(x, dpi)}, {scaled(y, dpi)}")
        # The labels take their captions' size; the tiles fill their
        # shapes but for the outline, checked below.
        if not name.startswith("la") and name not in TILES:
            check(abs(right - left - scaled(width, dpi)) <= 1
                  and abs(bottom - top - scaled(height, dpi)) <= 1,
                  f"{name} is {right - left} x {bottom - top}")
    tile = TILE_PIXELS.get(dpi, round(scaled(100, dpi)) - 2)
    for name in TILES:
        left, top, right, bottom = view.control(name)["rect"]
        check((right - left, bottom - top) == (tile, tile),
              f"{name} is {right - left} x {bottom - top} pixels, not {tile} x {tile}")


def first_window(player):
    s, T = player.s, player.T
    view = s.start_game()
    main = view.main
    check(main["title"] == T("Kavelin!"), f"the window is called {main['title']!r}")
    check(not main["maximizebox"], "the window has a maximise box")
    check(main["minimizebox"] and main["sysmenu"], "the window lacks its minimise or close box")
    heading = view.text("StaticText1")
    check(heading == T("Kavelin!"), f"the heading reads {heading!r}")
    check(view.board() == ORDERED, f"before the first deal the board reads {view.board()}")
    check(view.button() == T(gametexts.START), f"the button reads {view.button()!r}")
    check(view.labels() == (T("Maximum moves:"), T("Actual move:")),
          f"the labels read {view.labels()}")
    step("the captions are those of the form")

    dpi = s.dpi
    uncut = check_on_screen(s, main)
    client = main["client"]
    size = (client[2] - client[0], client[3] - client[1])
    wanted = tuple(scaled(n, dpi) for n in s.form.client)
    check(not uncut or all(abs(a - b) <= 1 for a, b in zip(size, wanted)),
          f"the client area is {size}, not {wanted} at {dpi} pixels per inch")
    check_places(s, view)
    step(f"the window is laid out for {dpi} pixels per inch")
    check_heard(s, view, T)
    step("a screen reader hears the captions")
    s.ask_to_close()
    player.end()


def whole_game(player):
    player.s.start_game()
    wholegame.whole_game(player, lambda view: check_places(player.s, view), step)
    player.s.ask_to_close()
    player.end()


def press_release(player):
    s = player.s
    s.start_game()
    steps, dealt = player.deal()
    view = s.read()
    beside, far = view.middle("stGrid43"), view.middle("stGrid11")
    # Pressed on a tile that could slide, released on another: no click.
    s.xdotool("mousemove", *beside, "mousedown", "1", "mousemove", *far, "mouseup", "1")
    player.hold("a press released elsewhere moved a tile",
                lambda v: v.board() == dealt and player.count(v) == 0)
    step("a press released outside the tile does nothing")
    # Pressed, taken out of the tile and back, released inside: a click.
    s.xdotool("mousemove", *beside, "mousedown", "1", "mousemove", *far, "mousemove", *beside,
              "mouseup", "1")
    view = s.wait_for("a slide", lambda v: player.count(v) == 1 and v)
    check(slid_from(dealt, view.board()) == (4, 3), f"after the click: {view.board()}")
    step("a press released back inside the tile slides it")
    # A press released elsewhere, then at once a click on the same tile, now
    # beside the free cell: Windows reports that second press as a double
    # click, and it is a click all the same.
    back = view.middle("stGrid44")
    s.xdotool("mousemove", *back, "mousedown", "1", "mousemove", *far, "mouseup", "1",
              "mousemove", *back, "click", "1")
    view = s.wait_for("the slide back", lambda v: player.count(v) == 2 and v)
    check(view.board() == dealt, f"after the quick second click the board reads {view.board()}")
    step("a quick second click on a tile is a click")
    s.ask_to_close()
    player.end()


def keys(player):
    s, T = player.s, player.T
    view = s.start_game()
    check(view.button() == T(gametexts.START), f"the button reads {view.button()!r}")
    s.point(view.rest_point())
    s.keys("Return")
    s.wait_for("Return on the focused Start to deal", player.just_dealt)
    step("Return on the focused button deals")
    s.keys("KP_Enter")
    player.read_box(T("Kavelin"))
    s.wait_for("the button to read Show", player.button_reads(gametexts.SHOW))
    step("the keypad's Enter on the focused button asks for the verdict")
    s.keys("space")
    s.wait_for("Space on the focused Show to start the demonstration",
               player.button_reads(gametexts.STOP))
    step("Space on the focused button starts the demonstration")
    s.ask_to_close()
    player.end()


def level(player):
    s, T = player.s, player.T
    s.start_game()
    steps, dealt = player.deal()
    player.choose("mOptionsLevel3")
    # Help, chosen after the level, is shown only once the level is chosen.
    player.choose("mHelpHelp")
    player.read_box(T("\"Kavelin\" Help"))
    view = s.read()
    check(view.board() == dealt and player.maximum(view) == steps,
          f"choosing a level changed the game: {view.board()}, {view.labels()}")
    step("choosing 40 - 80 leaves the game in play as it is")
    for _ in range(2):
        player.click_tile(4, 3)
        s.wait_for("a slide", lambda v: player.count(v) == 1)
        steps, dealt = player.deal(level=3, by_menu=True)
        step(f"Game > New dealt {steps} steps")
    s.ask_to_close()
    player.end()


def help_about(player):
    s, T = player.s, player.T
    s.start_game()
    player.deal()
    before = s.read()
    player.choose("mHelpHelp")
    texts = player.read_box(T("\"Kavelin\" Help"))
    check(texts == [T(gametexts.HELP_TEXT)], f"Help reads {texts}")
    step("Help shows the help text")
    player.choose("mHelpAbout")
    texts = player.read_box(T("About \"Kavelin\""), close="escape")
    check(texts == [T.about()], f"About reads {texts}, not {T.about()!r}")
    step("About shows its three lines, and Escape closes it")
    after = s.read()
    check((after.board(), after.labels(), after.button())
          == (before.board(), before.labels(), before.button()),
          f"Help and About changed the game: {after.board()}, {after.labels()}")
    s.ask_to_close()
    player.end()


def close_box(view, session):
    """The middle of the main window's close box, found by asking the window
    what lies at each place of its title bar's right end."""
    left, top, right, _ = view.main["rect"]
    inside = [(x, y) for y in range(top, view.main["client"][1], 2)
              for x in range(right - 1, max(left, right - 120), -2)
              if session.hit(x, y)["hit"] == HTCLOSE]
    check(inside, "no close box on the title bar")
    return (sum(x for x, _ in inside) // len(inside), sum(y for _, y in inside) // len(inside))


def exit_menu(player):
    """Game > Exit during a demonstration."""
    s = player.s
    s.start_game()
    player.deal()
    player.press_button()
    player.read_box(player.T("Kavelin"))
    # At the slowest pace a busy machine still reads the first step twice
    # alike before the next one comes.
    player.choose("mOptionsInterval5")
    player.press_button()
    stop = player.button_reads(gametexts.STOP)
    s.wait_for("a demonstration", lambda v: stop(v) and player.count(v) == 1)
    player.choose("mGameExit")
    player.end()


def exit_close_box(player):
    """The close box with a game half played."""
    s = player.s
    view = s.start_game()
    player.deal()
    player.click_tile(4, 3)
    s.wait_for("a slide", lambda v: player.count(v) == 1)
    s.click(close_box(view, s))
    player.end()


def exit_alt_f4(player):
    s = player.s
    view = s.start_game()
    s.point(view.rest_point())
    s.keys("alt+F4")
    player.end()


def language(player):
    s, T = player.s, player.T
    looked_for = [gametexts.START, gametexts.DONE, "Maximum moves:", "Actual move:",
                  gametexts.LOST]
    check(all(T(text) != T.source(text) for text in looked_for),
          "the Linguist file leaves texts of this test in English: it would prove nothing")
    view = s.start_game()
    check(view.main["title"] == T("Kavelin!") and view.text("StaticText1") == T("Kavelin!"),
          f"the title reads {view.main['title']!r}, the heading {view.text('StaticText1')!r}")
    check(view.button() == T(gametexts.START), f"the button reads {view.button()!r}")
    check(view.labels() == (T("Maximum moves:"), T("Actual move:")),
          f"the labels read {view.labels()}")
    steps, dealt = player.deal()
    player.click_tile(3, 4)
    view = s.wait_for("a slide", lambda v: v.board() != dealt and v)
    check(view.text("laMove") == T.number("Actual move: %1", 1),
          f"after a slide the label reads {view.text('laMove')!r}")
    check_heard(s, view, T)
    player.press_button()
    verdict = T(gametexts.WON if view.board() == ORDERED else gametexts.LOST)
    texts = player.read_box(T("Kavelin"))
    check(texts == [verdict], f"the verdict reads {texts}, not {verdict!r}")
    s.wait_for("the button to read Show", player.button_reads(gametexts.SHOW))
    step("the captions, the count and the verdict are translated")
    player.choose("mGameExit")
    player.end()


YELLOW, WHITE, BLACK = (255, 255, 0), (255, 255, 255), (0, 0, 0)
CAPTIONS_ON_FACE = ["StaticText1", "laMoves", "laMove"]


def edge(units, dpi):
    """A design edge on the screen, rounded as the window rounds it."""
    return int(units * dpi / 120 + 0.5)


def distance(a, b):
    return max(abs(x - y) for x, y in zip(a, b))


def picture_faults(picture, view):
    """What is wrong with the window's picture: each tile a yellow face with a
    black outline and black ink, the free cell white and bare, the window's
    face and its captions in the scheme's colours, drawn in glyphs of more
    than one shape."""
    faults = []
    dpi, colours = view.document["dpi"], view.document["colours"]
    face, ink = tuple(colours["face"]), tuple(colours["windowtext"])
    left, top = view.main["client"][:2]
    for (row, col), text in zip(PLACES, view.board()):
        x, y, width, height = view.form.box(f"shGrid{row}{col}")
        box = (left + edge(x, dpi), top + edge(y, dpi), left + edge(x + width, dpi),
               top + edge(y + height, dpi))
        middle = ((box[0] + box[2]) // 2, (box[1] + box[3]) // 2)
        outline = [(box[0], middle[1]), (box[2] - 1, middle[1]), (middle[0], box[1]),
                   (middle[0], box[3] - 1)]
        if any(picture.pixel(*at) != BLACK for at in outline):
            faults.append(f"row {row}, column {col}: the outline is "
                          f"{[picture.pixel(*at) for at in outline]}")
        inside = picture.region(box[0] + 1, box[1] + 1, box[2] - 1, box[3] - 1)
        fill = WHITE if text == "" else YELLOW
        if picture.pixel(box[0] + 2, box[1] + 2) != fill:
            faults.append(f"row {row}, column {col}: the face is "
                          f"{picture.pixel(box[0] + 2, box[1] + 2)}, not {fill}")
        if text == "":
            if any(p != WHITE for p in inside):
                faults.append(f"the free cell at row {row}, column {col} is not bare white")
            continue
        # Black on yellow, smoothed: every pixel lies between the two.
        dark = sum(1 for p in inside if max(p) < 80)
        off = [p for p in inside if p[2] > 64 or abs(p[0] - p[1]) > 64]
        if dark < len(inside) // 100 or off:
            faults.append(f"row {row}, column {col}: {dark} black pixels of {len(inside)}, "
                          f"{len(off)} neither yellow nor black, such as {off[:3]}")
    x, y = left + edge(5, dpi), top + edge(300, dpi)
    if picture.pixel(x, y) != face:
        faults.append(f"the window's face is {picture.pixel(x, y)}, the scheme's {face}")
    for name in CAPTIONS_ON_FACE:
        box = view.control(name)["rect"]
        pixels = picture.region(*box)
        nearest = min(pixels, key=lambda p: distance(p, ink))
        if distance(nearest, ink) > 60:
            faults.append(f"{name} is drawn in {nearest} at the darkest, not in {ink}")
        inked = picture.columns(*box, lambda p: distance(p, face) > 100)
        shapes = {n for n in inked if n}
        if len(shapes) < 6:
            faults.append(f"{name}'s glyphs are all alike, as empty boxes are: columns of "
                          f"{sorted(shapes)} inked pixels")
    return faults


def await_picture(s, name):
    """Takes the screen until the window's picture is right, as a window is
    painted a moment after its texts change."""
    end = time.monotonic() + WAIT_SECONDS
    while True:
        view = s.read()
        faults = picture_faults(screenpicture.take(s, name), view)
        if not faults:
            return view
        if time.monotonic() > end:
            raise CheckFailed(f"the picture {name}.png:\n  " + "\n  ".join(faults))
        time.sleep(POLL_SECONDS)


def picture(player):
    s = player.s
    name = f"picture-{s.dpi}-{s.scheme}" + ("-" + player.T.language if player.T.language else "")
    s.start_game()
    await_picture(s, name + "-first")
    step(f"the first window's pixels are right on the {s.scheme} scheme")
    player.deal()
    player.click_tile(4, 3)
    s.wait_for("a slide", lambda v: player.count(v) == 1)
    await_picture(s, name)
    step(f"mid-game the pixels are right: {name}.png")
    s.ask_to_close()
    player.end()


SCENARIOS = {
    "first-window": first_window,
    "whole-game": whole_game,
    "press-release": press_release,
    "keys": keys,
    "level": level,
    "help-about": help_about,
    "exit-menu": exit_menu,
    "exit-close-box": exit_close_box,
    "exit-alt-f4": exit_alt_f4,
    "language": language,
    "picture": picture,
}


def main():
    args = arguments(__doc__, lambda p: p.add_argument("scenario", choices=sorted(SCENARIOS)))
    name = f"{args.scenario}-{args.dpi}"
    if args.screen != "1280x1024":
        name += "-" + args.screen
    if args.texts:
        name += "-" + os.path.splitext(os.path.basename(args.texts))[0]
    if args.scheme != "light":
        name += "-" + args.scheme
    with Session(args, name) as session:
        SCENARIOS[args.scenario](WinePlayer(session, Texts(args.texts)))
    print(f"{args.scenario} at {args.dpi} pixels per inch: passed")


if __name__ == "__main__":
    main()
