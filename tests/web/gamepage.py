"""The game's page as a player sees and works it: one reading of every control
the form names (text, box, whether it shows, its check mark), the message
dialog, the focus and the page's timers; clicks and taps at a control's
middle, menu items chosen by opening their menus with clicks."""

import os

from formlayout import TILES, Form
from pagesession import WAIT_SECONDS, step

import gametexts  # the tests' one copy of the game's English texts
from checks import check
from gametexts import Texts
from player import LEVEL_STEPS, Player, Reading

READ_PAGE = r"""
const names = arguments[0];
const shown = el => !!el && el.getClientRects().length > 0
    && getComputedStyle(el).visibility !== 'hidden';
const flat = s => s.replace(/\s+/g, ' ').trim();
const box = el => { const r = el.getBoundingClientRect(); return [r.left, r.top, r.width, r.height]; };
const checked = el => (el.type === 'checkbox' || el.type === 'radio') ? el.checked
    : el.getAttribute('aria-checked') === 'true';
const controls = {};
for (const id of names) {
  const el = document.getElementById(id);
  controls[id] = el && { text: flat(el.innerText), shown: shown(el), box: box(el),
                         checked: checked(el), tag: el.tagName.toLowerCase() };
}
const dialog = document.getElementById('message');
let message = null;
if (dialog && dialog.open) {
  const by = attr => { const ids = dialog.getAttribute(attr);
                       return ids ? ids.split(/\s+/).map(i => document.getElementById(i)) : []; };
  const title = by('aria-labelledby')[0] || dialog.querySelector('h1, h2, h3, h4, [role=heading]');
  const body = by('aria-describedby')[0] || dialog.querySelector('p');
  const buttons = [...dialog.querySelectorAll('button')].filter(shown);
  const text = body ? body.innerText.replace(/\r\n|\r/g, '\n').trim() : null;
  message = { title: title ? flat(title.innerText) : null, text, texts: body ? [text] : [],
              buttons: buttons.map(b => flat(b.innerText)), modal: dialog.matches(':modal'),
              box: box(dialog) };
}
const timers = window.__kavelinTimers;
return { controls, message, focus: document.activeElement ? document.activeElement.id : null,
         title: document.title, lang: document.documentElement.lang,
         calls: timers ? timers.calls.slice() : [],
         active: timers ? [...timers.active.values()] : [],
         errors: (window.__kavelinErrors || []).slice() };
"""


class View(Reading):
    def __init__(self, reading):
        self.__dict__.update(reading)

    def control(self, name):
        return self.controls.get(name)

    def middle(self, name):
        left, top, width, height = self.controls[name]["box"]
        return left + width / 2, top + height / 2


class GamePage(Player):
    """The page in a browser, with the texts of the language it should show:
    the page's driver for the player."""

    menu_titles = ("mGame", "mHelp")
    wait_seconds = WAIT_SECONDS

    def __init__(self, browser, site, form_path, texts=None):
        super().__init__(texts or Texts())
        self.b = browser
        self.site = site
        self.form = Form(form_path)
        self.names = ["StaticText1", "laMoves", "laMove", "btStart", *TILES,
                      *[name.replace("st", "sh", 1) for name in TILES],
                      self.form.menu_bar, *self.form.items(), "centralwidget", "TfKavelin"]

    # Reading.

    def read(self):
        return View(self.b.js(READ_PAGE, self.names))

    def poll(self, what, probe, seconds):
        return self.b.wait_for(what, lambda: probe(self.read()), seconds)

    def dialog(self, view):
        """The message dialog on view, its box as left, top, right, bottom."""
        if view.message is None:
            return None
        left, top, width, height = view.message["box"]
        return dict(view.message, box=(left, top, left + width, top + height))

    def timers(self, view):
        return view.active

    def settle(self):
        self.b.settle()

    # Opening.

    def open(self, path="", started=True):
        """Loads the page; with started, awaits the game: the page marks
        itself ready once the game has wired every handler."""
        self.b.driver.get(self.site.url + path)
        if started:
            self.await_started()
        return self.read()

    def await_started(self):
        self.b.wait_for("the game to start", lambda: self.b.js(
            "return document.documentElement.hasAttribute('data-ready')"))

    # Doing.

    def click(self, name):
        self.b.click_at(*self.read().middle(name))

    def tap(self, name):
        self.b.tap_at(*self.read().middle(name))

    def click_at(self, point):
        self.b.click_at(*point)

    def choose(self, item, press=None):
        """Opens the menus on the way to the item and chooses it, each by a
        click (or by press(name))."""
        by_mouse = press is None
        press = press or self.click
        path = self.form.path(item)
        for name, inner in zip(path, path[1:] + [None]):
            view = self.wait_for(f"{name} to show", lambda v, n=name: v.control(n)
                                 and v.control(n)["shown"])
            if inner and view.control(inner)["shown"]:
                continue  # open already
            if by_mouse and inner and not self.menus_closed(view):
                # With a menu open, the mouse pointing at another one opens
                # it, as on the desktop, and a click then would close it.
                self.b.hover_at(*view.middle(name))
                self.b.settle()
                if self.read().control(inner)["shown"]:
                    continue
            press(name)

    def menus_closed(self, view):
        return self.menus_closed_but(view, None)

    def menus_closed_but(self, view, menu):
        """No menu's items show, but those of menu."""
        opened = self.form.menus.get(menu, [])
        return not any(view.control(name)["shown"] for name in self.form.items()
                       if name not in self.form.menus[self.form.menu_bar]
                       and name not in opened)

    def read_message(self, title, close="ok"):
        """The message dialog that comes up, read and then closed by its OK
        button, Enter or Escape; its title, text and buttons."""
        view = self.wait_for(f"the message {title!r}", lambda v: v.message is not None)
        message = view.message
        check(message["title"] == title, f"the dialog is called {message['title']!r}, "
              f"not {title!r}")
        check(message["buttons"] == [self.T(gametexts.DIALOG_OK)],
              f"the dialog has the buttons {message['buttons']}")
        check(message["modal"], "the dialog is not modal")
        if close == "ok":
            self.click_in_dialog()
        elif close == "enter":
            self.b.key("Enter", key_code=13, text="\r")
        else:
            self.b.key("Escape", key_code=27)
        closed = self.wait_for(f"the message {title!r} to close", lambda v: v.message is None)
        check(closed.focus == "btStart", f"after the dialog the focus is on {closed.focus!r}")
        return message

    def click_in_dialog(self):
        point = self.b.js("const b = document.querySelector('#message button');"
                          "const r = b.getBoundingClientRect();"
                          "return [r.left + r.width / 2, r.top + r.height / 2];")
        self.b.click_at(*point)


def texts_for(translations, code):
    """The texts of a language by its code, from its Linguist file."""
    if code in (None, "en"):
        return Texts()
    return Texts(os.path.join(translations, f"kavelin_{code}.ts"))


__all__ = ["GamePage", "View", "gametexts", "Texts", "texts_for", "LEVEL_STEPS", "step"]
