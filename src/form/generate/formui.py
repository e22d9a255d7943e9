"""Reads the form description kavelin.ui (Qt Designer's format) into plain
data, for every front end's generator: the window, its controls with their
design numbers, captions, fonts and colours, what they tell a screen reader,
the menu tree with its check marks, the connections of events to handlers,
and the timer.

All places, sizes and font heights are design units, pixels at 120 pixels per
inch. The only values written here are the defaults of the form's own
controls: a control without a font of its own has the window's, a shape is
filled white.

    import formui
    form = formui.read("src/form/kavelin.ui")
"""

from dataclasses import dataclass, field
import xml.etree.ElementTree as ET


class FormError(Exception):
    """The form lacks something a front end needs, or holds something none
    can show."""


@dataclass(frozen=True)
class Text:
    """A string of the form as Qt Linguist keys it. A text that is not
    translatable (the tiles' numbers, an empty caption) stays as written."""
    context: str
    source: str
    disambiguation: str = ""
    translator_comment: str = ""
    translatable: bool = True


@dataclass(frozen=True)
class Colour:
    red: int
    green: int
    blue: int

    def hex(self):
        """As CSS and HTML write it: "#rrggbb"."""
        return f"#{self.red:02x}{self.green:02x}{self.blue:02x}"


@dataclass(frozen=True)
class Rect:
    left: int
    top: int
    width: int
    height: int


@dataclass(frozen=True)
class Control:
    """One control of the window's client area, in the form's order."""
    name: str
    # What the control is, whatever a toolkit calls it: one of KINDS.
    kind: str
    box: Rect
    caption: Text
    # Character height in design units; the window's unless the control has
    # a font of its own.
    font_height: int
    bold: bool
    # A shape's fill; None for other controls.
    fill: Colour | None
    # The caption's colour where the form gives one, else the platform's.
    text_colour: Colour | None
    # A label grows to the left rather than past this line; None for none.
    right_edge: int | None
    # What a screen reader says beside the caption, and for an empty one.
    accessible_description: Text | None
    blank_accessible_name: Text | None
    # The group a screen reader puts it in, and the roles it reads.
    accessible_group: Text | None
    accessible_group_role: str | None
    accessible_role: str | None


@dataclass(frozen=True)
class MenuEntry:
    """A menu of the menu bar, a submenu or an item, depth first: every entry
    after the one it opens from, each menu's entries in their order."""
    name: str
    # The entry it opens from, by its place in the list; None for the bar.
    parent: int | None
    submenu: bool
    caption: Text
    checkable: bool
    checked: bool


@dataclass(frozen=True)
class Connection:
    """An event of a control or menu item, handled by the window's handler
    of the same name as the slot."""
    sender: str
    # "clicked" (a control) or "triggered" (a menu item).
    signal: str
    handler: str


@dataclass(frozen=True)
class Timer:
    """The window's one timer, which the form names by its handler."""
    name: str
    handler: str


@dataclass(frozen=True)
class Form:
    # The window class, which is also the translations' context.
    class_name: str
    title: Text
    client_width: int
    client_height: int
    place_left: int
    place_top: int
    font_height: int
    controls: list[Control] = field(default_factory=list)
    menu: list[MenuEntry] = field(default_factory=list)
    connections: list[Connection] = field(default_factory=list)
    timer: Timer | None = None

    def control(self, name):
        return next(control for control in self.controls if control.name == name)


# The kinds of control a front end makes, by the class the form gives each
# (the form's classes are the Qt window's own widgets): a centred caption that
# takes clicks, a caption that sizes itself, a framed rectangle, the push
# button.
STATIC_TEXT, LABEL, SHAPE, BUTTON = "StaticText", "Label", "Shape", "Button"
KINDS = (STATIC_TEXT, LABEL, SHAPE, BUTTON)
CONTROL_CLASSES = {"StaticText": STATIC_TEXT, "AutoSizeLabel": LABEL, "Shape": SHAPE,
                   "CaptionButton": BUTTON}
SIGNALS = {"clicked()": "clicked", "triggered()": "triggered"}
# A shape's default brush.
DEFAULT_FILL = Colour(255, 255, 255)
# The timer is named after its handler: tiShowTimer is the tick of tiShow.
TIMER_PREFIX = "ti"
TIMER_SUFFIX = "Timer"


def _need(found, what):
    if found is None:
        raise FormError(f"the form has no {what}")
    return found


def _prop(element, name):
    """The value element of the property name of element, or None."""
    for candidate in element.findall("property"):
        if candidate.get("name") == name:
            return _need(next(iter(candidate), None), f"value of {name}")
    return None


def _number(element, tag):
    return int(_need(element.find(tag), tag).text)


def _text(context, string):
    source = string.text or ""
    return Text(context=context, source=source, disambiguation=string.get("comment", ""),
                translator_comment=string.get("extracomment", ""),
                translatable=string.get("notr") != "true" and bool(source))


def _optional_text(context, element, name):
    string = _prop(element, name)
    return _text(context, string) if string is not None else None


def _optional_string(element, name):
    string = _prop(element, name)
    return string.text if string is not None else None


def _colour(element):
    return Colour(*(_number(element, part) for part in ("red", "green", "blue")))


def _optional_colour(element, name):
    found = _prop(element, name)
    return _colour(found) if found is not None else None


def _controls(context, client, window_font, tab_stops):
    controls = []
    for widget in client.findall("widget"):
        form_class, name = widget.get("class"), widget.get("name")
        if form_class not in CONTROL_CLASSES:
            raise FormError(f"{name} is a {form_class}, which is none of the form's controls "
                            f"({', '.join(CONTROL_CLASSES)})")
        kind = CONTROL_CLASSES[form_class]
        box = _need(_prop(widget, "geometry"), f"geometry of {name}")
        own_height = _prop(widget, "designFontHeight")
        font = _prop(widget, "font")
        caption = _prop(widget, "text")
        edge = _prop(widget, "designRightEdge")
        fill = _optional_colour(widget, "brushColor")
        controls.append(Control(
            name=name,
            kind=kind,
            box=Rect(*(_number(box, part) for part in ("x", "y", "width", "height"))),
            caption=_text(context, caption if caption is not None else ET.Element("string")),
            font_height=int(own_height.text) if own_height is not None else window_font,
            bold=font is not None and font.findtext("bold") == "true",
            fill=(fill or DEFAULT_FILL) if kind == SHAPE else fill,
            text_colour=_optional_colour(widget, "fontColor"),
            right_edge=int(edge.text) if edge is not None else None,
            accessible_description=_optional_text(context, widget, "accessibleDescription"),
            blank_accessible_name=_optional_text(context, widget, "blankAccessibleName"),
            accessible_group=_optional_text(context, widget, "accessibleGroup"),
            accessible_group_role=_optional_string(widget, "accessibleGroupRole"),
            accessible_role=_optional_string(widget, "accessibleRole"),
        ))
    # Qt's uic reads the tab order itself; a stop that names no control is
    # still the form's mistake, and no generator should take it in silence.
    names = {control.name for control in controls}
    for stop in tab_stops:
        if stop not in names:
            raise FormError(f"the tab order names {stop}, which is not on the window")
    return controls


def _menu(context, window, menu_bar):
    menus = {menu.get("name"): menu for menu in window.iter("widget")
             if menu.get("class") == "QMenu"}
    actions = {action.get("name"): action for action in window.findall("action")}
    entries = []

    def add(parent_element, parent_index):
        for added in parent_element.findall("addaction"):
            name = added.get("name")
            index = len(entries)
            if name in menus:
                title = _need(_prop(menus[name], "title"), f"title of {name}")
                entries.append(MenuEntry(name, parent_index, True,
                                         _text(context, title), False, False))
                add(menus[name], index)
            elif name in actions:
                action = actions[name]
                text = _need(_prop(action, "text"), f"text of {name}")
                checkable, checked = (_prop(action, flag) for flag in ("checkable", "checked"))
                entries.append(MenuEntry(
                    name, parent_index, False, _text(context, text),
                    checkable is not None and checkable.text == "true",
                    checked is not None and checked.text == "true"))
            elif name != "separator":
                raise FormError(f"the menu names {name}, which the form does not hold")

    add(menu_bar, None)
    return entries


def _connections(form_class, root):
    connections = []
    for connection in root.iterfind("connections/connection"):
        sender, signal, receiver, slot = (_need(connection.findtext(part), part) for part in
                                          ("sender", "signal", "receiver", "slot"))
        if receiver != form_class:
            raise FormError(f"{sender} is connected to {receiver}, not to the window")
        if signal not in SIGNALS:
            raise FormError(f"{sender}: the form's events are {', '.join(SIGNALS)}, "
                            f"not {signal}")
        if not slot.endswith("()"):
            raise FormError(f"{sender}: the handler {slot} takes arguments")
        connections.append(Connection(sender, SIGNALS[signal], slot[:-2]))
    return connections


def _timer(root):
    timers = [slot.text[:-2] for slot in root.iterfind("slots/slot")
              if slot.text.startswith(TIMER_PREFIX) and slot.text.endswith(TIMER_SUFFIX + "()")]
    if len(timers) > 1:
        raise FormError(f"the form names {len(timers)} timers; the window has one")
    if not timers:
        return None
    return Timer(name=timers[0][:-len(TIMER_SUFFIX)], handler=timers[0])


def parse(root):
    """The Form of a parsed .ui document's root element."""
    form_class = _need(root.findtext("class"), "class")
    window = _need(root.find("widget"), "window")
    client = _need(window.find("widget[@class='QWidget']"), "client area")
    menu_bar = _need(window.find("widget[@class='QMenuBar']"), "menu bar")
    window_font = int(_need(_prop(client, "designFontHeight"), "font height").text)
    client_size = _need(_prop(window, "designClientSize"), "client size")
    place = _need(_prop(window, "designPlace"), "place")
    title = _need(_prop(window, "windowTitle"), "window title")
    tab_stops = [stop.text for stop in root.iterfind("tabstops/tabstop")]
    return Form(
        class_name=form_class,
        title=_text(form_class, title),
        client_width=_number(client_size, "width"),
        client_height=_number(client_size, "height"),
        place_left=_number(place, "x"),
        place_top=_number(place, "y"),
        font_height=window_font,
        controls=_controls(form_class, client, window_font, tab_stops),
        menu=_menu(form_class, window, menu_bar),
        connections=_connections(form_class, root),
        timer=_timer(root),
    )


def read(path):
    """The Form of the .ui file at path. Raises FormError, naming the file,
    when the form is not one the front ends can lay out."""
    try:
        return parse(ET.parse(path).getroot())
    except (FormError, ET.ParseError, ValueError) as error:
        raise FormError(f"{path}: {error}") from error
