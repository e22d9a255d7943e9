"""The AppStream metainfo passes appstreamcli without errors or warnings, names
the desktop entry it comes with and shows the screenshot kept in docs/."""

import os
import xml.etree.ElementTree as ET

from resource_checks import check, main, run

SCREENSHOT_PATH = "/docs/kavelin.png"


def body(args):
    metainfo, entry, binary = args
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
    images = [i.text.strip() for i in root.findall("screenshots/screenshot/image")]
    check(any(i.startswith("https://") and i.endswith(SCREENSHOT_PATH) for i in images),
          f"no screenshot at {SCREENSHOT_PATH} among {images}")


main(body)
