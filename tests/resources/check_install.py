"""Installs the build into scratch DESTDIRs, under the prefix /usr as the package
does and under another prefix, and checks that the install holds exactly the
files where desktops and Debian's tools look for them: the program in /usr/games
or else in bin/, each data file a copy of its source, the changelog and the
manual page compressed as Debian wants them. appstreamcli accepts the /usr tree."""

import gzip
import os
import stat
import tempfile

from installed_files import COPY, GZIP, PROGRAM, installed_files
from resource_checks import check, main, run, run_ok

# prefix: where the program goes under it
PROGRAM_DIRS = {"/usr": "games", "/opt/kavelin": "bin"}


def check_gzip_member(path, source):
    with open(path, "rb") as f:
        data = f.read()
    # The header's flags, time stamp and extra flags: gzip -9n stores no file
    # name and no time, and marks the maximum compression.
    flags, mtime, extra = data[3], int.from_bytes(data[4:8], "little"), data[8]
    check(data[:2] == b"\x1f\x8b", f"{path} is not gzip data")
    check(not flags & 0x08 and mtime == 0, f"{path} keeps a file name or a time stamp")
    check(extra == 2, f"{path} is not compressed at the maximum level")
    with open(source, "rb") as f:
        check(gzip.decompress(data) == f.read(), f"{path} does not unpack to {source}")


def check_prefix(cmake, build, source_root, scratch, prefix, program_dir):
    with tempfile.TemporaryDirectory(dir=scratch) as destdir:
        run_ok([cmake, "--install", build, "--prefix", prefix],
               env=dict(os.environ, DESTDIR=destdir))
        expected = installed_files(prefix, program_dir)
        found = {os.path.relpath(os.path.join(d, f), destdir)
                 for d, _, names in os.walk(destdir) for f in names}
        check(found == set(expected),
              f"under {prefix} the install lacks {sorted(set(expected) - found)} "
              f"and holds besides {sorted(found - set(expected))}")
        for path, (kind, source) in expected.items():
            installed = os.path.join(destdir, path)
            if kind == PROGRAM:
                check(os.stat(installed).st_mode & stat.S_IXUSR, f"{path} is not executable")
            elif kind == COPY:
                with open(installed, "rb") as a, open(os.path.join(source_root, source),
                                                      "rb") as b:
                    check(a.read() == b.read(), f"{path} is not a copy of {source}")
            elif kind == GZIP:
                check_gzip_member(installed, os.path.join(source_root, source))

        if prefix == "/usr":
            done = run(["appstreamcli", "validate-tree", "--no-net", "--no-color", destdir])
            check(done.returncode == 0,
                  f"appstreamcli validate-tree:\n{done.stdout}{done.stderr}")


def body(args):
    cmake, build, source_root, scratch = args
    os.makedirs(scratch, exist_ok=True)
    for prefix, program_dir in PROGRAM_DIRS.items():
        check_prefix(cmake, build, source_root, scratch, prefix, program_dir)


main(body)
