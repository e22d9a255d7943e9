"""The installer package built again: from copies of its files with today's
dates, in another folder and another time zone, it is the build's bytes, its
package code is no chance draw and its dates are the release's; a program
changed by one byte makes a package with a package code of its own, as
Windows Installer wants; a caller's SOURCE_DATE_EPOCH dates it instead.

    check_msi.py --python PYTHON --make-msi make_msi.py --epoch SECONDS
                 --version VERSION --wxs kavelin.wxs --wixl WIXL --msi BUILT.msi
                 --program kavelin.exe --license LICENSE --icon kavelin.ico
                 --scratch DIR"""

import argparse
import os
import shutil
import subprocess
import sys

# 2001, long before any release, so that no other date could pass for it.
OTHER_EPOCH = 1000000000


class Failure(Exception):
    pass


def check(condition, message):
    if not condition:
        raise Failure(message)


def read(path):
    with open(path, "rb") as f:
        return f.read()


def build(args, output, inputs, **env):
    environment = {k: v for k, v in os.environ.items() if k != "SOURCE_DATE_EPOCH"}
    environment.update(env)
    done = subprocess.run([args.python, "-B", args.make_msi, "--epoch", args.epoch,
                           "--version", args.version, "--wxs", args.wxs, "--wixl", args.wixl,
                           "--program", inputs["program"], "--license", inputs["license"],
                           "--icon", inputs["icon"], output],
                          cwd=args.scratch, env=environment, capture_output=True, text=True)
    check(done.returncode == 0, f"make_msi.py ended with {done.returncode}:\n{done.stderr}")
    return output


def copies(args, folder):
    os.makedirs(folder)
    inputs = {}
    for option in ("program", "license", "icon"):
        path = getattr(args, option)
        inputs[option] = os.path.join(folder, os.path.basename(path))
        shutil.copyfile(path, inputs[option])
    return inputs


def main():
    parser = argparse.ArgumentParser()
    for option in ("python", "make-msi", "epoch", "version", "wxs", "wixl", "msi", "program",
                   "license", "icon", "scratch"):
        parser.add_argument(f"--{option}", required=True)
    args = parser.parse_args()
    sys.path.insert(0, os.path.dirname(os.path.abspath(args.make_msi)))
    import msi_summary

    try:
        shutil.rmtree(args.scratch, ignore_errors=True)
        os.makedirs(args.scratch)
        epoch = int(args.epoch)
        code, created, saved = msi_summary.read(args.msi)
        check((created, saved) == (epoch, epoch),
              f"the package was created at {created} and saved at {saved}, not at {epoch}")

        inputs = copies(args, os.path.join(args.scratch, "inputs"))
        again = build(args, os.path.join(args.scratch, "again.msi"), inputs, TZ="Asia/Tokyo")
        check(read(again) == read(args.msi), "the package built again is not the same bytes")

        changed = copies(args, os.path.join(args.scratch, "changed"))
        program = bytearray(read(changed["program"]))
        program[-1] ^= 1
        with open(changed["program"], "wb") as f:
            f.write(program)
        other = build(args, os.path.join(args.scratch, "changed.msi"), changed)
        check(msi_summary.read(other)[0] != code,
              "a package of another program has the same package code")

        dated = build(args, os.path.join(args.scratch, "dated.msi"), inputs,
                      SOURCE_DATE_EPOCH=str(OTHER_EPOCH))
        check(msi_summary.read(dated)[1:] == (OTHER_EPOCH, OTHER_EPOCH),
              "with SOURCE_DATE_EPOCH the package keeps another date")
    except (Failure, OSError, msi_summary.BadPackage) as failure:
        print(f"FAIL: {failure}", file=sys.stderr)
        sys.exit(1)
    print("ok")


if __name__ == "__main__":
    main()
