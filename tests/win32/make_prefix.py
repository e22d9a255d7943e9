"""A fresh Wine prefix for the Windows tests of one test run, in place of the
one an earlier run left: the tests share it, one at a time.
Usage: make_prefix.py WINE64 PREFIX"""

import sys
import time

from winesession import CheckFailed, make_prefix


def main():
    wine, prefix = sys.argv[1:]
    started = time.monotonic()
    try:
        make_prefix(wine, prefix)
    except CheckFailed as failure:
        print("FAIL:", failure, file=sys.stderr)
        sys.exit(1)
    print(f"made the Wine prefix {prefix} in {time.monotonic() - started:.0f} s")


if __name__ == "__main__":
    main()
