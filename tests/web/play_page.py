"""The game's page in headless Chromium, played as a player plays it: real
clicks and taps through the DevTools protocol's Input domain, menus opened by
clicks, the page read as it shows and as a screen reader hears it.

Scenarios:
  first-page     the form before the first deal, as designed at 96 DPI, at the
                 device pixel ratio of --dpr
  whole-game     the whole game every front end plays (tests/shared/wholegame.py):
                 deal, slides, the verdict with clicks behind it, Show, Stop,
                 Game > New during a replay, a win
  options        the option items' marks, deals of the chosen length and the
                 timer's interval for each pace
  help-about     the Help and About dialogs and how they close
  exit           Game > Exit in a tab that may close and in one that may not
  language       the page in the language of --language, from its .ts file
  phone          a phone's screen, played by taps, its targets and menus
  menus          the menus by the mouse and the keyboard: switching, Escape
  landscape      a phone held sideways: the whole window in sight, a whole
                 game played by taps
  offline        a second visit with the network gone
  accessibility  roles, names, marks, the dialog and the live region
  large-text     a minimum or a default font size of --text: no box over
                 another, no text out of its box
  schemes        the dark scheme's colours and every text's contrast, light
                 and dark; forced colours show nothing hidden
  axe            axe-core's rules (--axe names axe.min.js) on the first
                 picture, a dealt game, an open menu and the dialog
  hearing        what the live region says through a whole game, a
                 demonstration and Exit, and the cells' names on the way
  dialog-guard   presses through the accessibility tree and the DOM under an
                 open dialog change nothing; a held key's repeats do not
                 close it
  no-script      scripts off, no WebAssembly, or the site opened as a file
  strict-policy  a whole game under a policy that allows only the site's files
  load-failures  the game's script or WebAssembly missing or cut short
  update         two versions served in turn: never a page of both
  first-visit    each file fetched once on a first visit
"""

import contextlib
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile

import axtree
import pagesession
import solver
import wholegame
from checks import CheckFailed, check
from formlayout import ORDERED, PLACES, SHAPES, TILES, css
from gamepage import LEVEL_STEPS, GamePage, Texts, gametexts, texts_for
from player import far_cell, slid_from
from pagesession import Browser, Site, step
from screenpixels import screenshot

PHONE = {"width": 360, "height": 740, "deviceScaleFactor": 3, "mobile": True}
LANDSCAPE_PHONE = {"width": 740, "height": 360, "deviceScaleFactor": 3, "mobile": True}
TABLET = {"width": 820, "height": 1180, "deviceScaleFactor": 2, "mobile": True}
SMALL_PHONE = {"width": 320, "height": 568, "deviceScaleFactor": 2, "mobile": True}
# The browser's font settings of a player with low vision.
TEXT_SETTINGS = {"min24": {"webkit.webprefs.minimum_font_size": 24},
                 "default32": {"webkit.webprefs.default_font_size": 32}}
LANGUAGES = {"en": "en-US,en", "de": "de-DE,de", "ja": "ja-JP,ja", "tr": "tr-TR,tr"}


# The form as designed.

def check_texts(page, view, T=None):
    """The texts of the page in the player's language, or in T's."""
    T, form = T or page.T, page.form
    check(view.title == T(form.title), f"the page is called {view.title!r}")
    check(view.text("StaticText1") == T(form.controls["StaticText1"]["text"]),
          f"the heading reads {view.text('StaticText1')!r}")
    check(view.board() == ORDERED, f"before the first deal the board reads {view.board()}")
    check(view.button() == T(gametexts.START), f"the button reads {view.button()!r}")
    check(view.labels() == (T("Maximum moves:"), T("Actual move:")),
          f"the labels read {view.labels()}")
    for menu in form.menus[form.menu_bar]:
        check(view.text(menu) == T(form.captions[menu]),
              f"the menu bar's {menu} reads {view.text(menu)!r}")


def client_corner(page, view):
    """Where the client area begins: its own element's corner, else the place
    every control agrees on."""
    central = view.control("centralwidget")
    if central:
        return central["box"][0], central["box"][1]
    lefts = sorted(view.control(n)["box"][0] - page.form.box(n)[0] for n in SHAPES)
    tops = sorted(view.control(n)["box"][1] - page.form.box(n)[1] for n in SHAPES)
    return lefts[len(lefts) // 2], tops[len(tops) // 2]


def label_width(browser, name):
    """The width of a label's text as the browser sets it."""
    return browser.js("const r = document.createRange();"
                      "r.selectNodeContents(document.getElementById(arguments[0]));"
                      "return r.getBoundingClientRect().width;", name)


def check_layout(page, view, scale=1.0):
    """Every box within one CSS pixel of the form's 96-DPI layout (times
    scale), measured from the client area's corner; labels where the form
    lets them grow, as wide as their text."""
    form = page.form
    x0, y0 = client_corner(page, view)
    off = []

    # The layout rounds to whole pixels of the 96-PPI window, which a larger
    # window scales up.
    def near(a, b):
        return abs(a - b * scale) <= max(1, scale)

    for name, control in form.controls.items():
        element = view.control(name)
        check(element and element["shown"], f"{name} is not on the page")
        left, top, width, height = element["box"]
        left, top = left - x0, top - y0
        x, y, w, h = form.box(name)
        if control["right_edge"] is not None:
            edge = css(control["right_edge"])
            text = label_width(page.b, name)
            home = min(x, edge - width / scale)
            if not (near(top, y) and near(left, home)
                    and left + width <= edge * scale + max(1, scale)
                    and abs(width - text) <= 1):
                off.append(f"{name} at {left:.1f}, {top:.1f}, {width:.1f} wide for a text of "
                           f"{text:.1f}, not at {home:.1f}, {y:.1f} left of {edge:.1f}")
        elif not (near(left, x) and near(top, y) and near(width, w) and near(height, h)):
            off.append(f"{name} at {left:.1f}, {top:.1f}, {width:.1f} x {height:.1f}, "
                       f"not {x:.1f}, {y:.1f}, {w:.1f} x {h:.1f}")
    central = view.control("centralwidget")
    if central:
        size = central["box"][2:]
        if not (near(size[0], css(form.client[0])) and near(size[1], css(form.client[1]))):
            off.append(f"the client area is {size[0]:.1f} x {size[1]:.1f}")
    bar = view.control(form.menu_bar)
    check(bar and bar["shown"], "no menu bar on the page")
    left, top, width, height = bar["box"]
    if not (near(left - x0, 0) and abs(top + height - y0) <= 1
            and near(width, css(form.client[0]))):
        off.append(f"the menu bar at {left - x0:.1f}, {top - y0:.1f}, {width:.1f} x {height:.1f}"
                   " does not lie over the client area")
    check(not off, "off the form's layout: " + "; ".join(off))
    for name in SHAPES:
        width, height = view.control(name)["box"][2:]
        check(abs(width - 80 * scale) <= 1 and abs(height - 80 * scale) <= 1,
              f"{name} is {width} x {height} CSS px, not 80")


def check_crisp(page, view):
    """Each tile's frame and fill are drawn in whole device pixels: a line
    through a tile, clear of its number, meets its fill and its outline's
    colour and nothing blended between them."""
    boxes = [view.control(name)["box"] for name in SHAPES]
    left = min(b[0] for b in boxes)
    top = min(b[1] for b in boxes)
    right = max(b[0] + b[2] for b in boxes)
    bottom = max(b[1] + b[3] for b in boxes)
    picture = screenshot(page.b, left, top, right - left, bottom - top)
    f = picture.scale
    blurred = []
    for name, (x, y, w, h) in zip(SHAPES, boxes):
        x, y = x - left, y - top
        inside_x = range(int(-(-x * f // 1)), int((x + w) * f) - 1)
        inside_y = range(int(-(-y * f // 1)), int((y + h) * f) - 1)
        down = {picture.pixel(int((x + 3) * f), py) for py in inside_y}
        across = {picture.pixel(px, int((y + h - 3) * f)) for px in inside_x}
        for line, colours in (("down", down), ("across", across)):
            if len(colours) > 2:
                blurred.append(f"{name} {line}: {sorted(colours)}")
    check(not blurred, f"blended colours at {f} device pixels per CSS pixel: {blurred}")


def first_page(page, args):
    view = page.open()
    check(abs(page.b.js("return devicePixelRatio") - args.dpr) < 1e-6,
          f"the page runs at a device pixel ratio of {page.b.js('return devicePixelRatio')}")
    check(view.lang.split("-")[0] == "en", f"<html lang> is {view.lang!r}")
    check_texts(page, view)
    step("the texts are those of the form")
    check_layout(page, view)
    step(f"every box lies within 1 CSS px of the 96-DPI form at a ratio of {args.dpr}")
    check_crisp(page, view)
    step("the tiles' frames are crisp")
    stops = page.b.js("return [...document.querySelectorAll('*')].filter(e => e.tabIndex >= 0"
                      " && e.getClientRects().length && !e.closest('[inert]'))"
                      ".map(e => e.id || e.tagName)")
    check(stops == ["btStart"], f"the page's tab stops are {stops}, not the button alone")
    step("the button is the form's only tab stop")


# A whole game, as every front end plays it.

def whole_game(page, args):
    page.open()
    wholegame.whole_game(page, lambda view: check_layout(page, view), step)


# Options.

def check_marks(page, chosen):
    """Exactly the chosen item of each group shows its mark."""
    view = page.read()
    for item in page.form.checkable:
        mark = view.control(item)["checked"]
        check(mark == (item in chosen), f"{item} is {'' if mark else 'not '}checked "
              f"with {sorted(chosen)} chosen")


def choose_option(page, chosen, item):
    page.choose(item)
    page.wait_for("the menus to close", page.menus_closed)
    chosen -= set(page.form.group(item))
    chosen.add(item)
    check_marks(page, chosen)


def options(page, args):
    form = page.form
    page.open()
    chosen = set(form.checked)
    check_marks(page, chosen)
    step(f"the marks at start: {sorted(chosen)}")

    # A click opens a menu; a click elsewhere, Escape or a click on its title
    # closes it, and none of them chooses anything.
    before = page.read().state()
    for close in ("a click elsewhere", "Escape", "its title"):
        page.choose("mOptionsLevel")
        page.wait_for("the submenu", lambda v: v.control("mOptionsLevel1")["shown"])
        if close == "a click elsewhere":
            # Beside the window, clear of the menus that cover the form's top.
            left, top, _, height = page.read().control("TfKavelin")["box"]
            page.b.click_at(max(left - 20, 2), top + height - 10)
        elif close == "Escape":
            page.b.key("Escape", key_code=27)
            page.b.key("Escape", key_code=27)
        else:
            page.click("mOptions")
        page.wait_for(f"{close} to close the menus", page.menus_closed)
        view = page.read()
        check(view.state() == before, f"closing the menu by {close} changed the game")
        check_marks(page, chosen)
    step("a click elsewhere, Escape or the menu's title closes the menus")

    # Start deals only the first game; Game > New deals the others. Choosing
    # an item twice keeps its mark: only the handler sets it.
    for item, level in (("mOptionsLevel3", 3), ("mOptionsLevel3", 3), ("mOptionsLevel2", 2)):
        choose_option(page, chosen, item)
        dealt = []
        for _ in range(2):
            steps, board = page.deal(level=level, by_menu=page.read().button()
                                     != page.T(gametexts.START))
            dealt.append(steps)
            page.click_tile(4, 3)
            page.wait_for("a slide", lambda v: page.count(v) == 1)
        step(f"after {item} the deals are of {dealt} steps, within {LEVEL_STEPS[level]}")

    # Each pace, read from the timer the demonstration sets.
    page.click("btStart")
    page.verdict(won=False)
    page.wait_for("the button to read Show", page.button_reads(gametexts.SHOW))
    for number in (3, 5, 1, 4, 2):
        item = f"mOptionsInterval{number}"
        choose_option(page, chosen, item)
        calls = len(page.read().calls)
        page.click("btStart")
        view = page.wait_for("the demonstration", page.button_reads(gametexts.STOP))
        check(view.calls[calls:] == [500 * number] and view.active == [500 * number],
              f"after {item} the timer was set to {view.calls[calls:]}, runs at {view.active}")
        page.click("btStart")
        view = page.wait_for("Stop", page.button_reads(gametexts.SHOW))
        check(view.active == [], f"the timer runs on after Stop at {view.active}")
        step(f"{item}: the demonstration's timer runs every {500 * number} ms")


# Help and About.

def help_about(page, args):
    T = page.T
    page.open()
    page.deal()
    before = page.read().state()
    for item, title, text, close in (
            ("mHelpHelp", T("\"Kavelin\" Help"), T(gametexts.HELP_TEXT), "ok"),
            ("mHelpAbout", T("About \"Kavelin\""), T.about().replace("\r\n", "\n"), "escape"),
            ("mHelpHelp", T("\"Kavelin\" Help"), T(gametexts.HELP_TEXT), "enter")):
        page.choose(item)
        message = page.read_message(title, close)
        check(message["text"] == text, f"{item} reads {message['text']!r}, not {text!r}")
        step(f"{item} shows {title!r} with its text, closed by {close}")
    check(page.read().state() == before, "Help and About changed the game")


# Exit.

def exit_game(page, args):
    # A tab with one history entry, as a link opens it: Exit closes it.
    b = page.b
    first = b.driver.current_window_handle
    target = b.cdp("Target.createTarget", url=page.site.url)["targetId"]
    b.wait_for("the new tab", lambda: target in b.driver.window_handles)
    b.driver.switch_to.window(target)
    page.await_started()
    page.deal()
    page.choose("mGameExit")
    b.wait_for("Exit to close the tab", lambda: target not in b.driver.window_handles)
    b.driver.switch_to.window(first)
    step("Exit closes a tab that has one history entry")

    # A tab the page may not close, one with a page before it: the game ends
    # in sight, in the player's language, and starts again from there.
    page.open()
    page.deal()
    page.choose("mGameExit")
    view = page.wait_for("the game to end", lambda v: not v.control("btStart")["shown"])
    ended = b.js("const e = document.getElementById('ended');"
                 "return e && e.getClientRects().length ? [e.innerText, document.activeElement"
                 ".id, document.getElementById('restart').innerText] : null")
    check(ended and page.T("Kavelin!") in ended[0] and page.T(gametexts.ENDED) in ended[0]
          and ended[2].strip() == page.T(gametexts.START), f"the ended page reads {ended}")
    check(not any(view.control(n)["shown"] for n in TILES), "the board stays after Exit")
    check(view.active == [], f"a timer runs after Exit: {view.active}")
    check(ended[1] == "restart", f"after Exit the focus is on {ended[1]!r}")
    step(f"Exit in a tab that may not close ends the game in sight: {ended[0]!r}")
    point = b.js("const r = document.getElementById('restart').getBoundingClientRect();"
                 "return [r.left + r.width / 2, r.top + r.height / 2];")
    b.click_at(*point)
    page.await_started()
    view = page.wait_for("a new start", lambda v: v.button() == page.T(gametexts.START)
                         and v.board() == ORDERED and v.control("btStart")["shown"])
    page.deal()
    step("the game starts again from there")


# Languages.

def language(page, args):
    T = page.T
    looked_for = [gametexts.START, gametexts.DONE, "Maximum moves:", "Actual move:",
                  gametexts.LOST]
    check(all(T(text) != T.source(text) for text in looked_for),
          "the Linguist file leaves texts of this test in English: it would prove nothing")
    view = page.open()
    check(view.lang.split("-")[0] == args.language, f"<html lang> is {view.lang!r}")
    check_texts(page, view)
    for item, text in page.form.captions.items():
        got = page.b.js("return document.getElementById(arguments[0]).textContent"
                        ".replace(/\\s+/g, ' ').trim()", item)
        check(T(text) in got, f"{item} reads {got!r}, not {T(text)!r}")
    step("the page's texts and menus are those of the Linguist file")
    steps, dealt = page.deal()
    check(page.read().text("laMoves") == T.number("Maximum moves: %1", steps),
          f"after the deal the label reads {page.read().text('laMoves')!r}")
    page.click_tile(3, 4)
    view = page.wait_for("a slide", lambda v: v.board() != dealt)
    check(view.text("laMove") == T.number("Actual move: %1", 1),
          f"after a slide the label reads {view.text('laMove')!r}")
    # The language's longer captions, where the form lets the labels grow.
    check_layout(page, view)
    page.click("btStart")
    page.verdict(won=view.board() == ORDERED)
    page.wait_for("the button to read Show", page.button_reads(gametexts.SHOW))
    page.choose("mHelpAbout")
    message = page.read_message(T("About \"Kavelin\""))
    check(message["text"] == T.about().replace("\r\n", "\n"), f"About reads {message['text']!r}")
    step("the count, the verdict and About are translated")


# A phone.

def phone(page, args):
    b = page.b
    b.cdp("Emulation.setTouchEmulationEnabled", enabled=True, maxTouchPoints=5)
    # A phone the window fits, a narrower one that it fits only scaled down,
    # and a tablet.
    for screen in (PHONE, SMALL_PHONE, TABLET):
        b.cdp("Emulation.setDeviceMetricsOverride", **screen)
        view = page.open()
        scale = check_in_sight(page, view, screen)
        step(f"on a screen of {screen['width']} x {screen['height']} CSS px the whole window "
             f"shows, scaled by {scale:.3f}")
    b.cdp("Emulation.setDeviceMetricsOverride", **PHONE)
    page.open()
    width = PHONE["width"]

    # A finger's targets: 44 CSS px each way at the least, whatever the
    # drawn box: the push button and the menu bar's titles take taps beyond
    # their boxes, the items are that tall.
    form = page.form
    small = [f"{name}: {extent}" for name in ["btStart", *form.menus[form.menu_bar]]
             for extent in [b.js(HIT_EXTENT, name)] if min(extent) < 44]
    check(not small, f"targets smaller than 44 CSS px for a finger (across, down): {small}")
    page.tap("mOptions")
    page.wait_for("Options to open", lambda v: v.control("mOptionsLevel")["shown"])
    page.tap("mOptionsLevel")
    view = page.wait_for("Maximum moves to open", lambda v: v.control("mOptionsLevel1")["shown"])
    short = [f"{name}: {view.control(name)['box'][3]:.1f}" for name in
             [*form.menus["mOptions"], *form.menus["mOptionsLevel"]]
             if view.control(name)["box"][3] < 44]
    check(not short, f"menu items lower than 44 CSS px: {short}")
    # One tap on another menu's title switches to it.
    page.tap("mHelp")
    view = page.wait_for("a tap to settle the menus", lambda v: v.control("mHelpAbout")["shown"]
                         or not v.control("mOptionsLevel")["shown"])
    check(view.control("mHelpAbout")["shown"] and page.menus_closed_but(view, "mHelp"),
          "one tap on Help with Options open did not switch to Help: "
          f"{[n for n in form.items() if view.control(n)['shown']]}")
    page.tap("mHelp")
    page.wait_for("a second tap to close Help", page.menus_closed)
    step("targets of 44 CSS px for a finger; one tap switches to another menu")

    page.tap("btStart")
    view = page.wait_for("a deal by a tap", page.just_dealt)
    dealt = view.board()
    page.tap("stGrid43")
    view = page.wait_for("a slide by a tap", lambda v: v.board() != dealt)
    check(slid_from(dealt, view.board()) == (4, 3) and page.count(view) == 1,
          f"a tap on row 4, column 3 gave {view.board()}, {view.labels()}")
    # The second tap of a quick pair lands on the cell just freed: it must
    # neither zoom nor move anything.
    page.tap("stGrid43")
    page.tap("stGrid43")
    b.settle()
    view = page.read()
    zoom = b.js("return visualViewport.scale")
    check(zoom == 1, f"a double tap zoomed the page to {zoom}")
    check(page.count(view) == 1, f"a tap on the free cell counted: {view.text('laMove')!r}")
    step("a tap slides a tile, a double tap does not zoom")

    page.choose("mHelpAbout", press=page.tap)
    page.wait_for("About", lambda v: v.message is not None)
    box = page.read().message["box"]
    check(box[0] >= 0 and box[0] + box[2] <= width, f"the dialog is cut off: {box}")
    size = b.js("const r = document.querySelector('#message button').getBoundingClientRect();"
                "return [r.width, r.height];")
    check(min(size) >= 44, f"the dialog's button is {size} CSS px")
    point = b.js("const r = document.querySelector('#message button').getBoundingClientRect();"
                 "return [r.left + r.width / 2, r.top + r.height / 2];")
    b.tap_at(*point)
    page.wait_for("the dialog to close", lambda v: v.message is None)
    step("menus and the dialog answer taps")


# How far taps land on an element along the lines through its middle, across
# and down, in CSS px, within the screen.
HIT_EXTENT = """
const e = document.getElementById(arguments[0]);
const r = e.getBoundingClientRect();
const x = r.left + r.width / 2, y = r.top + r.height / 2;
const on = (px, py) => { const at = document.elementFromPoint(px, py);
                         return !!at && e.contains(at); };
let across = 0, down = 0;
for (let px = Math.floor(x - 60); px <= x + 60; ++px) across += on(px + 0.5, y);
for (let py = Math.floor(y - 60); py <= y + 60; ++py) down += on(x, py + 0.5);
return [across, down];
"""


def menus(page, args):
    """The menus by the mouse as on the desktop: pointing switches between
    open menus, and Escape closes one level, the innermost."""
    b = page.b
    page.open()
    page.click("mOptions")
    page.wait_for("Options to open", lambda v: v.control("mOptionsLevel")["shown"])
    b.hover_at(*page.read().middle("mOptionsLevel"))
    page.wait_for("pointing to open Maximum moves", lambda v: v.control("mOptionsLevel1")["shown"])
    b.key("Escape", key_code=27)
    view = page.wait_for("Escape to close Maximum moves",
                         lambda v: not v.control("mOptionsLevel1")["shown"])
    check(view.control("mOptionsLevel")["shown"], "Escape closed Options as well")
    b.key("Escape", key_code=27)
    page.wait_for("a second Escape to close Options", page.menus_closed)
    step("Escape closes one level of menus opened by the mouse")

    # By the keyboard: F10, down into Options' first submenu, Escape twice.
    b.key("F10", key_code=121)
    b.key("ArrowRight", key_code=39)
    b.key("ArrowDown", key_code=40)
    b.key("ArrowRight", key_code=39)
    view = page.wait_for("the keyboard to open Maximum moves",
                         lambda v: v.control("mOptionsLevel1")["shown"])
    b.key("Escape", key_code=27)
    view = page.wait_for("Escape to close Maximum moves",
                         lambda v: not v.control("mOptionsLevel1")["shown"])
    check(view.control("mOptionsLevel")["shown"] and view.focus == "mOptionsLevel",
          f"after Escape the focus is on {view.focus!r}")
    b.key("Escape", key_code=27)
    view = page.wait_for("a second Escape to close Options", page.menus_closed)
    step("and of menus opened by the keyboard, the focus going back a level")

    page.click("mGame")
    page.wait_for("Game to open", lambda v: v.control("mGameNew")["shown"])
    b.hover_at(*page.read().middle("mHelp"))
    view = page.wait_for("pointing to switch to Help", lambda v: v.control("mHelpAbout")["shown"])
    check(not view.control("mGameNew")["shown"], "Game stayed open beside Help")
    page.click("mHelp")
    page.wait_for("a click on the open menu's title to close it", page.menus_closed)
    step("pointing switches between open menus; a click on the open one closes it")


def check_in_sight(page, view, screen):
    """The whole window shows on the screen, unscrolled, scaled down only as
    far as it must be to fit both ways."""
    b = page.b
    width, height = b.js("return [innerWidth, innerHeight]")
    check([width, height] == [screen["width"], screen["height"]],
          f"the screen lays the page out {width} x {height} CSS px")
    scroll = b.js("const e = document.scrollingElement; return [e.scrollWidth, e.scrollHeight]")
    check(scroll[0] <= width and scroll[1] <= height,
          f"the page scrolls: {scroll} CSS px on a {width} x {height} screen")
    for name in [*page.form.controls, page.form.menu_bar]:
        left, top, w, h = view.control(name)["box"]
        check(left >= -0.5 and left + w <= width + 0.5 and top >= -0.5 and top + h <= height + 0.5,
              f"{name} is cut off at {left}, {top}, {w} x {h} on {width} x {height}")
    form_width, form_height = css(page.form.client[0]), css(page.form.client[1])
    bar = view.control(page.form.menu_bar)["box"][3]
    # Below the window lies room for a finger's target on the push button:
    # half of one at the most.
    scale = min(1.0, width / form_width, (height - 22) / (form_height + bar / 0.999))
    tile = view.control(SHAPES[0])["box"][2]
    check(tile >= 80 * scale - 2, f"the tiles are {tile} CSS px: scaled down more than the "
          f"screen needs ({80 * scale:.1f})")
    check_layout(page, view, tile / 80)
    return tile / 80


def landscape(page, args):
    b = page.b
    b.cdp("Emulation.setTouchEmulationEnabled", enabled=True, maxTouchPoints=5)
    b.cdp("Emulation.setDeviceMetricsOverride", **LANDSCAPE_PHONE)
    view = page.open()
    scale = check_in_sight(page, view, LANDSCAPE_PHONE)
    step(f"740 x 360: the whole window shows, scaled by {scale:.3f}, tiles of {80 * scale:.1f} px")

    page.tap("btStart")
    view = page.wait_for("a deal by a tap", page.just_dealt)
    way = solver.solve(view.board())
    check(way is not None, f"no way to order {view.board()}")
    for count, cell in enumerate(way, 1):
        page.tap(f"stGrid{cell[0]}{cell[1]}")
        page.wait_for(f"slide {count} by a tap", lambda v: page.count(v) == count)
    check(page.read().board() == ORDERED, "the taps did not order the board")
    page.tap("btStart")
    view = page.wait_for("the verdict", lambda v: v.message is not None)
    box = view.message["box"]
    check(box[0] >= 0 and box[1] >= 0 and box[0] + box[2] <= LANDSCAPE_PHONE["width"]
          and box[1] + box[3] <= LANDSCAPE_PHONE["height"], f"the verdict is cut off: {box}")
    check(view.message["text"] == page.T(gametexts.WON), f"the verdict reads {view.message}")
    point = b.js("const r = document.querySelector('#message button').getBoundingClientRect();"
                 "return [r.left + r.width / 2, r.top + r.height / 2];")
    b.tap_at(*point)
    page.wait_for("Show after the verdict", lambda v: v.message is None
                  and v.button() == page.T(gametexts.SHOW))
    page.tap("btStart")
    page.wait_for("the demonstration to end", lambda v: v.button() == page.T(gametexts.SHOW)
                  and page.count(v) == page.maximum(v), pagesession.WAIT_SECONDS * 3)
    check_in_sight(page, page.read(), LANDSCAPE_PHONE)
    step(f"a whole game by taps: a deal, {len(way)} slides, the verdict, the replay")


# Every box of the window that shows a text or takes a press, and where its
# text lies: [id, box, text box].
TEXT_BOXES = r"""
const box = r => [r.left, r.top, r.width, r.height];
return arguments[0].map(id => {
  const e = document.getElementById(id);
  const range = document.createRange();
  range.selectNodeContents(e);
  const text = e.textContent.trim() ? box(range.getBoundingClientRect()) : null;
  return [id, box(e.getBoundingClientRect()), text];
});
"""


def check_text_fits(page, what):
    """No two boxes of the window overlap, and every text lies inside its box
    and on the page."""
    form = page.form
    names = ["StaticText1", "laMoves", "laMove", "btStart", *SHAPES,
             *form.menus[form.menu_bar]]
    boxes = page.b.js(TEXT_BOXES, names)
    over = []
    for i, (a, (ax, ay, aw, ah), _) in enumerate(boxes):
        for b, (bx, by, bw, bh), _ in boxes[i + 1:]:
            if min(ax + aw, bx + bw) - max(ax, bx) > 1 and min(ay + ah, by + bh) - max(ay, by) > 1:
                over.append(f"{a} and {b}")
    check(not over, f"{what}: boxes overlap: {over}")
    inside = {name: name for name in names}
    inside.update({name: name.replace("st", "sh", 1) for name in TILES})
    width = page.b.js("return document.documentElement.scrollWidth")
    cut = []
    for name, box, text in page.b.js(TEXT_BOXES, list(inside)):
        if text is None:
            continue
        x, y, w, h = [b for n, b, _ in page.b.js(TEXT_BOXES, [inside[name]])][0]
        tx, ty, tw, th = text
        if tx < x - 1 or ty < y - 1 or tx + tw > x + w + 1 or ty + th > y + h + 1 or tx < 0 \
                or tx + tw > width:
            cut.append(f"{name}'s text {[round(v) for v in text]} out of "
                       f"{[round(v) for v in (x, y, w, h)]}")
    check(not cut, f"{what}: texts cut off: {cut}")


def large_text(page, args):
    b, T = page.b, page.T
    view = page.open()
    sizes = b.js("return ['laMove', 'StaticText1', 'mGame'].map(id => "
                 "parseFloat(getComputedStyle(document.getElementById(id)).fontSize))")
    tile = view.control(SHAPES[0])["box"][2]
    check(tile > 80, f"the window did not grow with the text: tiles of {tile} CSS px, "
          f"fonts of {sizes} px")
    check_text_fits(page, "the first picture")
    step(f"the first picture: tiles of {tile:.1f} CSS px, fonts of {sizes} px, every text in "
         "its box")
    steps, dealt = page.deal(level=1)
    page.click_tile(4, 3)
    page.wait_for("a slide", lambda v: page.count(v) == 1)
    check_text_fits(page, "a dealt game")
    check_layout(page, page.read(), tile / 80)
    step("a dealt game: the labels grow as on the desktop, nothing overlaps")
    page.choose("mHelpAbout")
    view = page.wait_for("About", lambda v: v.message is not None)
    x, y, w, h = view.message["box"]
    inner = b.js("return [innerWidth, innerHeight]")
    clipped = b.js("const d = document.getElementById('message');"
                   "return [...d.querySelectorAll('h2, p, button')].filter(e => "
                   "e.scrollWidth > e.clientWidth + 1 || e.scrollHeight > e.clientHeight + 1)"
                   ".map(e => e.id || e.tagName)")
    check(x >= 0 and y >= 0 and x + w <= inner[0] and y + h <= inner[1] and not clipped,
          f"the dialog at {view.message['box']} on {inner}, clipped: {clipped}")
    page.read_message(T("About \"Kavelin\""))
    step("the dialog shows whole")


# Every text that shows, with its colour and the colour behind it: the first
# background of it or of its parents that is not transparent.
CONTRASTS = r"""
const rgb = c => (c.match(/[\d.]+/g) || []).map(Number);
const behind = n => {
  const range = document.createRange();
  range.selectNodeContents(n);
  const r = range.getBoundingClientRect();
  const stack = document.elementsFromPoint(r.left + r.width / 2, r.top + r.height / 2);
  // A text under an open menu does not show.
  if (!stack.length || !n.parentElement.contains(stack[0])) return null;
  for (const e of stack) {
    const c = rgb(getComputedStyle(e).backgroundColor);
    if (c.length === 3 || c[3] > 0) return c.slice(0, 3);
  }
  return [255, 255, 255];
};
const out = [];
const walker = document.createTreeWalker(document.body, NodeFilter.SHOW_TEXT);
for (let n = walker.nextNode(); n; n = walker.nextNode()) {
  const e = n.parentElement;
  if (!n.textContent.trim() || !e.getClientRects().length || e.closest('.sr')
      || getComputedStyle(e).visibility === 'hidden') continue;
  const under = behind(n);
  if (under) out.push([e.id || e.tagName.toLowerCase(), rgb(getComputedStyle(e).color).slice(0, 3),
                       under, n.textContent.trim().slice(0, 20)]);
}
return out;
"""


def luminance(colour):
    def channel(c):
        c /= 255
        return c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4
    r, g, b = map(channel, colour)
    return 0.2126 * r + 0.7152 * g + 0.0722 * b


def contrast(a, b):
    la, lb = sorted((luminance(a), luminance(b)), reverse=True)
    return (la + 0.05) / (lb + 0.05)


def check_contrast(page, what):
    texts = page.b.js(CONTRASTS)
    low = [f"{name} {text!r}: {contrast(fg, bg):.2f} ({fg} on {bg})"
           for name, fg, bg, text in texts if contrast(fg, bg) < 4.5]
    check(texts and not low, f"{what}: texts below 4.5:1: {low}")
    return texts


def background(page, selector):
    return [int(float(c)) for c in page.b.js(
        "return getComputedStyle(document.querySelector(arguments[0])).backgroundColor"
        ".match(/[\\d.]+/g).slice(0, 3)", selector)]


def schemes(page, args):
    b = page.b
    for scheme in ("light", "dark"):
        b.cdp("Emulation.setEmulatedMedia",
              features=[{"name": "prefers-color-scheme", "value": scheme}])
        page.open()
        page.deal()
        page.click_tile(4, 3)
        page.wait_for("a slide", lambda v: page.count(v) == 1)
        seen = len(check_contrast(page, f"{scheme}: a dealt game"))
        dark = {"the page": background(page, "body"),
                "the menu bar": background(page, f"#{page.form.menu_bar}")}
        page.click("mOptions")
        page.wait_for("Options to open", lambda v: v.control("mOptionsLevel")["shown"])
        b.hover_at(*page.read().middle("mOptionsLevel"))
        page.wait_for("Maximum moves to open", lambda v: v.control("mOptionsLevel1")["shown"])
        seen += len(check_contrast(page, f"{scheme}: an open menu"))
        dark["a menu"] = background(page, "#mOptionsLevel + [role=menu]")
        b.key("Escape", key_code=27)
        b.key("Escape", key_code=27)
        page.wait_for("the menus to close", page.menus_closed)
        page.choose("mHelpAbout")
        page.wait_for("About", lambda v: v.message is not None)
        seen += len(check_contrast(page, f"{scheme}: the dialog"))
        dark["the dialog"] = background(page, "#message")
        dark["the button"] = background(page, "#btStart")
        page.read_message(page.T("About \"Kavelin\""))
        if scheme == "dark":
            light = [f"{what} {colour}" for what, colour in dark.items()
                     if luminance(colour) > 0.05]
            check(not light, f"under the dark scheme these are light: {light}")
            tiles = {tuple(background(page, f"#{name}")) for name in SHAPES}
            ink = {b.js("return getComputedStyle(document.getElementById(arguments[0])).color",
                        name) for name in TILES}
            check(tiles == {(255, 255, 0), (255, 255, 255)} and ink == {"rgb(0, 0, 0)"},
                  f"the tiles are {tiles}, their numbers {ink}")
        step(f"{scheme}: {seen} texts at 4.5:1 or more"
             + (", the page, menus, dialog and button dark, the tiles black on yellow and "
                "white" if scheme == "dark" else ""))

    # Forced colours: the free cell shows nothing but its fill.
    b.cdp("Emulation.setEmulatedMedia", features=[{"name": "forced-colors", "value": "active"}])
    view = page.open()
    x, y, w, h = view.control("stGrid44")["box"]
    picture = screenshot(b, x + 2, y + 2, w - 4, h - 4)
    colours = {picture.pixel(px, py) for px in range(picture.width)
               for py in range(picture.height)}
    check(len(colours) == 1, f"under forced colours the free cell shows {len(colours)} colours: "
          f"{sorted(colours)[:6]}")
    step(f"forced colours: the free cell shows one colour, {colours.pop()}")


AXE_RUN = """
const done = arguments[arguments.length - 1];
axe.run(document, {resultTypes: ['violations']}).then(
  r => done(r.violations.map(v => [v.id, v.help, v.nodes.map(n => n.target.join(' '))])),
  e => done([['failed', String(e), []]]));
"""


def axe(page, args):
    b = page.b
    check(args.axe and os.path.exists(args.axe),
          f"no axe-core at {args.axe}: the test command installs it (npm ci in "
          "tests/web/checkers)")
    with open(args.axe, encoding="utf-8") as f:
        source = f.read()

    def audit(what):
        if not b.js("return typeof axe === 'object'"):
            b.js(source)
        violations = b.driver.execute_async_script(AXE_RUN)
        check(not violations, f"{what}: axe-core finds " + "; ".join(
            f"{rule} ({help}) at {nodes}" for rule, help, nodes in violations))
        step(f"{what}: axe-core finds no violation")

    page.open()
    audit("the first picture")
    page.deal()
    page.click_tile(4, 3)
    page.wait_for("a slide", lambda v: page.count(v) == 1)
    audit("a dealt game")
    page.click("mOptions")
    page.wait_for("Options to open", lambda v: v.control("mOptionsLevel")["shown"])
    b.hover_at(*page.read().middle("mOptionsLevel"))
    page.wait_for("Maximum moves to open", lambda v: v.control("mOptionsLevel1")["shown"])
    audit("an open menu")
    b.key("Escape", key_code=27)
    b.key("Escape", key_code=27)
    page.wait_for("the menus to close", page.menus_closed)
    page.click("btStart")
    page.wait_for("the verdict", lambda v: v.message is not None)
    audit("the dialog")
    page.verdict(won=False)


# Offline.

CACHED = """
const done = arguments[arguments.length - 1];
(async () => {
  const out = {};
  for (const name of await caches.keys()) {
    const cache = await caches.open(name);
    out[name] = {};
    for (const request of await cache.keys())
      out[name][request.url] = await (await cache.match(request)).text();
  }
  return out;
})().then(done, e => done({failed: String(e)}));
"""

ACTIVE = """
const done = arguments[arguments.length - 1];
navigator.serviceWorker.ready.then(r => {
  const w = r.active;
  if (w.state === 'activated' && navigator.serviceWorker.controller) return done(true);
  w.addEventListener('statechange', () => done(false));
  navigator.serviceWorker.addEventListener('controllerchange', () => done(false));
}, () => done(false));
"""


def cached_files(page):
    """What the site's caches hold: {cache: {path: text}}."""
    out = page.b.driver.execute_async_script(CACHED)
    check("failed" not in out, f"the caches cannot be read: {out}")
    return {name: {url[len(page.site.url):].split("?")[0] or "index.html": body
                   for url, body in entries.items() if url.startswith(page.site.url)}
            for name, entries in out.items()}


def check_installable(page):
    """What a browser reads to offer the game as an app: the manifest's
    name, its standalone display and its two icons, PNGs of their sizes."""
    b = page.b
    manifest = b.cdp("Page.getAppManifest")
    check(not manifest["errors"], f"the manifest has errors: {manifest['errors']}")
    parsed = manifest["manifest"]
    check(parsed.get("name") == page.T("Kavelin") and parsed.get("display") == "kStandalone",
          f"the manifest names {parsed.get('name')!r}, display {parsed.get('display')!r}")
    sizes = {}
    for icon in parsed.get("icons", []):
        name = icon["url"][len(page.site.url):]
        with open(os.path.join(page.site.root, name), "rb") as f:
            head = f.read(24)
        check(head[:8] == b"\x89PNG\r\n\x1a\n", f"the icon {name} is no PNG")
        width, height = int.from_bytes(head[16:20], "big"), int.from_bytes(head[20:24], "big")
        check(icon["sizes"] == f"{width}x{height}", f"{name} is {width} x {height}, "
              f"listed as {icon['sizes']}")
        sizes[width] = name
    check({192, 512} <= set(sizes), f"the manifest's icons are {sizes}")
    errors = b.cdp("Page.getInstallabilityErrors")["installabilityErrors"]
    check(not errors, f"the browser would not offer to install the game: {errors}")
    step("the manifest makes the game installable: name, standalone, icons of 192 and 512 px")


@contextlib.contextmanager
def serving_a_copy(page):
    """The page served from a copy of the site, which a test may change or take
    away; yields the copy's folder."""
    copy = tempfile.mkdtemp(prefix="kavelin-site-")
    root = os.path.join(copy, "site")
    shutil.copytree(page.site.root, root)
    page.site.close()
    page.site = Site(root, no_store=True)
    try:
        yield root
    finally:
        shutil.rmtree(copy, ignore_errors=True)


def offline(page, args):
    """A copy of the site is visited once, then replaced by a new version, and
    played with its server gone and the network off."""
    b = page.b
    with serving_a_copy(page) as root:
        page.open()
        b.wait_for("the service worker to keep the site", lambda: worker_is(b, root))
        loaded = {path.lstrip("/") or "index.html" for path in page.site.requests} - {"sw.js"}
        page.open()
        b.wait_for("the service worker to serve the page",
                   lambda: b.driver.execute_async_script(ACTIVE))
        caches = {name: files for name, files in cached_files(page).items()
                  if name != "kavelin-pages"}
        check(len(caches) == 1, f"the site keeps the caches {sorted(caches)}")
        (old_cache, held), = caches.items()
        missing = sorted(loaded - set(held))
        check(not missing, f"the service worker left out {missing}; it keeps {sorted(held)}")
        step(f"the service worker keeps every file the page loaded: {len(held)} in {old_cache}")

        # A new version of the site: another page and another worker. The
        # page open when it is found keeps its version; the next one is new.
        mark = "a new version of the site"
        new_version(args, root, mark)
        page.open()
        b.wait_for("the new version kept whole", lambda: version_kept(b, root), seconds=180)
        page.open()
        check(mark in b.driver.page_source, "the visit after the new version came is the old one")

        def replaced():
            now = {name: files for name, files in cached_files(page).items()
                   if name != "kavelin-pages"}
            return len(now) == 1 and mark in next(iter(now.values())).get("index.html", "") \
                and now
        b.wait_for("the new version alone in the cache", replaced)
        step("a new version of the site comes on the next visit and replaces the old cache")

        check_installable(page)

        page.site.close()
        b.cdp("Network.enable")
        b.cdp("Network.emulateNetworkConditions", offline=True, latency=0,
              downloadThroughput=-1, uploadThroughput=-1)
        page.open()
        check(mark in b.driver.page_source, "offline the page is the old version")
        steps, dealt = page.deal()
        page.click_tile(4, 3)
        page.wait_for("a slide", lambda v: page.count(v) == 1)
        step(f"with the server gone and the network off the page loads and plays: "
             f"a deal of {steps} steps, a slide")


# What a screen reader gets.

def accessibility(page, args):
    T, form = page.T, page.form
    b = page.b
    page.open()
    tree = axtree.AXTree(b)
    board = [n for n in tree.with_role("group") if n.name == T("Board")]
    check(len(board) == 1, f"no one group {T('Board')!r} in the tree: {tree.with_role('group')}")
    members = tree.descendants(board[0])
    for name in TILES:
        node = tree.of(name)
        check(node is not None and node in members, f"{name} is not in the board's group")
    check_cell_names(page, ORDERED, tree)
    button = tree.of("btStart")
    check(button.role == "button" and button.name == T(gametexts.START),
          f"the push button is {button}")
    for label in ("laMoves", "laMove"):
        node = tree.of(label)
        heard = node and (node.name or tree.text_under(node))
        check(heard == page.read().text(label), f"{label} is heard as {heard!r}")
    bar = tree.of(form.menu_bar)
    check(bar and bar.role == "menubar", f"the menu bar is {bar}")
    for menu in form.menus[form.menu_bar]:
        node = tree.of(menu)
        check(node and node.role == "menuitem" and node.name == T(form.captions[menu]),
              f"the menu {menu} is {node}")
    step("tiles, button, labels and menu bar are heard with their roles and names")

    # The option items, in their open menus.
    for menu, entries in (("mOptionsLevel", ("mOptionsLevel1", "mOptionsLevel2",
                                             "mOptionsLevel3")),
                          ("mOptionsInterval", [f"mOptionsInterval{n}" for n in range(1, 6)])):
        page.choose(menu)
        tree = axtree.AXTree(b)
        for item in entries:
            node = tree.of(item)
            state = "true" if item in form.checked else "false"
            check(node and node.role == "menuitemradio" and node.name == T(form.captions[item])
                  and str(node.properties.get("checked")).lower() == state,
                  f"{item} is heard as {node}, not a radio item {state}")
        b.key("Escape", key_code=27)
        b.key("Escape", key_code=27)
        page.wait_for("the menus to close", page.menus_closed)
    step("the option items are radio items with their checked state")

    # The live region hears the button's new caption and the count.
    live = [n for n in axtree.AXTree(b).nodes if n.properties.get("live") == "polite"
            and n.properties.get("liveRoot") in (None, n.id) and not n.ignored]
    check(live, "no polite live region in the tree")
    page.click("btStart")
    page.wait_for("a deal", page.just_dealt)
    said = b.js("return [...document.querySelectorAll('[aria-live=polite], [role=status]')]"
                ".map(e => e.textContent).join(' ')")
    check(T(gametexts.DONE) in said, f"after Start the live region holds {said!r}")
    page.click_tile(4, 3)
    page.wait_for("a slide", lambda v: page.count(v) == 1)
    tree = axtree.AXTree(b)
    heard = " ".join(tree.text_under(n) + " " + n.name for n in tree.nodes
                     if n.properties.get("live") == "polite" and not n.ignored)
    check(T.number("Actual move: %1", 1) in heard, f"after a slide the live region says {heard!r}")
    step("the live region announces the caption and the count")

    # A screen reader's activation of a tile slides it.
    board = page.read().board()
    axtree.press(b, "stGrid44")
    view = page.wait_for("a slide by activation", lambda v: page.count(v) == 2)
    check(slid_from(board, view.board()) == (4, 4), f"activation slid to {view.board()}")
    step("activating a tile slides it")

    page.choose("mHelpAbout")
    page.wait_for("About", lambda v: v.message is not None)
    tree = axtree.AXTree(b)
    dialogs = tree.with_role("dialog", "alertdialog")
    check(len(dialogs) == 1, f"the tree holds the dialogs {dialogs}")
    dialog = dialogs[0]
    heard = tree.text_under(dialog) + " " + dialog.description
    check(dialog.properties.get("modal") is True and dialog.name == T("About \"Kavelin\""),
          f"the dialog is heard as {dialog}")
    for line in T.about().split("\r\n"):
        check(line in heard, f"the dialog's text {line!r} is not heard in {heard!r}")
    step("the dialog is a modal dialog with its title and text")


def cell_name(T, number, row, col):
    return T.arguments(gametexts.CELL_NAME, number or T("empty"), T(f"row {row}, column {col}"))


def check_cell_names(page, board, tree=None):
    """Each cell is a button named by its number, or the word for the free
    cell, and its place, in the player's language, and is no tab stop."""
    tree = tree or axtree.AXTree(page.b)
    for (row, col), name, number in zip(PLACES, TILES, board):
        node = tree.of(name)
        want = cell_name(page.T, number, row, col)
        check(node is not None and node.role == "button" and node.name == want
              and not node.description,
              f"a screen reader hears {node} ({node and node.description!r}) for {name}, "
              f"not a button {want!r}")
    stops = page.b.js("return [...document.querySelectorAll('*')].filter(e => e.tabIndex >= 0"
                      " && !e.disabled && e.getClientRects().length).map(e => e.id)")
    check(stops == ["btStart"], f"the tab stops are {stops}")


# Every change of the polite live regions, each as its lines: a paragraph
# each, or the lines of its text.
HEAR = r"""
window.__kavelinHeard = [];
const lines = region => region.children.length
    ? [...region.children].map(e => e.textContent.trim()).filter(t => t)
    : region.textContent.split('\n').map(t => t.trim()).filter(t => t);
const note = () => {
  const said = [...document.querySelectorAll('[aria-live=polite], [role=status]')]
    .flatMap(lines);
  const heard = window.__kavelinHeard;
  const last = heard[heard.length - 1] || [];
  if (JSON.stringify(last) !== JSON.stringify(said)) heard.push(said);
};
new MutationObserver(note).observe(document.body,
                                   {subtree: true, childList: true, characterData: true});
"""


def hearing(page, args):
    T, b = page.T, page.b
    # A page with one before it, which Exit may not close.
    page.open()
    page.open()
    b.js(HEAR)

    def heard():
        return b.js("return window.__kavelinHeard")

    def await_heard(what, wanted):
        """Waits until the live region says wanted, then checks that nothing
        else was said since the last look."""
        before = len(heard())
        said = b.wait_for(f"the live region to say {wanted}",
                          lambda: (lambda h: h and h[-1] == wanted and h)(heard()))
        check(said[-1] == wanted, f"{what}: the live region says {said[-1]}")
        return said[before:]

    check(heard() == [] and not b.js("return document.getElementById('announce')"
                                     ".textContent"), "the live region speaks before a deal")
    check_cell_names(page, ORDERED)
    step("before a deal the live region is silent and the cells are named by number and place")

    page.click("btStart")
    view = page.wait_for("a deal", page.just_dealt)
    dealt, steps = view.board(), page.maximum(view)
    await_heard("after Start", [T.number("Maximum moves: %1", steps), T(gametexts.DEALT),
                                T(gametexts.DONE)])
    check_cell_names(page, dealt)
    step("after Start: the maximum moves, a new board, the button's new caption")

    page.click_tile(4, 3)
    view = page.wait_for("a slide", lambda v: page.count(v) == 1)
    slide = [T.number("Actual move: %1", 1),
             T.arguments(gametexts.TILE_MOVED, dealt[14], T("row 4, column 4"))]
    await_heard("after a slide", slide)
    tree = axtree.AXTree(b)
    live = " ".join(tree.text_under(n) for n in tree.nodes
                    if n.properties.get("live") == "polite" and not n.ignored
                    and n.properties.get("liveRoot") in (None, n.id))
    check(all(line in live for line in slide) and T(gametexts.DONE) not in live,
          f"the tree's live region holds {live!r}")
    check_cell_names(page, view.board(), tree)
    said = len(heard())
    page.click_tile(*far_cell(view.board()))
    page.click_tile(4, 4)
    page.wait_for("the slide back", lambda v: page.count(v) == 2)
    await_heard("after a slide back", [T.number("Actual move: %1", 2),
                                       T.arguments(gametexts.TILE_MOVED, dealt[14],
                                                   T("row 4, column 3"))])
    check(len(heard()) == said + 1, f"a far click was heard: {heard()[said:]}")
    step("after a slide: the count and which tile went where, not the button; a far click "
         "says nothing")

    page.click("btStart")
    page.verdict(won=dealt == ORDERED)
    await_heard("after the verdict", [T(gametexts.SHOW)])
    step("after the verdict: the button's new caption")

    # The demonstration: each step as it is taken, replayed here on the
    # dealt board, and its end.
    mark = len(heard())
    page.click("btStart")
    page.wait_for("the demonstration to end", page.button_reads(gametexts.SHOW),
                  pagesession.WAIT_SECONDS + steps * 2)
    b.settle()
    said = heard()[mark:]
    check(said[0] == [T(gametexts.STOP)], f"Show was heard as {said[0]}")
    check(said[-1][-1] == T(gametexts.SHOW), f"the end was heard as {said[-1]}")
    board = list(dealt)
    moved = re.escape(T(gametexts.TILE_MOVED)).replace("%1", r"(?P<tile>\d+)").replace(
        "%2", "(?P<place>.+)")
    for count, lines in enumerate(said[1:], 1):
        check(lines[0] == T.number("Actual move: %1", count) and len(lines) in (2, 3),
              f"step {count} was heard as {lines}")
        found = re.fullmatch(moved, lines[1])
        check(found, f"step {count}: {lines[1]!r} names no slide")
        tile, place = found.group("tile"), found.group("place")
        free, at = board.index(""), board.index(tile)
        check(place == T(f"row {free // 4 + 1}, column {free % 4 + 1}")
              and abs(at // 4 - free // 4) + abs(at % 4 - free % 4) == 1,
              f"step {count}: {lines[1]!r} on the board {board}")
        board[free], board[at] = tile, ""
    check(len(said) - 1 == steps and board == ORDERED,
          f"{len(said) - 1} steps of {steps} were heard, ending on {board}")
    step(f"the demonstration: Stop, each of its {steps} steps with the tile and its place, "
         "and its end")

    page.choose("mGameExit")
    page.wait_for("the game to end", lambda v: not v.control("btStart")["shown"])
    await_heard("after Exit", [T(gametexts.ENDED)])
    tree = axtree.AXTree(b)
    live = [(tree.text_under(n) or n.name).strip() for n in tree.nodes
            if n.properties.get("live") == "polite" and not n.ignored
            and n.properties.get("liveRoot") in (None, n.id)]
    check(live == [T(gametexts.ENDED)], f"after Exit the tree's live regions hold {live}")
    step("after Exit: only that the game has ended")


# Presses under an open dialog.

def dialog_guard(page, args):
    b = page.b
    page.open()
    page.deal()
    page.click_tile(4, 3)
    page.wait_for("a slide", lambda v: page.count(v) == 1)
    # Enter pressed on "Done" and held: the verdict comes on the press.
    b.js("document.getElementById('btStart').focus()")
    enter = ("Enter", "Enter", 13, "\r")
    b.cdp("Input.dispatchKeyEvent", type="keyDown", key="Enter", code="Enter",
          windowsVirtualKeyCode=13, nativeVirtualKeyCode=13, text="\r")
    page.wait_for("the verdict", lambda v: v.message is not None)
    hold(b, *enter, repeats=3)
    b.settle()
    check(page.read().message is not None, "the repeats of Enter held on Done closed the verdict")
    before = page.read()
    marks = {i: before.control(i)["checked"] for i in page.form.checkable}
    targets = ["stGrid44", "stGrid33", "btStart", "mGameNew", "mGameExit", "mOptionsLevel3",
               "mOptionsInterval5", "mHelpHelp", "mHelpAbout", "mGame", "mOptions"]
    refused = []

    def focus_and(key):
        """The focus moved to the element, as a screen reader moves it, and a
        key pressed there; where the page keeps the focus in the dialog the
        key would press the dialog's own button, and is not sent."""
        def press(name):
            if b.js("const e = document.getElementById(arguments[0]); e.focus();"
                    "return document.activeElement === e;", name):
                b.key(*key)
            else:
                refused.append(name)
        return press

    ways = {
        "a press of assistive technology": lambda name: axtree.press(b, name),
        "a DOM click": lambda name: b.js("document.getElementById(arguments[0]).click()", name),
        "focus and Enter": focus_and(("Enter", "Enter", 13, "\r")),
        "focus and Space": focus_and((" ", "Space", 32, " ")),
    }
    for way, press in ways.items():
        refused.clear()
        for name in targets:
            press(name)
            b.settle()
            view = page.read()
            check(view.message is not None and view.message["title"] == before.message["title"],
                  f"{way} on {name} under the dialog closed or changed it: {view.message}")
            check(view.state() == before.state(),
                  f"{way} on {name} under the dialog reached the game: {view.state()}")
            check({i: view.control(i)["checked"] for i in marks} == marks,
                  f"{way} on {name} under the dialog changed an option")
            if view.focus and view.focus != before.focus:
                # Enter on the dialog's own button is a way to close it, which
                # this test does not mean: the focus goes back.
                b.js("document.querySelector('#message button').focus()")
        step(f"{way} reaches nothing behind the dialog"
             + (f" (the focus stayed in the dialog for {len(refused)} of {len(targets)})"
                if refused else ""))
    # Keys held down: their repeats are no press; a fresh press closes.
    for key in (enter, (" ", "Space", 32, " "), ("Escape", "Escape", 27, None)):
        b.js("document.querySelector('#message button').focus()")
        hold(b, *key, repeats=3)
        b.settle()
        view = page.read()
        check(view.message is not None and view.message["title"] == before.message["title"],
              f"the repeats of a held {key[1]} closed the dialog")
    step("a held Enter, Space or Escape repeating into the dialog leaves it open")
    page.verdict(won=False, close="enter")
    view = page.wait_for("Show", page.button_reads(gametexts.SHOW))
    b.settle()
    view = page.read()
    check(view.board() == before.board() and page.count(view) == 1 and view.message is None,
          f"after the dialog something held back ran: {view.state()}")
    check(len(b.driver.window_handles) == 1, "the page was closed")
    step("after the dialog nothing held back runs")


def hold(browser, name, code, key_code, text, repeats):
    """Only the repeats of a key held down, as the system sends them, and
    then its release: its first press came before."""
    args = {"key": name, "code": code, "windowsVirtualKeyCode": key_code,
            "nativeVirtualKeyCode": key_code}
    for _ in range(repeats):
        browser.cdp("Input.dispatchKeyEvent", type="keyDown", autoRepeat=True, **args,
                    **({"text": text} if text else {}))
    browser.cdp("Input.dispatchKeyEvent", type="keyUp", **args)


# Where the game cannot start.

UNAVAILABLE = """
const form = document.getElementById('TfKavelin');
const shown = e => e.getClientRects().length > 0 && getComputedStyle(e).visibility !== 'hidden';
const said = [...document.body.children].filter(e => e !== form && shown(e)
    && !['DIALOG', 'SCRIPT'].includes(e.tagName) && !e.matches('[aria-live]'))
  .map(e => e.innerText.trim()).filter(t => t).join(' ');
return [said, !!form && shown(form) && shown(document.getElementById('stGrid11'))];
"""


def no_script(page, args):
    """The HTML alone, and each way the game cannot start."""
    b = page.b
    b.cdp("Network.enable")
    b.cdp("Network.setBlockedURLs", urls=["*.js", "*.wasm"])
    view = page.open(started=False)
    check_texts(page, view, Texts())
    check_layout(page, view)
    step("the HTML alone shows the form as designed, in English")
    b.cdp("Network.setBlockedURLs", urls=[])

    copy = tempfile.mkdtemp(prefix="kavelin-file-site-")
    shutil.copytree(page.site.root, os.path.join(copy, "site"))
    # (case, prepare, address, reason, whether the page can choose a language)
    cases = [
        ("scripts off", lambda: b.cdp("Emulation.setScriptExecutionDisabled", value=True),
         page.site.url, gametexts.NEEDS_SCRIPTS, False),
        ("no WebAssembly", lambda: b.cdp("Page.addScriptToEvaluateOnNewDocument",
                                         source="delete window.WebAssembly;"), page.site.url,
         gametexts.NEEDS_WEBASSEMBLY, True),
        ("opened as a file", lambda: None, "file://" + os.path.join(copy, "site", "index.html"),
         gametexts.NEEDS_SERVER, True),
    ]
    # With scripts off nothing can know the player's language: the page says
    # it in every language the game speaks. Where only the game cannot run,
    # the page keeps the player's, by the game's rule.
    languages = [Texts()] + [Texts(os.path.join(args.translations, name))
                             for name in sorted(os.listdir(args.translations))
                             if name.endswith(".ts")]
    reasons = (gametexts.NEEDS_SCRIPTS, gametexts.NEEDS_WEBASSEMBLY, gametexts.NEEDS_SERVER)
    own_tag = args.language.replace("_", "-")
    failed = []
    try:
        for case, prepare, address, reason, chosen in cases:
            prepare()
            b.driver.get(address)
            others = sorted({T(reason) for T in languages} - {page.T(reason)})

            def said_in_one_language():
                said, board = b.js(UNAVAILABLE)
                kept = said and not any(other in said for other in others)
                return kept and (said, board)

            try:
                if chosen:
                    said, board = b.wait_for(
                        f"the page to say in the player's language why the game cannot start "
                        f"({case})", said_in_one_language)
                    check(page.T(reason) in said,
                          f"{case}: the page does not say {page.T(reason)!r}: {said!r}")
                    lang = b.js("return document.documentElement.lang")
                    check(lang == own_tag, f"{case}: <html lang> is {lang!r}, not {own_tag!r}")
                    told = f"in the player's language ({lang})"
                else:
                    said, board = b.wait_for(
                        f"the page to say why the game cannot start ({case})",
                        lambda: (lambda r: r[0] and r)(b.js(UNAVAILABLE)))
                    unsaid = [T(reason) for T in languages if T(reason) not in said]
                    check(not unsaid, f"{case}: the page does not say {unsaid}")
                    told = f"in {len(languages)} languages"
                check(not board, f"{case}: the page shows a board that cannot answer")
                wrong = [other for other in reasons if other != reason and other in said]
                check(not wrong, f"{case}: the page gives the wrong reason {wrong}")
                step(f"{case}: the page says why {told} and shows no board: {said[:60]!r}...")
            except CheckFailed as error:
                print(f"not ok: {error}", flush=True)
                failed.append(str(error))
            b.cdp("Emulation.setScriptExecutionDisabled", value=False)
    finally:
        shutil.rmtree(copy, ignore_errors=True)
    check(not failed, "; ".join(failed))


# Delivery: the page's policy, failed downloads, versions and the first visit.

# What a careful host sends: only the site's own files run, and WebAssembly
# compiled from them.
STRICT_POLICY = "default-src 'self'; script-src 'self' 'wasm-unsafe-eval'"


def strict_policy(page, args):
    """A whole game on a page served with the strict policy, which the site's
    sample _headers file names as well."""
    page.site.close()
    page.site = Site(page.site.root, no_store=True,
                     headers=[("Content-Security-Policy", STRICT_POLICY)])
    whole_game(page, args)
    errors = page.b.page_errors()
    check(not errors, f"the page met errors: {errors}")
    step(f"a whole game plays under {STRICT_POLICY!r}, nothing refused")
    named = {value for _, headers in pagesession.read_headers(
        os.path.join(page.site.root, "_headers")) for name, value in headers
        if name == "Content-Security-Policy"}
    check(named == {STRICT_POLICY}, f"the site's _headers file names the policies {named}")
    step("the site's _headers file names that policy")


def shown_notice(b):
    """The notice's text as it shows, and whether the board shows."""
    return b.js(UNAVAILABLE)


def load_failures(page, args):
    """Each file of the game missing or cut short: the page says, in the
    player's language, that the game could not be loaded, offers to try
    again, and leaves no unhandled error; trying again once the file is whole
    starts the game."""
    b = page.b
    T = page.T
    languages = [Texts()] + [Texts(os.path.join(args.translations, name))
                             for name in sorted(os.listdir(args.translations))
                             if name.endswith(".ts")]
    others = sorted({L(gametexts.NOT_LOADED) for L in languages} - {T(gametexts.NOT_LOADED)})
    wrong = sorted({L(reason) for L in languages for reason in (
        gametexts.NEEDS_WEBASSEMBLY, gametexts.NEEDS_SERVER, gametexts.NEEDS_SCRIPTS)})
    cases = [("the wasm cut short", "/kavelin.wasm", "cut"),
             ("no wasm", "/kavelin.wasm", "missing"),
             ("the script cut short", "/kavelin.js", "cut"),
             ("no script", "/kavelin.js", "missing")]
    failed = []
    for case, path, fault in cases:
        # A site of its own for each case: an origin nothing has been kept for.
        page.site.close()
        page.site = Site(page.site.root, no_store=True, faults={path: fault})
        b.read_console()
        seen = len(b.console)
        try:
            b.driver.get(page.site.url)

            def told():
                said, board = shown_notice(b)
                return (T(gametexts.NOT_LOADED) in said
                        and not any(other in said for other in others) and (said, board))
            said, board = b.wait_for(f"the page to say in the player's language that the game "
                                     f"could not be loaded ({case})", told)
            check(not board, f"{case}: the page shows a board that cannot answer")
            lies = [text for text in wrong if text in said]
            check(not lies, f"{case}: the page gives the wrong reason {lies}")
            lang = b.js("return document.documentElement.lang")
            check(lang == args.language.replace("_", "-"), f"{case}: <html lang> is {lang!r}")
            retry = b.js("const b = [...document.querySelectorAll('#unavailable button')]"
                         ".filter(e => e.getClientRects().length);"
                         "return b.map(e => [e.innerText.trim(), e === document.activeElement,"
                         " ...(r => [r.left + r.width / 2, r.top + r.height / 2])("
                         "e.getBoundingClientRect())]);")
            check(len(retry) == 1 and retry[0][0] == T(gametexts.TRY_AGAIN) and retry[0][1],
                  f"{case}: the buttons shown are {retry}, not one focused "
                  f"{T(gametexts.TRY_AGAIN)!r}")
            errors = b.page_errors()
            b.read_console()
            uncaught = [m["message"] for m in b.console[seen:] if m["level"] == "SEVERE"
                        and path not in m["message"]]
            check(not errors and not uncaught,
                  f"{case}: errors reached the console: {errors} {uncaught}")
            # Once the file is whole again, the button starts the game.
            page.site.faults.clear()
            b.click_at(*retry[0][2:])
            page.await_started()
            view = page.read()
            check(view.control("stGrid11")["shown"], f"{case}: no board after trying again")
            # The started game has the service worker keep the site: its
            # fetches finish before this case's server goes, so that none
            # fails into the next case's console.
            b.wait_for("the service worker to keep the site", lambda: worker_is(b, page.site.root))
            step(f"{case}: the page says {T(gametexts.NOT_LOADED)!r}, nothing else, and "
                 f"{T(gametexts.TRY_AGAIN)!r} starts the game once the file is whole")
        except CheckFailed as error:
            print(f"not ok: {error}", flush=True)
            failed.append(str(error))
    check(not failed, "; ".join(failed))


def site_files(root):
    return sorted(os.path.relpath(os.path.join(d, f), root).replace(os.sep, "/")
                  for d, _, fs in os.walk(root) for f in fs)


def new_version(args, root, mark):
    """Makes the site in root a version of its own: a visible text in the
    page, a line in the glue code, and the service worker written for
    them."""
    with open(os.path.join(root, "index.html"), encoding="utf-8") as f:
        html = f.read()
    html = re.sub(r'<p id="release">[^<]*</p>', "", html)
    with open(os.path.join(root, "index.html"), "w", encoding="utf-8") as f:
        f.write(html.replace("</body>", f'<p id="release">{mark}</p></body>'))
    with open(os.path.join(root, "kavelin.js"), "a", encoding="utf-8") as f:
        f.write(f"\nwindow.kavelinRelease = {json.dumps(mark)};\n")
    template, generator = args.service_worker
    files = [os.path.join(root, name) for name in site_files(root)
             if name not in ("sw.js", "_headers")]
    subprocess.run([sys.executable, "-B", generator, template, os.path.join(root, "sw.js"),
                    *files], check=True)


RELEASES = """
const p = document.getElementById('release');
return [p ? p.textContent : null, window.kavelinRelease || null,
        document.documentElement.hasAttribute('data-ready')];
"""

# Where a visit's page stood when it did not start.
VISIT_STATE = ("return {readyState: document.readyState,"
               " started: document.documentElement.hasAttribute('data-ready'),"
               " files: performance.getEntriesByType('resource').map(e =>"
               " [e.name.split('/').pop(), Math.round(e.responseEnd)])}")


def worker_is(b, root):
    """Whether the site's active worker is the one in root, with its version's
    cache, and nothing newer on its way."""
    with open(os.path.join(root, "sw.js"), encoding="utf-8") as f:
        version = re.search(r"[\"'](?:kavelin-)?([0-9a-f]{16})[\"']", f.read()).group(1)
    return b.driver.execute_async_script(
        "const done = arguments[arguments.length - 1];"
        "navigator.serviceWorker.getRegistration().then(async r => {"
        "  if (!r || r.installing || r.waiting || !r.active || r.active.state !== 'activated')"
        "    return false;"
        "  return (await caches.keys()).some(name => name.includes(arguments[0]));"
        "}).then(done, () => done(false));", version)


def version_kept(b, root):
    """Whether the site's caches hold the version in root whole: its list of
    files, which the worker puts last."""
    with open(os.path.join(root, "sw.js"), encoding="utf-8") as f:
        version = re.search(r"[\"'](?:kavelin-)?([0-9a-f]{16})[\"']", f.read()).group(1)
    return b.driver.execute_async_script(
        "const done = arguments[arguments.length - 1];"
        "caches.match('.kavelin-files', {cacheName: 'kavelin-' + arguments[0]})"
        ".then(found => done(!!found), () => done(false));", version)


# Asks the site's registration to look for a new version once, and reads
# whether the browser has answered: 'done', or why not yet.
UPDATE_CHECK = """
if (!window.__kavelinUpdate) {
  window.__kavelinUpdate = 'asked';
  navigator.serviceWorker.getRegistration().then(r => r.update()).then(
      () => { window.__kavelinUpdate = 'done'; },
      e => { window.__kavelinUpdate = 'failed: ' + e; });
}
return window.__kavelinUpdate;
"""


def update(page, args):
    """Two versions of the site, which differ in a visible text of the page
    and in the glue code, served in turn from one origin to a player who
    comes back again and again, with the page's processor slowed down: every
    page is of one version, the new version shows on the visit after the one
    that found it, and the old one's cache goes once no page uses it."""
    b = page.b
    copy = tempfile.mkdtemp(prefix="kavelin-update-")
    roots = {mark: os.path.join(copy, mark) for mark in ("release-1", "release-2")}
    for mark, root in roots.items():
        shutil.copytree(page.site.root, root)
        new_version(args, root, mark)
    live = os.path.join(copy, "live")
    page.site.close()
    page.site = Site(live, no_store=True)
    b.cdp("Emulation.setCPUThrottlingRate", rate=4)
    b.driver.set_page_load_timeout(pagesession.WAIT_SECONDS * 2)
    visits = []

    def publish(mark):
        shutil.rmtree(live, ignore_errors=True)
        shutil.copytree(roots[mark], live)

    def visit():
        before = len(page.site.log)
        try:
            b.driver.get(page.site.url)
            page.await_started()
        except Exception:
            try:
                state = b.js(VISIT_STATE)
            except Exception as error:
                state = f"unreadable ({error})"
            print(f"visit {len(visits) + 1} did not start; the page stood at {state}; "
                  f"the server was asked for {page.site.log[before:]}", flush=True)
            raise
        html, glue, _ = b.js(RELEASES)
        visits.append((html, glue))
        check(html == glue, f"visit {len(visits)} mixes two versions: the page of {html}, "
              f"the glue of {glue}")
        return html

    try:
        publish("release-1")
        check(visit() == "release-1", "the first visit is not of the published version")
        b.wait_for("the service worker to keep the site", lambda: worker_is(b, live))
        # Chromium runs a service worker's update as a task of the lowest
        # priority, which waits while the browser is still starting: a player
        # who comes back without a pause from the browser's first page on
        # keeps every update (and every registration queued behind one)
        # waiting. This one lets the browser answer one update first.
        b.wait_for("the browser to look for a new version of the site",
                   lambda: b.js(UPDATE_CHECK) == "done")
        visit()
        for new, old in (("release-2", "release-1"), ("release-1", "release-2")):
            publish(new)
            # The player comes back again and again until the new version
            # shows: the first visit finds it, and the next plays it.
            def comes_back():
                found = version_kept(b, live)
                before = len(page.site.log)
                shown = visit()
                check(shown == new or not found, f"visit {len(visits)} is of {shown}, although "
                      f"{new} was kept whole before it")
                # Once the new version is kept, it plays from its cache, not
                # from the server.
                fetched = [path for path, _, _ in page.site.log[before:] if path != "/sw.js"]
                check(not found or not fetched, f"visit {len(visits)}, of {new} kept whole, "
                      f"asked the server for {fetched}")
                return found and shown == new
            b.wait_for(f"a visit of {new}", comes_back, seconds=180)
            b.wait_for(f"the cache of {old} to go, no page using it", lambda: len(
                [name for name in cached_files(page) if name != "kavelin-pages"]) == 1)
        step(f"{len(visits)} visits across two updates, each of one version: "
             f"{[v[0][-1] for v in visits]}; the old cache went once no page used it")
    finally:
        b.cdp("Emulation.setCPUThrottlingRate", rate=1)
        shutil.rmtree(copy, ignore_errors=True)


def first_visit(page, args):
    """A first visit to a site served as an ordinary static server serves it:
    each file the page needs is fetched once, the service worker's keeping of
    the site included, and the notice where the game cannot start is not
    fetched at all."""
    b = page.b
    page.site.close()
    page.site = Site(page.site.root)
    page.open()
    b.wait_for("the service worker to keep the site", lambda: worker_is(b, page.site.root))
    b.wait_for("the page to load", lambda: b.js("return document.readyState") == "complete")
    b.settle()
    requests = list(page.site.requests)
    counts = {path: requests.count(path) for path in requests}
    twice = {path: n for path, n in counts.items() if n > 1}
    check(not twice, f"a first visit fetches files more than once: {twice}; "
          f"all (path, destination, mode): {page.site.log}")
    check("/notice.js" not in counts, f"a first visit fetches notice.js: {requests}")
    kept = {name: files for name, files in cached_files(page).items() if name != "kavelin-pages"}
    check(len(kept) == 1, f"the site keeps the caches {sorted(kept)}")
    held = next(iter(kept.values()))
    missing = [p for p in counts if (p.lstrip("/") or "index.html") not in held
               and p != "/sw.js"]
    check(not missing, f"the service worker does not keep {missing}, which the page loaded")
    step(f"a first visit fetches each of {len(counts)} files once, and the service worker "
         f"keeps them: {sorted(counts)}")


# Where the page is meant not to start, the console says why.
QUIET_EXCEPT = {"no-script", "load-failures"}

SCENARIOS = {
    "first-page": first_page,
    "whole-game": whole_game,
    "options": options,
    "help-about": help_about,
    "exit": exit_game,
    "language": language,
    "phone": phone,
    "menus": menus,
    "landscape": landscape,
    "offline": offline,
    "accessibility": accessibility,
    "hearing": hearing,
    "axe": axe,
    "schemes": schemes,
    "large-text": large_text,
    "dialog-guard": dialog_guard,
    "no-script": no_script,
    "strict-policy": strict_policy,
    "load-failures": load_failures,
    "update": update,
    "first-visit": first_visit,
}


def main():
    def extra(parser):
        parser.add_argument("--dpr", type=float, default=1.0)
        parser.add_argument("--language", default="en", choices=sorted(LANGUAGES))
        parser.add_argument("--text", choices=sorted(TEXT_SETTINGS))
        parser.add_argument("--axe", help="axe-core's axe.min.js")
        parser.add_argument("--service-worker", nargs=2, metavar=("TEMPLATE", "GENERATOR"),
                            help="the service worker's template and its generator")

    args = pagesession.arguments(__doc__, SCENARIOS, extra)
    pagesession.run.keep = args.keep
    name = args.scenario + (f"-{args.dpr:g}" if args.scenario == "first-page" else "") \
        + (f"-{args.language}" if args.language != "en" else "") \
        + (f"-{args.text}" if args.text else "")
    site = Site(args.site, no_store=args.scenario != "offline")
    texts = texts_for(args.translations, args.language)

    def test(browser):
        SCENARIOS[args.scenario](GamePage(browser, site, args.form, texts), args)
        if args.scenario not in QUIET_EXCEPT:
            # Whatever the player saw, nothing may have gone wrong unseen.
            errors = browser.console_errors()
            check(not errors, f"the console holds errors: {errors}")
            step("the console holds no error")

    pagesession.run(name, test, lambda: Browser(
        dpr=args.dpr, languages=LANGUAGES[args.language],
        prefs=TEXT_SETTINGS.get(args.text),
        # Room for a window grown with its text.
        **({"window": (1200, 1200)} if args.text else {})), site)


if __name__ == "__main__":
    main()
