"""The summary information of a Windows Installer package, read and rewritten
in place.

A package is a compound file, a small file system of its own whose streams
lie scattered over fixed-size sectors; the summary information is one of its
streams, a property set. wixl fills it with a random package code and the
time of day, so two builds of the same sources differ in exactly these
values. They keep their sizes when replaced, so the stream is rewritten byte
for byte where it lies, and nothing else in the package moves."""

import struct
import uuid

SIGNATURE = b"\xd0\xcf\x11\xe0\xa1\xb1\x1a\xe1"
END_OF_CHAIN = 0xFFFFFFFE
STREAM = 2
SUMMARY_STREAM = "\x05SummaryInformation"

# Property ids of the summary information and their types, as Windows
# Installer uses them: the package code is the revision number.
REVISION_NUMBER = 9
CREATED = 12
LAST_SAVED = 13
VT_LPSTR = 0x1E
VT_FILETIME = 0x40

# A FILETIME counts tenths of microseconds since 1601.
FILETIME_1970 = 116444736000000000


class BadPackage(Exception):
    pass


def _u32(data, offset):
    return struct.unpack_from("<I", data, offset)[0]


class CompoundFile:
    """The streams of a compound file held in memory, each as the file
    offsets of its bytes."""

    def __init__(self, data):
        if data[:8] != SIGNATURE:
            raise BadPackage("not a compound file")
        self.data = data
        self.sector_size = 1 << struct.unpack_from("<H", data, 0x1E)[0]
        self.mini_sector_size = 1 << struct.unpack_from("<H", data, 0x20)[0]
        self.mini_cutoff = _u32(data, 0x38)
        self.fat = self._table(self._fat_sectors())
        self.directory = self._directory(_u32(data, 0x30))
        root = self.directory[0]
        self.mini_stream = self._offsets(root["start"], root["size"], self.fat, False)
        self.mini_fat = self._table(self._chain(_u32(data, 0x3C), self.fat))

    def _sector(self, number):
        start = (number + 1) * self.sector_size
        if start + self.sector_size > len(self.data):
            raise BadPackage(f"sector {number} lies past the end of the file")
        return start

    def _fat_sectors(self):
        count = _u32(self.data, 0x2C)
        listed = [_u32(self.data, 0x4C + 4 * i) for i in range(109)]
        # Beyond 109 sectors of the allocation table, the list goes on in
        # sectors of its own, each ending in the number of the next.
        following, left = _u32(self.data, 0x44), _u32(self.data, 0x48)
        per_sector = self.sector_size // 4 - 1
        while left and following != END_OF_CHAIN:
            start = self._sector(following)
            listed += [_u32(self.data, start + 4 * i) for i in range(per_sector)]
            following = _u32(self.data, start + 4 * per_sector)
            left -= 1
        return listed[:count]

    def _table(self, sectors):
        entries = []
        for number in sectors:
            start = self._sector(number)
            entries += struct.unpack_from(f"<{self.sector_size // 4}I", self.data, start)
        return entries

    def _chain(self, start, table):
        chain, seen = [], set()
        while start != END_OF_CHAIN:
            if start in seen or start >= len(table):
                raise BadPackage("a broken chain of sectors")
            seen.add(start)
            chain.append(start)
            start = table[start]
        return chain

    def _offsets(self, start, size, table, mini):
        offsets = []
        unit = self.mini_sector_size if mini else self.sector_size
        for number in self._chain(start, table):
            if mini:
                first = number * unit
                offsets += self.mini_stream[first:first + unit]
            else:
                first = self._sector(number)
                offsets += range(first, first + unit)
        if len(offsets) < size:
            raise BadPackage("a stream is longer than its sectors")
        return offsets[:size]

    def _directory(self, start):
        entries = []
        for number in self._chain(start, self.fat):
            first = self._sector(number)
            for at in range(first, first + self.sector_size, 128):
                length = struct.unpack_from("<H", self.data, at + 64)[0]
                entries.append({
                    "name": self.data[at:at + max(length - 2, 0)].decode("utf-16-le"),
                    "type": self.data[at + 66],
                    "start": _u32(self.data, at + 116),
                    "size": _u32(self.data, at + 120),
                })
        return entries

    def stream_offsets(self, name):
        for entry in self.directory:
            if entry["type"] == STREAM and entry["name"] == name:
                mini = entry["size"] < self.mini_cutoff
                return self._offsets(entry["start"], entry["size"],
                                     self.mini_fat if mini else self.fat, mini)
        raise BadPackage(f"no stream {name!r}")


def _properties(stream):
    """Each property of the stream's first section: id -> (type, offset of its value)."""
    if len(stream) < 48 or struct.unpack_from("<H", stream, 0)[0] != 0xFFFE:
        raise BadPackage("the summary information is no property set")
    section = _u32(stream, 44)
    count = _u32(stream, section + 4)
    found = {}
    for i in range(count):
        pid, offset = struct.unpack_from("<II", stream, section + 8 + 8 * i)
        found[pid] = (_u32(stream, section + offset), section + offset + 4)
    return found


def read(path):
    """The package code and the two times, as (UUID, seconds, seconds)."""
    with open(path, "rb") as f:
        data = f.read()
    offsets = CompoundFile(data).stream_offsets(SUMMARY_STREAM)
    stream = bytes(data[o] for o in offsets)
    found = _properties(stream)

    def text(pid):
        kind, at = found[pid]
        if kind != VT_LPSTR:
            raise BadPackage(f"summary property {pid} is not a string")
        return stream[at + 4:at + 4 + _u32(stream, at)].rstrip(b"\0").decode("ascii")

    def seconds(pid):
        kind, at = found[pid]
        if kind != VT_FILETIME:
            raise BadPackage(f"summary property {pid} is not a time")
        return (struct.unpack_from("<Q", stream, at)[0] - FILETIME_1970) // 10**7

    return uuid.UUID(text(REVISION_NUMBER)), seconds(CREATED), seconds(LAST_SAVED)


def rewrite(path, package_code, seconds):
    """Gives the package the package code and dates it to seconds since 1970,
    as both its creation and its last save."""
    with open(path, "rb") as f:
        data = bytearray(f.read())
    offsets = CompoundFile(data).stream_offsets(SUMMARY_STREAM)
    stream = bytearray(data[o] for o in offsets)
    found = _properties(stream)

    kind, at = found.get(REVISION_NUMBER, (None, 0))
    code = ("{" + str(package_code).upper() + "}").encode("ascii") + b"\0"
    if kind != VT_LPSTR or _u32(stream, at) != len(code):
        raise BadPackage("the package code is not a string of a GUID's length")
    stream[at + 4:at + 4 + len(code)] = code
    for pid in (CREATED, LAST_SAVED):
        kind, at = found.get(pid, (None, 0))
        if kind != VT_FILETIME:
            raise BadPackage(f"summary property {pid} is not a time")
        struct.pack_into("<Q", stream, at, FILETIME_1970 + seconds * 10**7)

    for offset, byte in zip(offsets, stream):
        data[offset] = byte
    with open(path, "wb") as f:
        f.write(data)
