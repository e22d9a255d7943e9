"""The manual page kavelin(6): man and groff render it without a single warning,
its NAME line makes a proper whatis entry, it carries the sections a reader
looks for and the version that the build makes, and it names every entry of the
window's menus by the path a player clicks."""

import os
import re
import xml.etree.ElementTree as ET

from resource_checks import check, main, run, run_ok

SECTIONS = ["NAME", "SYNOPSIS", "DESCRIPTION", "OPTIONS", "MENUS", "FILES", "COPYRIGHT"]


def menu_paths(ui):
    """'Menu -> entry' for every entry of each menu of the menu bar, by caption."""
    root = ET.parse(ui).getroot()
    captions = {a.get("name"): a.findtext("property[@name='text']/string")
                for a in root.iter("action")}
    menus = {m.get("name"): m for m in root.iter("widget") if m.get("class") == "QMenu"}
    for menu in menus.values():
        captions[menu.get("name")] = menu.findtext("property[@name='title']/string")
    bar = next(w for w in root.iter("widget") if w.get("class") == "QMenuBar")
    return [f"{captions[top.get('name')]} -> {captions[entry.get('name')]}"
            for top in bar.findall("addaction")
            for entry in menus[top.get("name")].findall("addaction")]


def body(args):
    page, ui, version = args
    env = dict(os.environ, LC_ALL="C", MANWIDTH="200")
    for command in (["man", "--warnings", "-l", page], ["groff", "-w", "all", "-man", "-z", page]):
        done = run(command, env=env)
        check(done.returncode == 0 and not done.stderr.strip(),
              f"{' '.join(command)} warns:\n{done.stderr}")

    whatis = run_ok(["lexgrog", page], env=env).stdout
    check(re.search(r'"kavelin - \S', whatis), f"no whatis entry for kavelin: {whatis}")

    # Plain ASCII text: the arrows of the menu paths come out as "->".
    text = run_ok(["man", "-l", "-Tascii", "-P", "cat", page], env=env).stdout
    text = re.sub(r".\x08", "", text)  # bold and underline by overstriking
    headings = [line for line in text.splitlines() if re.fullmatch(r"[A-Z][A-Z ]+", line)]
    check(headings == SECTIONS, f"the sections are {headings}, not {SECTIONS}")
    check(re.search(rf"Kavelin {re.escape(version)}\s", text.splitlines()[-1]),
          f"the footer does not name version {version}: {text.splitlines()[-1]!r}")
    flat = " ".join(text.split())
    missing = [path for path in menu_paths(ui) if path not in flat]
    check(not missing, f"the manual page does not name {missing}")


main(body)
