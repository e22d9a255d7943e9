"""The form as kavelin.ui describes it, read by the tests on their own, so that
each front end is measured against the description and not against its own
generator: every control of the client area in its order, with its kind, its
ID (one more than its place), its box in design units (pixels at 120 pixels
per inch), its caption and the line a label grows up to; the client size, the
window's place and title; and the menu tree with its captions and marks."""

import xml.etree.ElementTree as ET

DESIGN_PPI = 120
PLACES = [(row, col) for row in range(1, 5) for col in range(1, 5)]
TILES = [f"stGrid{row}{col}" for row, col in PLACES]
SHAPES = [f"shGrid{row}{col}" for row, col in PLACES]
ORDERED = [str(n) for n in range(1, 16)] + [""]


def caption(node):
    """A <string> as the texts look it up: the source and its disambiguation."""
    if node is None:
        return None
    return (node.text or "", node.get("comment"))


class FormDescription:
    def __init__(self, path):
        self.file = path
        root = ET.parse(path).getroot()
        window = root.find("widget")
        central = window.find("widget[@name='centralwidget']")
        self.controls = {}
        for place, widget in enumerate(central.findall("widget")):
            rect = widget.find("property[@name='geometry']/rect")
            edge = widget.find("property[@name='designRightEdge']/number")
            self.controls[widget.get("name")] = {
                "kind": widget.get("class"),
                "id": place + 1,
                "box": tuple(int(rect.findtext(s)) for s in ("x", "y", "width", "height")),
                "text": caption(widget.find("property[@name='text']/string")),
                "right_edge": int(edge.text) if edge is not None else None,
            }
        size = window.find("property[@name='designClientSize']/size")
        self.client = (int(size.findtext("width")), int(size.findtext("height")))
        place = window.find("property[@name='designPlace']/point")
        self.place = (int(place.findtext("x")), int(place.findtext("y")))
        self.title = caption(window.find("property[@name='windowTitle']/string"))

        # The menu tree: each menu's entries in their order, the menu bar's
        # under its own name; the captions of menus and items alike.
        bar = window.find("widget[@class='QMenuBar']")
        self.menu_bar = bar.get("name")
        self.menus = {}
        self.captions = {}
        for menu in bar.iter("widget"):
            self.menus[menu.get("name")] = [a.get("name") for a in menu.findall("addaction")]
            if menu is not bar:
                self.captions[menu.get("name")] = caption(
                    menu.find("property[@name='title']/string"))
        self.checkable, self.checked = [], set()
        for action in window.findall("action"):
            name = action.get("name")
            self.captions[name] = caption(action.find("property[@name='text']/string"))
            if action.findtext("property[@name='checkable']/bool") == "true":
                self.checkable.append(name)
            if action.findtext("property[@name='checked']/bool") == "true":
                self.checked.add(name)

    def path_to(self, item):
        """The menus to open on the way to an item, from the menu bar down,
        and the item last."""
        path = [item]
        while path[0] not in self.menus[self.menu_bar]:
            path.insert(0, next(m for m, entries in self.menus.items() if path[0] in entries))
        return path
