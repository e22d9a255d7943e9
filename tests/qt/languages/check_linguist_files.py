"""The Linguist files are in step with the sources: lupdate, run over the
window's sources as the update_translations target runs it, changes none of
them, and every message in them is finished: none unfinished, vanished or
obsolete, each placeholder kept, and the sixteen cells described after one
pattern.

Usage: check_linguist_files.py LUPDATE SCRATCH TS-FILES... -- SOURCES... -- OPTIONS..."""

import filecmp
import json
import os
import re
import shutil
import subprocess
import sys
import xml.etree.ElementTree as ET

CELL = re.compile(r"row (\d), column (\d)")


def fail(message):
    print(f"FAIL: {message}", file=sys.stderr)
    sys.exit(1)


def check_messages(path):
    root = ET.parse(path).getroot()
    cells = {}
    for message in root.iter("message"):
        source = message.findtext("source")
        translation = message.find("translation")
        kind = translation.get("type")
        if kind:
            fail(f"{path}: {source!r} is {kind}")
        text = translation.text or ""
        if not text.strip():
            fail(f"{path}: {source!r} has no translation")
        for placeholder in re.findall(r"%\d", source):
            if placeholder not in text:
                fail(f"{path}: {text!r} lacks {placeholder} of {source!r}")
        cell = CELL.fullmatch(source)
        if cell:
            cells[cell.groups()] = text
    # The pattern, read off the cell whose row and column differ, fills all sixteen.
    pattern = re.sub(r"[12]", lambda digit: "%" + digit.group(), cells.get(("1", "2"), ""))
    for (row, col), text in sorted(cells.items()):
        if pattern.replace("%1", row).replace("%2", col) != text:
            fail(f"{path}: row {row}, column {col} reads {text!r}, not after {pattern!r}")
    if len(cells) != 16:
        fail(f"{path}: {len(cells)} cells are described, not 16")


def main():
    args = sys.argv[1:]
    lupdate, scratch = args[0], args[1]
    first = args.index("--")
    second = args.index("--", first + 1)
    ts_files, sources, options = args[2:first], args[first + 1:second], args[second + 1:]

    shutil.rmtree(scratch, ignore_errors=True)
    os.makedirs(scratch)
    copies = []
    for path in ts_files:
        check_messages(path)
        copy = os.path.join(scratch, os.path.basename(path))
        shutil.copyfile(path, copy)
        copies.append(copy)
    project = os.path.join(scratch, "project.json")
    with open(project, "w", encoding="utf-8") as f:
        json.dump({"projectFile": project, "includePaths": [], "sources": sources,
                   "translations": copies}, f)
    done = subprocess.run([lupdate, "-project", project, *options], capture_output=True,
                          text=True)
    if done.returncode != 0:
        fail(f"lupdate exited with {done.returncode}:\n{done.stdout}{done.stderr}")
    for path, copy in zip(ts_files, copies):
        if not filecmp.cmp(path, copy, shallow=False):
            diff = subprocess.run(["diff", "-u", path, copy], capture_output=True, text=True)
            fail(f"lupdate changes {path}; run the update_translations target:\n{diff.stdout}")
    print("ok")


main()
