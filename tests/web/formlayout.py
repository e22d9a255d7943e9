"""The form as kavelin.ui describes it, read here on its own so that the page
is measured against the description and not against its own generator: each
control's box in CSS pixels of the 96-DPI window (design units are pixels at
120 pixels per inch), the menu tree with its captions and marks."""

import xml.etree.ElementTree as ET

DESIGN_PPI = 120
CSS_PPI = 96
PLACES = [(row, col) for row in range(1, 5) for col in range(1, 5)]
TILES = [f"stGrid{row}{col}" for row, col in PLACES]
SHAPES = [f"shGrid{row}{col}" for row, col in PLACES]
ORDERED = [str(n) for n in range(1, 16)] + [""]


def css(design):
    return design * CSS_PPI / DESIGN_PPI


def caption(node):
    """A <string> as the texts look it up: the source and its disambiguation."""
    if node is None:
        return None
    return (node.text or "", node.get("comment"))


class Form:
    def __init__(self, path):
        root = ET.parse(path).getroot()
        window = root.find("widget")
        central = window.find("widget[@name='centralwidget']")
        self.controls = {}
        for widget in central.findall("widget"):
            rect = widget.find("property[@name='geometry']/rect")
            edge = widget.find("property[@name='designRightEdge']/number")
            self.controls[widget.get("name")] = {
                "kind": widget.get("class"),
                "box": tuple(int(rect.findtext(s)) for s in ("x", "y", "width", "height")),
                "text": caption(widget.find("property[@name='text']/string")),
                "right_edge": int(edge.text) if edge is not None else None,
            }
        size = window.find("property[@name='designClientSize']/size")
        self.client = (int(size.findtext("width")), int(size.findtext("height")))
        self.title = caption(window.find("property[@name='windowTitle']/string"))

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

    def box(self, name):
        """The control's box in CSS pixels from the client area's corner."""
        return tuple(css(n) for n in self.controls[name]["box"])

    def path(self, item):
        """The menus to open on the way to an item, from the menu bar down,
        and the item last."""
        path = [item]
        while path[0] not in self.menus[self.menu_bar]:
            path.insert(0, next(m for m, entries in self.menus.items() if path[0] in entries))
        return path

    def items(self):
        """Every menu and item under the menu bar."""
        return [name for name in self.captions]

    def group(self, item):
        """The radio group an option item belongs to: its siblings."""
        menu = self.path(item)[-2]
        return [name for name in self.menus[menu] if name in self.checkable]
