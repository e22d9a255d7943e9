"""The AppStream metainfo passes appstreamcli without errors or warnings, names
the desktop entry it comes with, the project's licence and, as its newest release,
the version that the build makes."""

import datetime
import os
import xml.etree.ElementTree as ET

from resource_checks import check, main, run


def body(args):
    metainfo, entry, binary, version = args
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


main(body)
