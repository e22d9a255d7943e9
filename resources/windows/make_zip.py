"""Packs files into a zip archive under one top folder, so that the same files
make the same bytes wherever and whenever they are packed.

    make_zip.py --epoch SECONDS OUTPUT TOP FILE...

Each FILE becomes TOP/<its name>. The entries are sorted by name and all
carry one date: SOURCE_DATE_EPOCH when the caller sets it, else SECONDS (the
build passes the date of the changelog's newest entry). Nothing of the
packing machine goes in: no owner, no permissions, no time of day, no
extra fields. A zip stores a date without a zone; it is the UTC one, as
everyone else who packs from SOURCE_DATE_EPOCH takes it."""

import argparse
import os
import sys
import time
import zipfile

# The zip format counts its years from 1980.
EARLIEST = 315532800


def pack_date(default):
    value = os.environ.get("SOURCE_DATE_EPOCH") or default
    if not value.isdigit():
        sys.exit(f"make_zip: SOURCE_DATE_EPOCH is not a number of seconds: {value}")
    seconds = int(value)
    if seconds < EARLIEST:
        sys.exit(f"make_zip: a zip cannot hold a date before 1980: {seconds}")
    return time.gmtime(seconds)[:6]


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--epoch", required=True)
    parser.add_argument("output")
    parser.add_argument("top")
    parser.add_argument("files", nargs="+")
    args = parser.parse_args()

    date = pack_date(args.epoch)
    entries = sorted((f"{args.top}/{os.path.basename(path)}", path) for path in args.files)
    partial = args.output + ".part"
    with zipfile.ZipFile(partial, "w") as archive:
        for name, path in entries:
            info = zipfile.ZipInfo(name, date_time=date)
            # Made on MS-DOS, with no attributes: what Windows' own packer
            # writes for a plain file, and no trace of the Unix mode.
            info.create_system = 0
            info.external_attr = 0x20  # FILE_ATTRIBUTE_ARCHIVE
            info.compress_type = zipfile.ZIP_DEFLATED
            with open(path, "rb") as source:
                archive.writestr(info, source.read(), compresslevel=9)
    os.replace(partial, args.output)


if __name__ == "__main__":
    main()
