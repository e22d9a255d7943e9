"""Runs Debian's /usr/bin/orca in this process with two changes a test needs:
its debug log is written line by line, so that what Orca says can be read
while it runs, and it starts even when another Orca of the same user runs
elsewhere on the machine (that one belongs to another session and display).
Usage: orca_launcher.py ORCA-ARGUMENTS...
"""

import builtins
import importlib.machinery
import sys
import types

ORCA = "/usr/bin/orca"


def line_buffered_open(file, mode="r", *args, **kwargs):
    if "w" in mode and not args and "buffering" not in kwargs:
        kwargs["buffering"] = 1
    return builtins.open(file, mode, *args, **kwargs)


def main():
    loader = importlib.machinery.SourceFileLoader("orca_program", ORCA)
    program = types.ModuleType(loader.name)
    program.__file__ = ORCA
    loader.exec_module(program)
    # Module globals come before builtins, so only Orca's own start-up code
    # sees these.
    program.open = line_buffered_open
    program.otherOrcas = lambda: []
    sys.argv = [ORCA] + sys.argv[1:]
    return program.main()


if __name__ == "__main__":
    sys.exit(main())
