"""The installer package built again: from copies of its files with today's
dates, in another folder and another time zone, it is the build's bytes, its
package code is no chance draw and its dates are the release's; a program
changed by one byte makes a package with a package code of its own, as
Windows Installer wants; a caller's SOURCE_DATE_EPOCH dates it instead.

    check_msi.py --python PYTHON --make-msi make_msi.py --epoch SECONDS
                 --version VERSION --wxs kavelin.wxs --wixl WIXL --msi BUILT.msi
                 --program kavelin.exe --license LICENSE --icon kavelin.ico
                 --scratch DIR"""

import os
import shutil
import sys

from package_check import OTHER_EPOCH, arguments, check, make, read, reported


def build(args, output, inputs, **env):
    make(args.python, args.make_msi,
         ["--epoch", args.epoch, "--version", args.version, "--wxs", args.wxs,
          "--wixl", args.wixl, "--program", inputs["program"], "--license", inputs["license"],
          "--icon", inputs["icon"], output],
         args.scratch, **env)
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
    args = arguments("python", "make-msi", "epoch", "version", "wxs", "wixl", "msi", "program",
                     "license", "icon", "scratch")
    sys.path.insert(0, os.path.dirname(os.path.abspath(args.make_msi)))
    import msi_summary

    with reported(msi_summary.BadPackage):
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


if __name__ == "__main__":
    main()
