"""The desktop entry passes desktop-file-validate and points at what the package
installs: the program by its file name and the icon by its theme name."""

import configparser
import os

from resource_checks import check, main, run

THEME_SIZES = [16, 24, 32, 48, 64, 128, 256]


def body(args):
    entry, resources, binary = args
    done = run(["desktop-file-validate", entry])
    output = done.stdout + done.stderr
    check(done.returncode == 0 and "error:" not in output and "warning:" not in output,
          f"desktop-file-validate:\n{output}")

    parser = configparser.ConfigParser(interpolation=None)
    parser.optionxform = str  # keys are case-sensitive
    parser.read(entry, encoding="utf-8")
    section = parser["Desktop Entry"]
    check(section.get("Exec", "").split()[0] == binary,
          f"Exec={section.get('Exec')} does not start the program {binary}")
    icon = section.get("Icon", "")
    for size in THEME_SIZES:
        path = os.path.join(resources, "icons", "hicolor", f"{size}x{size}", "apps", icon + ".png")
        check(os.path.isfile(path), f"Icon={icon}: no {size}x{size} theme icon of that name")


main(body)
