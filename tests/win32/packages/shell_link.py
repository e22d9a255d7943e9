"""What a Windows shortcut (.lnk, a shell link) leads to: the path of its
target and the folder the target starts in, read from the file as the shell
reads it."""

import struct

HEADER_SIZE = 0x4C
LINK_CLASS = bytes.fromhex("0114020000000000c000000000000046")

HAS_TARGET_ID_LIST = 0x01
HAS_LINK_INFO = 0x02
IS_UNICODE = 0x80
# The optional strings, in the order in which they follow the link info.
STRINGS = [("name", 0x04), ("relative path", 0x08), ("working folder", 0x10),
           ("arguments", 0x20), ("icon", 0x40)]


class BadLink(Exception):
    pass


def _c_string(data, at):
    end = data.find(b"\0", at)
    if end < 0:
        raise BadLink("a path runs past the end of the link")
    # In the system's ANSI code page, which for the paths of the game is ASCII.
    return data[at:end].decode("latin-1")


def read(data):
    """The link's target path and its strings, as a dict: "target", and
    "name", "working folder"... for those the link holds."""
    if len(data) < HEADER_SIZE or struct.unpack_from("<I", data, 0)[0] != HEADER_SIZE \
            or data[4:20] != LINK_CLASS:
        raise BadLink("not a shell link")
    flags = struct.unpack_from("<I", data, 20)[0]
    at = HEADER_SIZE
    if flags & HAS_TARGET_ID_LIST:
        at += 2 + struct.unpack_from("<H", data, at)[0]
    found = {}
    if flags & HAS_LINK_INFO:
        size, _, _, _, local_path = struct.unpack_from("<5I", data, at)
        if local_path:
            found["target"] = _c_string(data, at + local_path)
        at += size
    for name, flag in STRINGS:
        if flags & flag:
            (count,) = struct.unpack_from("<H", data, at)
            at += 2
            width = 2 if flags & IS_UNICODE else 1
            text = data[at:at + count * width]
            # Wine counts a closing NUL in the string, Windows does not.
            found[name] = text.decode("utf-16-le" if width == 2 else "latin-1").rstrip("\0")
            at += count * width
    if "target" not in found:
        raise BadLink("the link names no path on a local drive")
    return found
