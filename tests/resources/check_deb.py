"""Packs the build with CPack into a .deb in a scratch directory and checks what
dpkg-deb reads from it: the package's fields and every installed file."""

import glob
import os
import tempfile

from installed_files import PROGRAM, installed_files
from resource_checks import check, main, run_ok


def body(args):
    cpack, config, scratch, version = args
    os.makedirs(scratch, exist_ok=True)
    with tempfile.TemporaryDirectory(dir=scratch) as out:
        run_ok([cpack, "-G", "DEB", "--config", config, "-B", out])
        debs = glob.glob(os.path.join(out, "*.deb"))
        check(len(debs) == 1, f"cpack made {debs}")
        deb = debs[0]

        fields = run_ok(["dpkg-deb", "--field", deb, "Package", "Version", "Section",
                         "Depends"]).stdout
        parsed = dict(line.split(": ", 1) for line in fields.splitlines() if ": " in line)
        check(parsed.get("Package") == "kavelin", f"package name {parsed.get('Package')}")
        check(parsed.get("Version") == version, f"version {parsed.get('Version')}")
        check(parsed.get("Section") == "games", f"section {parsed.get('Section')}")
        # dpkg-shlibdeps found the libraries the program links.
        check("libqt6widgets6" in parsed.get("Depends", ""),
              f"Depends lacks the Qt libraries: {parsed.get('Depends')}")

        listing = run_ok(["dpkg-deb", "--contents", deb]).stdout
        modes = {}
        for line in listing.splitlines():
            columns = line.split(None, 5)
            modes[columns[5].removeprefix("./").split(" -> ")[0]] = columns[0]
        for path, (kind, _) in installed_files().items():
            check(path in modes, f"the package holds no {path}")
            wanted = "-rwxr-xr-x" if kind == PROGRAM else "-rw-r--r--"
            check(modes[path] == wanted, f"{path} has mode {modes[path]}, not {wanted}")


main(body)
