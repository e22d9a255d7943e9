"""The AppStream metainfo passes appstreamcli without errors or warnings, names
the desktop entry it comes with, the project's licence and, as its newest release,
the version that the build makes. Its name, summary, description and release
note are given in each of the game's languages, paragraph for paragraph."""

import datetime
import os
import xml.etree.ElementTree as ET

from resource_checks import check, main, run


def body(args):
    metainfo, entry, binary, version, *languages = args
    done = run(["appstreamcli", "validate", "--no-net", "--no-color", metainfo])
    check(done.returncode == 0, f"appstreamcli validate:\n{done.stdout}{done.stderr}")

    root = ET.parse(metainfo).getroot()
    component_id = root.findtext("id")
    check(os.path.basename(metainfo) == f"{component_id}.metainfo.xml",
          f"{metainfo} is not named after its id {component_id}")
    launchable = root.findtext("launchable[@type='desktop-id']")
    check(launchable == os.path.basename(entry),
          f"launchable {launchable} is not the desktop entry {os.path.basename(entry)}")
    check(root.findtext("provides/binary") == binary, "provides/binary is not the program")
    check(root.findtext("project_license") == "MIT",
          f"project_license is {root.findtext('project_license')!r}, not MIT")

    releases = root.findall("releases/release")
    check(releases, "the metainfo lists no release")
    newest = releases[0]
    check(newest.get("version") == version,
          f"the newest release is {newest.get('version')}, the build makes {version}")
    try:
        datetime.date.fromisoformat(newest.get("date") or "")
    except ValueError:
        check(False, f"release {version} has no ISO date: {newest.get('date')!r}")

    check(languages, "no languages to look for")
    lang = "{http://www.w3.org/XML/1998/namespace}lang"
    for path in ("name", "summary", "description/p", "releases/release/description/p"):
        elements = root.findall(path)
        english = [e for e in elements if lang not in e.attrib]
        given = sorted(e.get(lang) for e in elements if lang in e.attrib)
        wanted = sorted(languages * len(english))
        check(given == wanted, f"{path} is given in {given}, not {len(english)} times in each "
                               f"of {sorted(languages)}")
        for element in elements:
            check((element.text or "").strip(), f"{path} in {element.get(lang)} is empty")


main(body)
