"""The form as kavelin.ui describes it (the tests' own reader, formreader.py),
measured as the page lays it out: each control's box in CSS pixels of the
96-DPI window (design units are pixels at 120 pixels per inch)."""

import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "shared"))

from formreader import DESIGN_PPI, ORDERED, PLACES, SHAPES, TILES, FormDescription  # noqa: E402

__all__ = ["CSS_PPI", "DESIGN_PPI", "ORDERED", "PLACES", "SHAPES", "TILES", "Form", "css"]

CSS_PPI = 96


def css(design):
    return design * CSS_PPI / DESIGN_PPI


class Form(FormDescription):
    def box(self, name):
        """The control's box in CSS pixels from the client area's corner."""
        return tuple(css(n) for n in self.controls[name]["box"])

    def path(self, item):
        """The menus to open on the way to an item, from the menu bar down,
        and the item last."""
        return self.path_to(item)

    def items(self):
        """Every menu and item under the menu bar."""
        return [name for name in self.captions]

    def group(self, item):
        """The radio group an option item belongs to: its siblings."""
        menu = self.path(item)[-2]
        return [name for name in self.menus[menu] if name in self.checkable]
