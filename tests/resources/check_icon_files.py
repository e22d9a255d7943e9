"""The icon theme files and the window icon's resource list: each PNG is the size
its folder names, RGBA, and free of metadata; the resource file names the small
sizes only, and the files it names exist."""

import os
import xml.etree.ElementTree as ET

from resource_checks import check, main, png_chunks, png_header

THEME_SIZES = [16, 24, 32, 48, 64, 128, 256]
WINDOW_ICON_SIZES = [16, 24, 32, 48, 64]
CRITICAL_CHUNKS = {"IHDR", "PLTE", "IDAT", "IEND"}


def check_png(path, size):
    check(os.path.isfile(path), f"{path} is missing")
    with open(path, "rb") as f:
        data = f.read()
    width, height, depth, colour = png_header(data)
    check((width, height) == (size, size), f"{path} is {width}x{height}, not {size}x{size}")
    check((depth, colour) == (8, 6), f"{path} is not 8-bit RGBA (depth {depth}, type {colour})")
    extra = [kind for kind, _ in png_chunks(data) if kind not in CRITICAL_CHUNKS]
    # Time stamps and text chunks would make every regeneration differ.
    check(not extra, f"{path} carries metadata chunks {extra}")


def body(args):
    (resources,) = args
    hicolor = os.path.join(resources, "icons", "hicolor")
    for size in THEME_SIZES:
        check_png(os.path.join(hicolor, f"{size}x{size}", "apps", "kavelin.png"), size)

    scalable = os.path.join(hicolor, "scalable", "apps", "kavelin.svg")
    with open(scalable, "rb") as copy, open(os.path.join(resources, "kavelin.svg"), "rb") as src:
        check(copy.read() == src.read(), f"{scalable} differs from resources/kavelin.svg")
    root = ET.parse(scalable).getroot()
    check(root.tag == "{http://www.w3.org/2000/svg}svg", f"{scalable} is not an SVG")

    qrc = ET.parse(os.path.join(resources, "kavelin.qrc")).getroot()
    check(qrc.tag == "RCC", "kavelin.qrc is not a Qt resource file")
    groups = qrc.findall("qresource")
    check(len(groups) == 1 and groups[0].get("prefix") == "/icons",
          "kavelin.qrc should hold one group under the prefix /icons")
    files = {f.get("alias"): f.text.strip() for f in groups[0].findall("file")}
    expected = {f"kavelin-{n}.png": n for n in WINDOW_ICON_SIZES}
    check(set(files) == set(expected), f"kavelin.qrc lists {sorted(files)}")
    for alias, size in expected.items():
        check_png(os.path.join(resources, files[alias]), size)


main(body)
