"""The zip a Windows player unpacks: exactly the program, the licence and the
README under one folder, the texts with CR LF line ends, every entry dated to
the release; packed again elsewhere, later, in another zone and from copies
with other file dates, it is the same bytes, and a caller's SOURCE_DATE_EPOCH
dates it instead.

    check_zip.py --python PYTHON --make-zip make_zip.py --epoch SECONDS
                 --zip BUILT.zip --top FOLDER --program kavelin.exe
                 --readme README.txt --license LICENSE --license-source LICENSE
                 --scratch DIR"""

import os
import shutil
import time
import zipfile

from package_check import OTHER_EPOCH, arguments, check, make, read, reported


def pack(args, output, files, cwd, **env):
    make(args.python, args.make_zip, ["--epoch", args.epoch, output, args.top, *files], cwd,
         **env)
    return output


def check_contents(args):
    with zipfile.ZipFile(args.zip) as archive:
        infos = archive.infolist()
        names = [info.filename for info in infos]
        expected = sorted(f"{args.top}/{name}" for name in ("kavelin.exe", "LICENSE", "README.txt"))
        check(names == expected, f"the zip holds {names}, not {expected}")
        check(archive.testzip() is None, "an entry of the zip is damaged")
        body = {name.split("/", 1)[1]: archive.read(name) for name in names}
        dates = {info.date_time for info in infos}

    check(body["kavelin.exe"] == read(args.program), "the zip's kavelin.exe is not the build's")
    check(body["kavelin.exe"][:2] == b"MZ", "the zip's kavelin.exe is no Windows program")
    licence = read(args.license_source).replace(b"\r\n", b"\n").replace(b"\n", b"\r\n")
    check(body["LICENSE"] == licence, "the zip's LICENSE is not the project's, with CR LF")
    for name in ("LICENSE", "README.txt"):
        text = body[name]
        check(text.endswith(b"\r\n") and text.count(b"\n") == text.count(b"\r\n"),
              f"{name} has a line that does not end in CR LF")
    readme = body["README.txt"].decode("ascii")
    for needed in ("kavelin.exe", "\"Start\"", f"{args.top}.msi", "LICENSE"):
        check(needed in readme, f"README.txt does not mention {needed}")
    check("@" not in readme, "README.txt holds a word configure_file did not replace")

    release = time.gmtime(int(args.epoch))[:6]
    check(dates == {release}, f"the entries are dated {sorted(dates)}, not {release}")


def check_reproducible(args):
    """Packs from copies of the inputs with today's dates, in another folder
    and another time zone: the bytes of the build's zip."""
    shutil.rmtree(args.scratch, ignore_errors=True)
    copies = os.path.join(args.scratch, "inputs")
    os.makedirs(copies)
    files = []
    for path in (args.program, args.readme, args.license):
        copy = os.path.join(copies, os.path.basename(path))
        shutil.copyfile(path, copy)
        files.append(copy)
    again = pack(args, os.path.join(args.scratch, "again.zip"), files, args.scratch,
                 TZ="Asia/Tokyo")
    check(read(again) == read(args.zip), "the zip packed again is not the same bytes")

    dated = pack(args, os.path.join(args.scratch, "dated.zip"), files, args.scratch,
                 SOURCE_DATE_EPOCH=str(OTHER_EPOCH))
    with zipfile.ZipFile(dated) as archive:
        dates = {info.date_time for info in archive.infolist()}
    other = time.gmtime(OTHER_EPOCH)[:6]
    check(dates == {other}, f"with SOURCE_DATE_EPOCH the entries are dated {sorted(dates)}")


def main():
    args = arguments("python", "make-zip", "epoch", "zip", "top", "program", "readme", "license",
                     "license-source", "scratch")
    with reported(zipfile.BadZipFile):
        check_contents(args)
        check_reproducible(args)


if __name__ == "__main__":
    main()
