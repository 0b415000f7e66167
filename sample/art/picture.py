"""A tiny painter. A shape is its bounding box and a function that gives the signed distance to its edge."""

import math
import struct
import zlib


def box(x, y, width, height, radius=0):
    def distance(px, py):
        dx, dy = abs(px - x) - width / 2 + radius, abs(py - y) - height / 2 + radius
        return math.hypot(max(dx, 0), max(dy, 0)) + min(max(dx, dy), 0) - radius

    return (x - width / 2, y - height / 2, x + width / 2, y + height / 2), distance


def disc(x, y, radius):
    return box(x, y, 2 * radius, 2 * radius, radius)


def peak(x, top, width, height):
    """A triangle that points up."""
    slope = math.atan2(width / 2, height)
    return (x - width / 2, top, x + width / 2, top + height), lambda px, py: max(
        abs(px - x) * math.cos(slope) - (py - top) * math.sin(slope), py - top - height)


def hills(level, swing, length, phase):
    return (0, level - swing, 9999, 9999), lambda px, py: level + swing * math.sin(px / length + phase) - py


def rgba(text):
    return tuple(bytes.fromhex(text.ljust(8, "f")))


def mix(first, second, share):
    return tuple(a + (b - a) * share for a, b in zip(first, second))


class Picture:
    def __init__(self, width, height):
        self.width, self.height = width, height
        self.rows = [[(255, 255, 255, 0)] * width for _ in range(height)]

    def sky(self, *colours):
        for y in range(self.height):
            index, share = divmod(y / self.height * (len(colours) - 1), 1)
            self.rows[y] = [mix(rgba(colours[int(index)]), rgba(colours[int(index) + 1]), share)] * self.width
        return self

    def paint(self, colour, *shapes):
        *tint, opacity = rgba(colour)
        for (left, top, right, bottom), distance in shapes:
            for y in range(max(int(top) - 2, 0), min(int(bottom) + 3, self.height)):
                for x in range(max(int(left) - 2, 0), min(int(right) + 3, self.width)):
                    cover = min(0.5 - distance(x + 0.5, y + 0.5), 1) * opacity
                    *below, alpha = self.rows[y][x]
                    if cover > 0:
                        alpha += cover * (1 - alpha / 255)
                        self.rows[y][x] = (*mix(below, tint, cover / alpha), alpha)
                    elif alpha == 0:
                        self.rows[y][x] = (*tint, 0)  # Filtering blends clear pixels into the edge.
        return self

    def save(self, path):
        def chunk(kind, data):
            return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

        lines = b"".join(b"\0" + bytes(round(part) for pixel in row for part in pixel) for row in self.rows)
        header = struct.pack(">IIBBBBB", self.width, self.height, 8, 6, 0, 0, 0)
        path.write_bytes(
            b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(lines, 9)) + chunk(b"IEND", b""))
