"""The page's picture in device pixels, from the browser's own screenshot: a
PNG read here with zlib alone, so that the test needs no imaging library."""

import base64
import struct
import zlib


class Picture:
    def __init__(self, png):
        if png[:8] != b"\x89PNG\r\n\x1a\n":
            raise ValueError("not a PNG")
        pos, data = 8, b""
        while pos < len(png):
            length, kind = struct.unpack(">I4s", png[pos:pos + 8])
            body = png[pos + 8:pos + 8 + length]
            if kind == b"IHDR":
                self.width, self.height, depth, colour, _, _, interlace = struct.unpack(
                    ">IIBBBBB", body)
                if depth != 8 or colour not in (2, 6) or interlace:
                    raise ValueError(f"a PNG of depth {depth}, colour type {colour}")
                self.channels = 4 if colour == 6 else 3
            elif kind == b"IDAT":
                data += body
            pos += 12 + length
        self.rows = self._unfilter(zlib.decompress(data))

    def _unfilter(self, raw):
        n, stride = self.channels, self.width * self.channels
        rows, previous, pos = [], bytearray(stride), 0
        for _ in range(self.height):
            kind, line = raw[pos], bytearray(raw[pos + 1:pos + 1 + stride])
            pos += 1 + stride
            for i in range(stride):
                left = line[i - n] if i >= n else 0
                up = previous[i]
                corner = previous[i - n] if i >= n else 0
                if kind == 1:
                    line[i] = (line[i] + left) & 255
                elif kind == 2:
                    line[i] = (line[i] + up) & 255
                elif kind == 3:
                    line[i] = (line[i] + (left + up) // 2) & 255
                elif kind == 4:
                    p = left + up - corner
                    pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
                    guess = left if pa <= pb and pa <= pc else up if pb <= pc else corner
                    line[i] = (line[i] + guess) & 255
            rows.append(line)
            previous = line
        return rows

    def pixel(self, x, y):
        i = x * self.channels
        return tuple(self.rows[y][i:i + 3])


def screenshot(browser, left, top, width, height):
    """The picture of a part of the page, given in CSS pixels; its scale, in
    device pixels per CSS pixel, as picture.scale."""
    shot = browser.cdp("Page.captureScreenshot", format="png", clip={
        "x": left, "y": top, "width": width, "height": height, "scale": 1})
    picture = Picture(base64.b64decode(shot["data"]))
    picture.scale = picture.width / width
    return picture
