"""Compiles the resource script with MinGW's windres, reads the object back and
checks that it holds the icon group MAINICON, made of the images of kavelin.ico,
and the manifest as resource 1 of type RT_MANIFEST."""

import os
import struct
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "resources"))
from resource_checks import check, ico_images, main, run_ok  # noqa: E402

WINDRES = "x86_64-w64-mingw32-windres"
RT_ICON, RT_GROUP_ICON, RT_MANIFEST = 3, 14, 24


def read_id(data, pos):
    """A type or name of a .res header: an ordinal or a UTF-16 string."""
    (first,) = struct.unpack("<H", data[pos:pos + 2])
    if first == 0xFFFF:
        return struct.unpack("<H", data[pos + 2:pos + 4])[0], pos + 4
    end = pos
    while data[end:end + 2] != b"\0\0":
        end += 2
    return data[pos:end].decode("utf-16-le"), end + 2


def res_entries(data):
    """{(type, name): data} of a 32-bit .res file."""
    entries, pos = {}, 0
    while pos < len(data):
        size, header = struct.unpack("<II", data[pos:pos + 8])
        kind, at = read_id(data, pos + 8)
        name, _ = read_id(data, at)
        body = data[pos + header:pos + header + size]
        check(len(body) == size, "resource data runs past the end")
        if size:  # the file opens with an empty entry that marks the format
            check((kind, name) not in entries, f"resource {kind}/{name} appears twice")
            entries[(kind, name)] = body
        pos = (pos + header + size + 3) & ~3
    return entries


def body(args):
    resources, scratch = map(os.path.abspath, args)
    os.makedirs(scratch, exist_ok=True)
    with tempfile.TemporaryDirectory(dir=scratch) as work:
        obj, res = os.path.join(work, "kavelin.o"), os.path.join(work, "back.res")
        # Run away from resources/: the script must find its files by itself.
        # The host's cpp preprocesses, as no MinGW compiler is needed for this.
        run_ok([WINDRES, "--preprocessor=cpp", "--preprocessor-arg=-xc",
                "--preprocessor-arg=-DRC_INVOKED", "--input-format=rc",
                "--output-format=coff", os.path.join(resources, "kavelin.rc"), obj], cwd=work)
        run_ok([WINDRES, "--input-format=coff", "--output-format=res", obj, res])
        with open(res, "rb") as f:
            entries = res_entries(f.read())

    groups = [name for kind, name in entries if kind == RT_GROUP_ICON]
    check(groups == ["MAINICON"], f"icon groups in the object: {groups}")
    group = entries[(RT_GROUP_ICON, "MAINICON")]
    _, kind, count = struct.unpack("<HHH", group[:6])
    with open(os.path.join(resources, "kavelin.ico"), "rb") as f:
        icon_file = ico_images(f.read())
    check(kind == 1 and count == len(icon_file),
          f"MAINICON lists {count} images, kavelin.ico holds {len(icon_file)}")
    for i, image in enumerate(icon_file):
        width, height, _, _, planes, bits, size, icon_id = struct.unpack(
            "<BBBBHHIH", group[6 + 14 * i:6 + 14 * (i + 1)])
        n = image["width"]
        check(((width or 256), (height or 256), planes, bits) == (n, n, 1, 32),
              f"MAINICON entry {i + 1} is {width}x{height}, {planes} planes of {bits} bits")
        check(entries.get((RT_ICON, icon_id)) == image["data"],
              f"MAINICON's {n}x{n} image is not the one of kavelin.ico")

    manifests = [name for kind, name in entries if kind == RT_MANIFEST]
    check(manifests == [1], f"manifest resources in the object: {manifests}")
    with open(os.path.join(resources, "kavelin.manifest"), "rb") as f:
        check(entries[(RT_MANIFEST, 1)] == f.read(),
              "the manifest resource differs from kavelin.manifest")


main(body)
