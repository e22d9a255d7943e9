"""The game's window as the reader sees it from outside, named after the form
description: the controls of kavelin.ui in their order, a control's ID being
one more than its place, at the places the form gives them scaled from 120
design pixels per inch to the screen's."""

import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "shared"))

from formreader import DESIGN_PPI, FormDescription  # noqa: E402
from player import Reading  # noqa: E402

MAIN_CLASS = "TfKavelin"
MESSAGE_BOX_CLASS = "#32770"


class Form(FormDescription):
    """The controls of the form description: name, kind, design box and ID."""

    def box(self, name):
        return self.controls[name]["box"]

    def menu_keys(self, item):
        """The keys that choose a menu item, without access letters: F10
        selects the menu bar's first title, Right moves along the bar, Down
        opens a menu at its first entry and moves down it, Right opens a
        submenu at its first entry, Return chooses."""
        path = self.path_to(item)
        keys = ["F10"] + ["Right"] * self.menus[self.menu_bar].index(path[0]) + ["Down"]
        for depth, (menu, entry) in enumerate(zip(path, path[1:])):
            if depth:
                keys.append("Right")
            keys += ["Down"] * self.menus[menu].index(entry)
        return keys + ["Return"]

    def id(self, name):
        return self.controls[name]["id"]


def scaled(value, dpi):
    return value * dpi / DESIGN_PPI


def center(rect):
    left, top, right, bottom = rect
    return (left + right) // 2, (top + bottom) // 2


class View(Reading):
    """One reading: the main window, its controls by name, and the message
    boxes that are up."""

    def __init__(self, document, form):
        self.document = document
        self.form = form
        windows = document["windows"]
        mains = [w for w in windows if w["class"] == MAIN_CLASS]
        self.main = mains[0] if mains else None
        self.boxes = [w for w in windows if w["class"] == MESSAGE_BOX_CLASS and w["visible"]]
        self.others = [w for w in windows if w not in mains and w not in self.boxes]
        self.by_id = {}
        if self.main:
            for control in self.main["controls"]:
                self.by_id.setdefault(control["id"], control)

    def control(self, name):
        return self.by_id.get(self.form.id(name))

    def middle(self, name):
        """The middle of a control on the screen."""
        return center(self.control(name)["rect"])

    def client_point(self, x, y):
        """A place given in design units of the client area, on the screen."""
        dpi = self.document["dpi"]
        left, top = self.main["client"][:2]
        return left + round(scaled(x, dpi)), top + round(scaled(y, dpi))

    def rest_point(self):
        """Where the pointer rests while keys go to the game, which it must be
        over: the client area below the board, left of the button, away from
        every menu and submenu that the keys open, which would take the
        pointer's place as a choice."""
        return self.client_point(100, 540)

    def box(self):
        return self.boxes[0] if self.boxes else None


def box_texts(box):
    """The texts of a message box's static controls, the icon's empty one
    left out."""
    return [c["text"] for c in box["controls"]
            if c["class"].lower() == "static" and c["visible"] and c["text"]]


SS_TYPEMASK, SS_ICON = 0x1F, 0x3


def box_has_icon(box):
    return any(c["class"].lower() == "static" and c["style"] & SS_TYPEMASK == SS_ICON
               for c in box["controls"])


def box_buttons(box):
    return [c for c in box["controls"] if c["class"].lower() == "button" and c["visible"]]


def describe(document):
    """A reading, one line a window or control, for a failure report."""
    lines = [f"{document['dpi']} pixels per inch"]
    for window in document["windows"]:
        lines.append(f"{window['class']} {window['title']!r} at {window['rect']}, client "
                     f"{window['client']}{'' if window['visible'] else ', hidden'}")
        for c in window["controls"]:
            lines.append(f"  {c['id']:5} {c['class']} {c['text']!r} at {c['rect']}"
                         f"{'' if c['visible'] else ', hidden'}")
    return "\n".join(lines)
