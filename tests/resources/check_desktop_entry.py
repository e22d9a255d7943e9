"""The desktop entry passes desktop-file-validate and points at what the package
installs: the program by its file name and the icon by its theme name. Its name,
generic name, comment and keywords are given in each of the game's languages,
and in no other."""

import configparser
import os

from resource_checks import check, main, run

THEME_SIZES = [16, 24, 32, 48, 64, 128, 256]
LOCALISED = ["Name", "GenericName", "Comment", "Keywords"]


def body(args):
    entry, resources, binary, *languages = args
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

    check(languages, "no languages to look for")
    localised = {key for key in section if "[" in key}
    expected = {f"{key}[{lang}]" for key in LOCALISED for lang in languages}
    check(localised == expected, f"the entry lacks {sorted(expected - localised)} "
                                 f"and has besides {sorted(localised - expected)}")
    for lang in languages:
        for key in LOCALISED:
            check(section[f"{key}[{lang}]"].strip(), f"{key}[{lang}] is empty")
        keywords = section[f"Keywords[{lang}]"]
        check(keywords.endswith(";") and len(keywords.split(";")) > 2 and " ;" not in keywords
              and "; " not in keywords, f"Keywords[{lang}]={keywords} is no list of words")


main(body)
