"""Regenerates the icons from the drawing into a scratch directory and compares
them with the committed files byte for byte: the committed icons are what the
drawing makes, and the script, run again, makes the same bytes."""

import filecmp
import os
import tempfile

from resource_checks import check, main, run_ok


def body(args):
    resources, scratch = map(os.path.abspath, args)
    os.makedirs(scratch, exist_ok=True)
    with tempfile.TemporaryDirectory(dir=scratch) as out:
        run_ok(["bash", os.path.join(resources, "make-icons.sh"), out])
        made = sorted(os.path.relpath(os.path.join(d, f), out)
                      for d, _, names in os.walk(out) for f in names)
        check("kavelin.ico" in made, "the script made no kavelin.ico")
        for name in made:
            committed = os.path.join(resources, name)
            check(os.path.isfile(committed), f"{name} is made but not committed")
            check(filecmp.cmp(os.path.join(out, name), committed, shallow=False),
                  f"committed {name} differs: run bash resources/make-icons.sh")


main(body)
