"""Small helpers shared by the resource checks: failing with a message, running
Debian's tools and reading PNG and ICO structures by hand."""

import struct
import subprocess
import sys
import xml.etree.ElementTree as ET

PNG_SIGNATURE = b"\x89PNG\r\n\x1a\n"

# Which Debian package brings each tool, for a readable failure on a bare machine.
TOOL_PACKAGES = {
    "x86_64-w64-mingw32-windres": "binutils-mingw-w64-x86-64",
    "cpp": "cpp",
    "desktop-file-validate": "desktop-file-utils",
    "appstreamcli": "appstream",
    "dpkg-deb": "dpkg",
    "dpkg-parsechangelog": "dpkg-dev",
    "lintian": "lintian",
    "man": "man-db",
    "lexgrog": "man-db",
    "groff": "groff-base",
    "git": "git",
    "rsvg-convert": "librsvg2-bin",
    "icotool": "icoutils",
    "bash": "bash",
}


class CheckFailed(Exception):
    pass


def check(condition, message):
    if not condition:
        raise CheckFailed(message)


def run(args, **kwargs):
    """Runs a tool and returns the finished process; output is captured as text."""
    try:
        return subprocess.run(args, capture_output=True, text=True, **kwargs)
    except FileNotFoundError:
        package = TOOL_PACKAGES.get(args[0], "?")
        raise CheckFailed(f"{args[0]} not found (Debian package {package})")


def run_ok(args, **kwargs):
    done = run(args, **kwargs)
    check(done.returncode == 0,
          f"{' '.join(map(str, args))} exited with {done.returncode}:\n{done.stdout}{done.stderr}")
    return done


def png_chunks(data):
    """The (type, payload) pairs of a PNG, in file order."""
    check(data.startswith(PNG_SIGNATURE), "not a PNG")
    chunks, pos = [], len(PNG_SIGNATURE)
    while pos < len(data):
        check(pos + 12 <= len(data), "PNG chunk runs past the end")
        (length,) = struct.unpack(">I", data[pos:pos + 4])
        kind = data[pos + 4:pos + 8].decode("ascii")
        check(pos + 12 + length <= len(data), f"PNG chunk {kind} runs past the end")
        chunks.append((kind, data[pos + 8:pos + 8 + length]))
        pos += 12 + length
    return chunks


def png_header(data):
    """(width, height, bit depth, colour type) from the IHDR chunk."""
    chunks = png_chunks(data)
    check(chunks and chunks[0][0] == "IHDR", "PNG does not start with IHDR")
    width, height, depth, colour = struct.unpack(">IIBB", chunks[0][1][:10])
    return width, height, depth, colour


def ico_images(data):
    """The directory of an ICO file as dicts: the entry's fields and its image bytes."""
    check(len(data) >= 6, "ICO file too short")
    reserved, kind, count = struct.unpack("<HHH", data[:6])
    check(reserved == 0 and kind == 1, f"not an icon file (reserved {reserved}, type {kind})")
    check(len(data) >= 6 + 16 * count, "ICO directory runs past the end")
    images = []
    for i in range(count):
        width, height, colours, reserved, planes, bits, size, offset = struct.unpack(
            "<BBBBHHII", data[6 + 16 * i:6 + 16 * (i + 1)])
        check(offset + size <= len(data), f"image {i + 1} runs past the end of the file")
        images.append({
            "index": i + 1,
            "width": width or 256,
            "height": height or 256,
            "colours": colours,
            "reserved": reserved,
            "planes": planes,
            "bits": bits,
            "offset": offset,
            "data": data[offset:offset + size],
        })
    return images


def main(body):
    """Runs a check's body and turns a failed check, an unreadable file or broken
    XML into a message and exit code 1."""
    try:
        body(sys.argv[1:])
    except (CheckFailed, OSError, ET.ParseError) as failure:
        print(f"FAIL: {failure}", file=sys.stderr)
        sys.exit(1)
    print("ok")
