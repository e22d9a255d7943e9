"""The Debian copyright file parses as machine-readable (DEP-5) with Debian's own
parser and puts every file of the project under MIT, with the holder of LICENSE
and its very terms; the changelog parses with dpkg-parsechangelog, and its
newest entry is the version that the build makes."""

import os

from resource_checks import check, main, run_ok

try:
    from debian import copyright as dep5
except ImportError:
    dep5 = None


def licence_terms(licence):
    """LICENSE from the permission notice on, and its holder's line."""
    with open(licence, encoding="utf-8") as f:
        lines = f.read().strip().splitlines()
    holder = next(line for line in lines if line.startswith("Copyright"))
    start = next(i for i, line in enumerate(lines) if line.startswith("Permission"))
    return holder, "\n".join(lines[start:])


def licence_text(parsed, paragraph):
    """The terms that a Files paragraph carries or a stand-alone paragraph gives."""
    if paragraph.license.text:
        return paragraph.license.text
    for standalone in parsed.all_license_paragraphs():
        if standalone.license.synopsis == paragraph.license.synopsis:
            return standalone.license.text
    return ""


def check_copyright(copyright_file, licence, source_root):
    check(dep5 is not None, "python3-debian is missing (Debian package python3-debian)")
    with open(copyright_file, encoding="utf-8") as f:
        try:
            parsed = dep5.Copyright(f, strict=True)
        except (dep5.Error, ValueError) as error:
            check(False, f"{copyright_file} is not machine-readable: {error}")
    check(parsed.header.known_format(), f"unknown Format {parsed.header.format}")

    holder, terms = licence_terms(licence)
    for name in ("LICENSE", "src/qt/app/main.cpp", "resources/kavelin.svg", "docs/kavelin.6"):
        check(os.path.exists(os.path.join(source_root, name)), f"{name} went away")
        paragraph = parsed.find_files_paragraph(name)
        check(paragraph is not None, f"no Files paragraph covers {name}")
        check(paragraph.license.synopsis == "MIT",
              f"{name} is under {paragraph.license.synopsis!r}, not MIT")
        check(holder.endswith(paragraph.copyright.strip()),
              f"copyright {paragraph.copyright!r} is not the holder of LICENSE: {holder!r}")
        check(licence_text(parsed, paragraph).strip() == terms,
              "the MIT terms differ from those of LICENSE")


def check_changelog(changelog, version):
    done = run_ok(["dpkg-parsechangelog", "-l", changelog], env=dict(os.environ, LC_ALL="C"))
    check("warning" not in done.stderr, f"dpkg-parsechangelog:\n{done.stderr}")
    parsed = dict(line.split(": ", 1) for line in done.stdout.splitlines()
                  if ": " in line and not line.startswith(" "))
    check(parsed.get("Version") == version,
          f"the changelog's newest entry is {parsed.get('Version')}, the build makes {version}")
    check(parsed.get("Date"), "the newest entry has no date")


def body(args):
    copyright_file, licence, changelog, source_root, version = args
    check_copyright(copyright_file, licence, source_root)
    check_changelog(changelog, version)


main(body)
