"""Packs the build with CPack into a .deb in a scratch directory and checks it as
Debian would: lintian's verdict, the package's fields, exactly the files it
installs with their modes, the date of the changelog's newest entry on every
file (as dpkg-parsechangelog reads it) unless the caller sets SOURCE_DATE_EPOCH,
which wins, and no address in any of its files that does not exist."""

import glob
import gzip
import io
import os
import re
import subprocess
import tarfile
import tempfile

from installed_files import PROGRAM, installed_files
from resource_checks import check, main, run, run_ok

# The project has no mail address yet, and Debian wants one from the maintainer
# of the package and of each changelog entry. Both say "no address" as <>, and
# lintian reports it in these two tags, each on its own line; nothing else may
# come up until the project has a home.
NO_ADDRESS_YET = {
    "E: kavelin: malformed-contact Maintainer Kavelin developers <>",
    "E: kavelin: bogus-mail-host-in-debian-changelog Kavelin developers <> (for version 1.0) "
    "[usr/share/doc/kavelin/changelog.gz:1]",
}

# Addresses that the package may name: they exist.
REAL_ADDRESSES = {
    "https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/",
    "http://www.w3.org/2000/svg",  # the SVG namespace
}
ADDRESS = re.compile(r"\b(?:https?|ftp)://[^\s\"'<>()]+|[\w.+-]+@[\w-]+(?:\.[\w-]+)+")


def check_lintian(deb):
    done = run(["lintian", "--no-tag-display-limit", deb], env=dict(os.environ, LC_ALL="C"))
    reported = {line for line in done.stdout.splitlines() if line[:2] in ("E:", "W:")}
    check(not reported - NO_ADDRESS_YET,
          "lintian reports:\n" + "\n".join(sorted(reported - NO_ADDRESS_YET)))


def check_fields(deb, version):
    fields = run_ok(["dpkg-deb", "--field", deb, "Package", "Version", "Section",
                     "Depends", "Recommends"]).stdout
    parsed = dict(line.split(": ", 1) for line in fields.splitlines() if ": " in line)
    check(parsed.get("Package") == "kavelin", f"package name {parsed.get('Package')}")
    check(parsed.get("Version") == version, f"version {parsed.get('Version')}")
    check(parsed.get("Section") == "games", f"section {parsed.get('Section')}")
    # dpkg-shlibdeps found the libraries the program links.
    check("libqt6widgets6" in parsed.get("Depends", ""),
          f"Depends lacks the Qt libraries: {parsed.get('Depends')}")
    # Qt's own translations, for the dialogs' buttons in the player's language.
    recommends = [name.strip() for name in parsed.get("Recommends", "").split(",")]
    check("qt6-translations-l10n" in recommends,
          f"Recommends lacks qt6-translations-l10n: {parsed.get('Recommends')}")


def data_members(deb):
    """The members of the package's file system archive, by path without './'."""
    archive = subprocess.run(["dpkg-deb", "--fsys-tarfile", deb], capture_output=True,
                             check=True).stdout
    with tarfile.open(fileobj=io.BytesIO(archive)) as tar:
        members = {m.name.removeprefix("./").rstrip("/"): m for m in tar.getmembers()}
        contents = {name: tar.extractfile(m).read() for name, m in members.items() if m.isfile()}
    return members, contents


def check_dates(members, wanted, whose):
    dated = {m.mtime for m in members.values()}
    check(dated == {wanted}, f"the files carry the times {sorted(dated)}, not {whose} {wanted}")


def check_files(members, contents):
    expected = installed_files()
    files = {name for name, m in members.items() if not m.isdir()}
    check(files == set(expected),
          f"the package lacks {sorted(set(expected) - files)} "
          f"and holds besides {sorted(files - set(expected))}")
    for path, (kind, _) in expected.items():
        wanted = 0o755 if kind == PROGRAM else 0o644
        mode = members[path].mode
        check(mode == wanted, f"{path} has mode {mode:o}, not {wanted:o}")


def check_addresses(contents, control):
    texts = {"DEBIAN/control": control}
    for path, data in contents.items():
        texts[path] = gzip.decompress(data) if path.endswith(".gz") else data
    for path, data in texts.items():
        try:
            text = data.decode("utf-8")
        except UnicodeDecodeError:
            continue  # the program and the PNG icons
        made_up = set(ADDRESS.findall(text)) - REAL_ADDRESSES
        check(not made_up, f"{path} names addresses that do not exist: {sorted(made_up)}")


def release_date(source_root):
    """The time that a package takes when its caller sets none: Debian's
    reading of the changelog's newest entry."""
    changelog = os.path.join(source_root, "resources", "debian", "changelog")
    done = run_ok(["dpkg-parsechangelog", "-l", changelog, "-STimestamp"],
                  env=dict(os.environ, LC_ALL="C"))
    return int(done.stdout)


def pack(cpack, config, out, env):
    run_ok([cpack, "-G", "DEB", "--config", config, "-B", out], env=env)
    debs = glob.glob(os.path.join(out, "*.deb"))
    check(len(debs) == 1, f"cpack made {debs}")
    return debs[0]


def body(args):
    cpack, config, scratch, version, source_root = args
    os.makedirs(scratch, exist_ok=True)
    unset = {k: v for k, v in os.environ.items() if k != "SOURCE_DATE_EPOCH"}
    with tempfile.TemporaryDirectory(dir=scratch) as out:
        deb = pack(cpack, config, os.path.join(out, "dated"), unset)
        check_lintian(deb)
        check_fields(deb, version)
        members, contents = data_members(deb)
        check_files(members, contents)
        check_dates(members, release_date(source_root), "the changelog's")
        control = run_ok(["dpkg-deb", "--info", deb, "control"]).stdout.encode()
        check_addresses(contents, control)

        # A date far from the changelog's, so that it cannot match by chance.
        caller = 1000000000
        deb = pack(cpack, config, os.path.join(out, "caller"),
                   dict(unset, SOURCE_DATE_EPOCH=str(caller)))
        members, _ = data_members(deb)
        check_dates(members, caller, "the caller's")


main(body)
