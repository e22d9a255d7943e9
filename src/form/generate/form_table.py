"""Turns the form description (Qt Designer's .ui) into the C++ table
KavelinForm (form/formdescription.h), as uic turns it into code for Qt: a
front end that lays its window out from data rather than from generated code
reads this table.

    form_table.py FORM.ui OUTPUT.cpp [--header form/formdescription.h]

--header is the description's header as the output includes it, from the
include root of the target that compiles the table. Every number of the
table comes from the form (formui.py)."""

import argparse
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..",
                                "generate"))

from cstrings import narrow, write  # noqa: E402
import formui  # noqa: E402

SIGNALS = {"clicked": "Clicked", "triggered": "Triggered"}


def caption(text):
    """A TCaption literal."""
    disambiguation = text.disambiguation if text.translatable else ""
    return (f"{{{{{narrow(text.context)}, {narrow(text.source)}, {narrow(disambiguation)}}}, "
            f"{str(text.translatable).lower()}}}")


def colour(value):
    """As the game's TColor holds it: 0x00BBGGRR."""
    return f"0x{value.blue << 16 | value.green << 8 | value.red:06X}"


def spoken(context, text):
    """A TCaption literal for what a screen reader is told; an empty text
    where the form gives none."""
    return caption(text or formui.Text(context, "", translatable=False))


def control_row(context, control):
    box = control.box
    edge = control.right_edge if control.right_edge is not None else "NoRightEdge"
    ink = (f"true, {colour(control.text_colour)}" if control.text_colour is not None
           else "false, 0x000000")
    return (f"    {{TControlKind::{control.kind}, {narrow(control.name)}, "
            f"{{{box.left}, {box.top}, {box.width}, {box.height}}}, {control.font_height}, "
            f"{str(control.bold).lower()}, {caption(control.caption)}, "
            f"{colour(control.fill or formui.DEFAULT_FILL)}, {edge}, {ink}, "
            f"{spoken(context, control.accessible_description)}, "
            f"{spoken(context, control.blank_accessible_name)}}},")


def menu_row(entry):
    parent = entry.parent if entry.parent is not None else -1
    return (f"    {{{narrow(entry.name)}, {parent}, {str(entry.submenu).lower()}, "
            f"{caption(entry.caption)}, {str(entry.checked).lower()}}},")


def connection_row(connection):
    return (f"    {{{narrow(connection.sender)}, TSignal::{SIGNALS[connection.signal]}, "
            f"{narrow(connection.handler)}}},")


def generate(form, form_name, header):
    lines = [
        f"// Generated from {form_name} by form_table.py; edit the form, not this.",
        "",
        f'#include "{header}"',
        "",
        "namespace {",
        "",
        "constexpr TControlDescription Controls[] = {",
        *(control_row(form.class_name, control) for control in form.controls),
        "};",
        "",
        "constexpr TMenuEntryDescription Menu[] = {",
        *(menu_row(entry) for entry in form.menu),
        "};",
        "",
        "constexpr TConnection Connections[] = {",
        *(connection_row(connection) for connection in form.connections),
        "};",
        "",
        "} // namespace",
        "",
        "const TFormDescription KavelinForm = {",
        f"    {narrow(form.class_name)},",
        f"    {caption(form.title)},",
        f"    {form.client_width},",
        f"    {form.client_height},",
        f"    {form.place_left},",
        f"    {form.place_top},",
        "    Controls,",
        "    Menu,",
        "    Connections,",
        f"    {{{narrow(form.timer.name)}, {narrow(form.timer.handler)}}},",
        "};",
        "",
    ]
    return "\n".join(lines)


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("form")
    parser.add_argument("output")
    parser.add_argument("--header", default="form/formdescription.h")
    arguments = parser.parse_args(argv[1:])
    try:
        form = formui.read(arguments.form)
    except formui.FormError as error:
        sys.exit(str(error))
    if form.timer is None:
        sys.exit(f"{arguments.form}: the form names no timer; the demonstration needs one")
    write(arguments.output, generate(form, os.path.basename(arguments.form), arguments.header))


if __name__ == "__main__":
    main(sys.argv)
