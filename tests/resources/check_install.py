"""Installs the build into a scratch DESTDIR under the prefix /usr and checks that
every file lands where desktops look for it, as a copy of its source, and that
appstreamcli accepts the installed tree."""

import filecmp
import os
import stat
import tempfile

from installed_files import installed_files
from resource_checks import check, main, run, run_ok


def body(args):
    cmake, build, resources, scratch = args
    os.makedirs(scratch, exist_ok=True)
    with tempfile.TemporaryDirectory(dir=scratch) as destdir:
        run_ok([cmake, "--install", build, "--prefix", "/usr"],
               env=dict(os.environ, DESTDIR=destdir))
        for path, source in installed_files().items():
            installed = os.path.join(destdir, path)
            check(os.path.isfile(installed), f"the install holds no {path}")
            mode = os.stat(installed).st_mode
            if source is None:
                check(mode & stat.S_IXUSR, f"{path} is not executable")
            else:
                check(filecmp.cmp(installed, os.path.join(resources, source), shallow=False),
                      f"{path} is not a copy of resources/{source}")
        strays = [d for d in os.listdir(destdir) if d != "usr"]
        check(not strays, f"the install wrote outside the prefix: {strays}")

        done = run(["appstreamcli", "validate-tree", "--no-net", "--no-color", destdir])
        check(done.returncode == 0, f"appstreamcli validate-tree:\n{done.stdout}{done.stderr}")


main(body)
