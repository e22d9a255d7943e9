"""What the screen shows, pixel by pixel: the root window of the test's X
server taken with ImageMagick's import, kept as a PNG to be looked at and read
from its PPM, which needs no imaging library."""

import os
import subprocess

from winesession import check


class Picture:
    def __init__(self, ppm):
        # P6, width, height, maximum, one white space, then the pixels.
        fields, at = [], 0
        while len(fields) < 4:
            while ppm[at:at + 1].isspace():
                at += 1
            start = at
            while not ppm[at:at + 1].isspace():
                at += 1
            fields.append(ppm[start:at])
        check(fields[0] == b"P6" and fields[3] == b"255", f"not an 8-bit PPM: {fields}")
        self.width, self.height = int(fields[1]), int(fields[2])
        self.pixels = ppm[at + 1:]

    def pixel(self, x, y):
        at = 3 * (y * self.width + x)
        return tuple(self.pixels[at:at + 3])

    def region(self, left, top, right, bottom):
        """Every pixel of the box, right and bottom edges left out."""
        return [self.pixel(x, y) for y in range(top, bottom) for x in range(left, right)]

    def columns(self, left, top, right, bottom, inked):
        """For each column of the box, how many of its pixels inked(pixel)
        holds for."""
        return [sum(1 for y in range(top, bottom) if inked(self.pixel(x, y)))
                for x in range(left, right)]


def take(session, name):
    """The screen now, kept as NAME.png in the test's output."""
    path = os.path.join(session.keep, name)
    env = session.environment()
    subprocess.run(["import", "-window", "root", "-depth", "8", f"ppm:{path}.ppm"], env=env,
                   check=True, timeout=60)
    with open(f"{path}.ppm", "rb") as taken:
        picture = Picture(taken.read())
    subprocess.run(["convert", f"{path}.ppm", f"{path}.png"], check=True, timeout=60)
    os.remove(f"{path}.ppm")
    return picture
