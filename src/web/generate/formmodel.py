"""The form description (Qt Designer's .ui) as the page needs it: the window,
its controls with their design boxes and texts, the menu tree and the
connections of events to the window's handlers."""

import xml.etree.ElementTree as ET
from dataclasses import dataclass, field


class FormError(Exception):
    pass


@dataclass
class Text:
    """A text of the form: its English source, the Linguist comment that
    tells it apart, and whether it is translated at all."""
    source: str
    comment: str = ""
    translated: bool = True


@dataclass
class Control:
    kind: str
    name: str
    box: tuple  # left, top, width, height in design units
    font_height: int
    bold: bool
    text: Text
    fill: tuple = None  # red, green, blue
    right_edge: int = None
    description: Text = None
    blank_name: Text = None
    group: Text = None
    group_role: str = None
    role: str = None


@dataclass
class MenuEntry:
    name: str
    text: Text
    checkable: bool = False
    checked: bool = False
    entries: list = field(default_factory=list)


@dataclass
class Form:
    class_name: str
    title: Text
    client_size: tuple
    font_height: int
    controls: list
    menu: list
    connections: list  # (sender, signal, slot)
    tab_order: list


def _need(found, what):
    if found is None:
        raise FormError(f"the form has no {what}")
    return found


def _prop(element, name):
    for candidate in element.findall("property"):
        if candidate.get("name") == name:
            return _need(next(iter(candidate), None), f"value of {name}")
    return None


def _number(element, tag):
    return int(_need(element.find(tag), tag).text)


def _text(string):
    if string is None:
        return None
    return Text(string.text or "", string.get("comment", ""),
                string.get("notr") != "true" and bool(string.text))


def _control(widget, window_font):
    name = widget.get("name")
    box = _need(_prop(widget, "geometry"), f"geometry of {name}")
    own_height = _prop(widget, "designFontHeight")
    font = _prop(widget, "font")
    fill = _prop(widget, "brushColor")
    edge = _prop(widget, "designRightEdge")
    role = _prop(widget, "accessibleRole")
    group_role = _prop(widget, "accessibleGroupRole")
    return Control(
        kind=widget.get("class"), name=name,
        box=tuple(_number(box, part) for part in ("x", "y", "width", "height")),
        font_height=int(own_height.text) if own_height is not None else window_font,
        bold=font is not None and font.findtext("bold") == "true",
        text=_text(_prop(widget, "text")) or Text("", "", False),
        fill=tuple(_number(fill, c) for c in ("red", "green", "blue")) if fill is not None
        else None,
        right_edge=int(edge.text) if edge is not None else None,
        description=_text(_prop(widget, "accessibleDescription")),
        blank_name=_text(_prop(widget, "blankAccessibleName")),
        group=_text(_prop(widget, "accessibleGroup")),
        group_role=group_role.text if group_role is not None else None,
        role=role.text if role is not None else None)


def _menu(window, menu_bar):
    menus = {m.get("name"): m for m in window.iter("widget") if m.get("class") == "QMenu"}
    actions = {a.get("name"): a for a in window.findall("action")}

    def entries(parent):
        found = []
        for added in parent.findall("addaction"):
            name = added.get("name")
            if name in menus:
                entry = MenuEntry(name, _text(_need(_prop(menus[name], "title"),
                                                    f"title of {name}")))
                entry.entries = entries(menus[name])
            elif name in actions:
                checkable = _prop(actions[name], "checkable")
                checked = _prop(actions[name], "checked")
                entry = MenuEntry(name, _text(_need(_prop(actions[name], "text"),
                                                    f"text of {name}")),
                                  checkable is not None and checkable.text == "true",
                                  checked is not None and checked.text == "true")
            elif name == "separator":
                continue
            else:
                raise FormError(f"the menu names {name}, which the form does not hold")
            found.append(entry)
        return found

    return entries(menu_bar)


def load(path):
    root = ET.parse(path).getroot()
    window = _need(root.find("widget"), "window")
    client = _need(window.find("widget[@class='QWidget']"), "client area")
    menu_bar = _need(window.find("widget[@class='QMenuBar']"), "menu bar")
    window_font = int(_need(_prop(client, "designFontHeight"), "font height").text)
    size = _need(_prop(window, "designClientSize"), "client size")
    connections = []
    for connection in root.iterfind("connections/connection"):
        sender, signal, slot = (_need(connection.findtext(part), part)
                                for part in ("sender", "signal", "slot"))
        if not slot.endswith("()"):
            raise FormError(f"{sender}: the slot {slot} takes arguments")
        connections.append((sender, signal, slot[:-2]))
    return Form(
        class_name=_need(root.findtext("class"), "class"),
        title=_text(_need(_prop(window, "windowTitle"), "window title")),
        client_size=(_number(size, "width"), _number(size, "height")),
        font_height=window_font,
        controls=[_control(w, window_font) for w in client.findall("widget")],
        menu=_menu(window, menu_bar),
        connections=connections,
        tab_order=[stop.text for stop in root.iterfind("tabstops/tabstop")])
