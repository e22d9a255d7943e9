"""Turns the form description (Qt Designer's .ui) into the C++ table that the
Win32 window is laid out from, as uic turns it into code for Qt.

    form_table.py FORM.ui OUTPUT.cpp

Every number of the table comes from the form; the only values written here
are the defaults of the form's own controls (a shape is filled white, a
control without a font of its own has the window's)."""

import sys
import xml.etree.ElementTree as ET

from cstrings import narrow, write

KINDS = {
    "StaticText": "StaticText",
    "AutoSizeLabel": "Label",
    "Shape": "Shape",
    "CaptionButton": "Button",
}
SIGNALS = {"clicked()": "Clicked", "triggered()": "Triggered"}
# A shape's default brush.
DEFAULT_FILL = 0x00FFFFFF
# Command IDs of the menu lie apart from the control IDs.
FIRST_CONTROL_ID = 1
FIRST_MENU_ID = 1001


class FormError(Exception):
    pass


def need(found, what):
    if found is None:
        raise FormError(f"the form has no {what}")
    return found


def prop(element, name):
    """The value element of the property name of element, or None."""
    for candidate in element.findall("property"):
        if candidate.get("name") == name:
            return need(next(iter(candidate), None), f"value of {name}")
    return None


def number(element, tag):
    return int(need(element.find(tag), tag).text)


def caption(context, string):
    """A TCaption literal for a <string> element."""
    text = string.text or ""
    if string.get("notr") == "true" or not text:
        return f"{{{{{narrow(context)}, {narrow(text)}, \"\"}}, false}}"
    return (f"{{{{{narrow(context)}, {narrow(text)}, {narrow(string.get('comment', ''))}}}, "
            "true}")


def colour(element):
    red, green, blue = (number(element, part) for part in ("red", "green", "blue"))
    return blue << 16 | green << 8 | red


def control_rows(context, client, window_font, tab_order):
    rows, names = [], []
    for index, widget in enumerate(client.findall("widget")):
        cls, name = widget.get("class"), widget.get("name")
        if cls not in KINDS:
            raise FormError(f"{name}: no Win32 control stands for {cls}")
        box = need(prop(widget, "geometry"), f"geometry of {name}")
        left, top, width, height = (number(box, part) for part in ("x", "y", "width", "height"))
        own_height = prop(widget, "designFontHeight")
        font = prop(widget, "font")
        bold = font is not None and font.findtext("bold") == "true"
        own_font = own_height is not None or font is not None
        font_height = int(own_height.text) if own_height is not None else window_font
        text = prop(widget, "text")
        caption_literal = caption(context, text if text is not None else ET.Element("string"))
        fill = prop(widget, "brushColor")
        fill_value = colour(fill) if fill is not None else DEFAULT_FILL
        edge = prop(widget, "designRightEdge")
        right_edge = int(edge.text) if edge is not None else "NoRightEdge"
        order = tab_order.get(name, "NoTabOrder")
        ink = prop(widget, "fontColor")
        ink_literal = f"true, 0x{colour(ink):06X}" if ink is not None else "false, 0x000000"
        spoken = [caption(context, prop(widget, part) if prop(widget, part) is not None
                          else ET.Element("string"))
                  for part in ("accessibleDescription", "blankAccessibleName")]
        rows.append(
            f"    {{TControlKind::{KINDS[cls]}, {narrow(name)}, {FIRST_CONTROL_ID + index}, "
            f"{{{left}, {top}, {width}, {height}}}, {font_height}, {str(bold).lower()}, "
            f"{str(own_font).lower()}, {caption_literal}, 0x{fill_value:06X}, {right_edge}, "
            f"{order}, {ink_literal}, {spoken[0]}, {spoken[1]}}},")
        names.append(name)
    return rows, names


def menu_rows(context, window, menu_bar):
    menus = {menu.get("name"): menu for menu in window.iter("widget")
             if menu.get("class") == "QMenu"}
    actions = {action.get("name"): action for action in window.findall("action")}
    rows, names = [], []

    def entries(parent_element, parent_index):
        for added in parent_element.findall("addaction"):
            name = added.get("name")
            index = len(rows)
            if name in menus or name in actions:
                names.append(name)
            if name in menus:
                title = need(prop(menus[name], "title"), f"title of {name}")
                rows.append(f"    {{{narrow(name)}, {FIRST_MENU_ID + index}, {parent_index}, "
                            f"true, {caption(context, title)}, false}},")
                entries(menus[name], index)
            elif name in actions:
                text = need(prop(actions[name], "text"), f"text of {name}")
                checked = prop(actions[name], "checked")
                marked = checked is not None and checked.text == "true"
                rows.append(f"    {{{narrow(name)}, {FIRST_MENU_ID + index}, {parent_index}, "
                            f"false, {caption(context, text)}, {str(marked).lower()}}},")
            elif name != "separator":
                raise FormError(f"the menu names {name}, which the form does not hold")

    entries(menu_bar, -1)
    return rows, names


def connection_rows(form_class, root):
    rows = []
    for connection in root.iterfind("connections/connection"):
        sender, signal, receiver, slot = (need(connection.findtext(part), part) for part in
                                          ("sender", "signal", "receiver", "slot"))
        if receiver != form_class:
            raise FormError(f"{sender} is connected to {receiver}, not to the window")
        if signal not in SIGNALS:
            raise FormError(f"{sender}: no Win32 event stands for {signal}")
        if not slot.endswith("()"):
            raise FormError(f"{sender}: the slot {slot} takes arguments")
        rows.append(f"    {{{narrow(sender)}, TSignal::{SIGNALS[signal]}, {narrow(slot[:-2])}}},")
    return rows


def generate(form_path):
    root = ET.parse(form_path).getroot()
    form_class = need(root.findtext("class"), "class")
    window = need(root.find("widget"), "window")
    client = need(window.find("widget[@class='QWidget']"), "client area")
    menu_bar = need(window.find("widget[@class='QMenuBar']"), "menu bar")
    window_font = int(need(prop(client, "designFontHeight"), "font height").text)
    client_size = need(prop(window, "designClientSize"), "client size")
    place = need(prop(window, "designPlace"), "place")
    title = need(prop(window, "windowTitle"), "window title")
    tab_order = {stop.text: index for index, stop in enumerate(root.iterfind("tabstops/tabstop"))}

    controls, names = control_rows(form_class, client, window_font, tab_order)
    for stop in tab_order:
        if stop not in names:
            raise FormError(f"the tab order names {stop}, which is not on the window")
    menu, menu_names = menu_rows(form_class, window, menu_bar)
    connections = connection_rows(form_class, root)

    ids = ", ".join(f"{name} {FIRST_CONTROL_ID + index}" for index, name in enumerate(names))
    commands = ", ".join(f"{name} {FIRST_MENU_ID + index}"
                         for index, name in enumerate(menu_names))
    lines = [
        f"// Generated from {form_path.split('/')[-1]} by form_table.py; edit the form, not this.",
        f"// Control IDs: {ids}.",
        f"// Menu command IDs: {commands}.",
        "",
        '#include "formdescription.h"',
        "",
        "namespace {",
        "",
        "constexpr TControlDescription Controls[] = {",
        *controls,
        "};",
        "",
        "constexpr TMenuEntryDescription Menu[] = {",
        *menu,
        "};",
        "",
        "constexpr TConnection Connections[] = {",
        *connections,
        "};",
        "",
        "} // namespace",
        "",
        "const TFormDescription KavelinForm = {",
        f"    {narrow(form_class)},",
        f"    {caption(form_class, title)},",
        f"    {number(client_size, 'width')},",
        f"    {number(client_size, 'height')},",
        f"    {number(place, 'x')},",
        f"    {number(place, 'y')},",
        f"    {window_font},",
        "    Controls,",
        "    Menu,",
        "    Connections,",
        "};",
        "",
    ]
    return "\n".join(lines)


def main(argv):
    if len(argv) != 3:
        sys.exit(__doc__)
    try:
        write(argv[2], generate(argv[1]))
    except (FormError, ET.ParseError, ValueError) as error:
        sys.exit(f"{argv[1]}: {error}")


if __name__ == "__main__":
    main(sys.argv)
