"""The build reads the date of a release from the changelog's newest entry with
its own parse in CMake; Debian's tools read it with dpkg-parsechangelog. For a
table of trailer lines, both come to the same second, and where dpkg finds no
date the build stops rather than take the time of day."""

import os
import tempfile

from resource_checks import check, main, run, run_ok

ENTRY = """kavelin ({version}) unstable; urgency=medium

  * A release.

 -- Kavelin developers <>  {date}
"""

# Trailer dates that dpkg reads without a warning, and what each one tries.
DATES = [
    ("Wed, 16 Dec 2026 12:00:00 +0000", "the project's own form"),
    ("Thu, 29 Feb 2024 23:59:59 +0000", "a leap day, to its last second"),
    ("Mon, 1 Mar 2100 00:00:00 +0000", "one digit of day; 2100 has no leap day"),
    ("Fri, 01 Jan 2027 01:30:00 +0200", "an offset east that puts UTC in the year before"),
    ("Thu, 31 Dec 2026 22:00:00 -0530", "an offset west with minutes, into the next year"),
    ("1 Jan 1970 00:00:00 +0000", "no week day; the first second of the count"),
    ("Sun, 16 Jan 2000 9:05:07 +0100", "one digit of hour"),
]

# Dates that dpkg refuses: no timestamp, only a warning.
BAD_DATES = [
    "Wed, 16 December 2026 12:00:00 +0000",
    "Wed, 16 Dec 2026 12:00 +0000",
    "Wed, 16 Dec 2026 12:00:00 UTC",
]


def dpkg_timestamp(changelog):
    done = run_ok(["dpkg-parsechangelog", "-l", changelog, "-STimestamp"],
                  env=dict(os.environ, LC_ALL="C"))
    return done.stdout.strip(), done.stderr


def cmake_epoch(cmake, module, changelog, work):
    script = os.path.join(work, "epoch.cmake")
    with open(script, "w", encoding="utf-8") as f:
        f.write(f'include("{module}")\n'
                f'kavelin_changelog_epoch("{changelog}" epoch)\n'
                'message(STATUS "epoch ${epoch}")\n')
    return run([cmake, "-P", script])


def write_changelog(work, *dates):
    changelog = os.path.join(work, "changelog")
    with open(changelog, "w", encoding="utf-8") as f:
        f.write("\n".join(ENTRY.format(version=f"1.{len(dates) - i}", date=date)
                          for i, date in enumerate(dates)))
    return changelog


def body(args):
    cmake, module, scratch = args
    os.makedirs(scratch, exist_ok=True)
    with tempfile.TemporaryDirectory(dir=scratch) as work:
        for date, what in DATES:
            # An older entry below, as in any changelog after the first
            # release: the newest entry is the first in the file.
            changelog = write_changelog(work, date, "Tue, 01 Dec 2026 10:00:00 +0000")
            wanted, warnings = dpkg_timestamp(changelog)
            check(wanted and not warnings, f"dpkg-parsechangelog on {date!r}: {warnings}")
            done = cmake_epoch(cmake, module, changelog, work)
            check(done.returncode == 0, f"{what}: the build cannot read {date!r}:\n{done.stderr}")
            got = done.stdout.strip().removeprefix("-- epoch ")
            check(got == wanted, f"{what}: {date!r} is {got} to the build, {wanted} to dpkg")

        for date in BAD_DATES:
            changelog = write_changelog(work, date)
            wanted, _ = dpkg_timestamp(changelog)
            check(not wanted, f"dpkg-parsechangelog takes {date!r} as {wanted}")
            done = cmake_epoch(cmake, module, changelog, work)
            # CMake wraps its messages; the line at fault is in there whole.
            said = " ".join(done.stderr.split())
            check(done.returncode != 0 and date in said,
                  f"the build takes {date!r}, which dpkg refuses, and says:\n"
                  f"{done.stdout}{done.stderr}")


main(body)
