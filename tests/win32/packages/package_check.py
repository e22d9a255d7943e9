"""What the checks of the Windows packages share: a command line of required
options, a failed check that ends the test with its reason, and the build's
package maker run again where and when the check chooses."""

import argparse
import contextlib
import os
import subprocess
import sys

# 2001, long before any release, so that no other date could pass for it.
OTHER_EPOCH = 1000000000


sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "shared"))
from checks import CheckFailed, check  # noqa: E402


def read(path):
    with open(path, "rb") as f:
        return f.read()


def arguments(*options):
    parser = argparse.ArgumentParser()
    for option in options:
        parser.add_argument(f"--{option}", required=True)
    return parser.parse_args()


def make(python, maker, maker_arguments, cwd, **env):
    """Runs maker with only env's SOURCE_DATE_EPOCH, if any: the caller's
    would date the package instead of the release."""
    environment = {k: v for k, v in os.environ.items() if k != "SOURCE_DATE_EPOCH"}
    environment.update(env)
    done = subprocess.run([python, "-B", maker, *maker_arguments], cwd=cwd, env=environment,
                          capture_output=True, text=True)
    check(done.returncode == 0,
          f"{os.path.basename(maker)} ended with {done.returncode}:\n{done.stderr}")


@contextlib.contextmanager
def reported(*errors):
    """Prints "ok" when the checks within pass; a failed check, an OSError or
    one of errors ends the test with status 1 and its reason."""
    try:
        yield
    except (CheckFailed, OSError, *errors) as failure:
        print(f"FAIL: {failure}", file=sys.stderr)
        sys.exit(1)
    print("ok")
