"""Writes the form description for uic without its connections and slots.

    form_for_uic.py FORM.ui OUTPUT.ui

The window runs the game's handlers from the form's connections as the other
front ends do, from the form's table; uic would instead connect each event to
a slot of the window by its name, one forwarding slot per handler."""

import sys
import xml.etree.ElementTree as ET


def main(argv):
    source, output = argv[1:]
    tree = ET.parse(source)
    root = tree.getroot()
    for part in ("connections", "slots"):
        for element in root.findall(part):
            root.remove(element)
    tree.write(output, encoding="UTF-8", xml_declaration=True)


if __name__ == "__main__":
    main(sys.argv)
