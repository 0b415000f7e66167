#!/usr/bin/env python3
"""Makes the pictures and sounds in ../content. Run it after changing one."""

import math
import random
import struct
import wave
from pathlib import Path

from picture import Picture, box, disc, hills, peak
import battle

CONTENT = Path(__file__).resolve().parent.parent / "content"
SAMPLE_RATE = 8000


def backdrop():
    chance = random.Random(4)
    picture = Picture(600, 1200).sky("141339", "2d2160", "8a3f78", "ffa266", "ffa266", "ffa266")
    picture.paint("ffffffb0", *(disc(chance.uniform(0, 600), chance.uniform(0, 430), chance.uniform(0.7, 1.8))
                                for _ in range(70)))
    picture.paint("ffd9a022", disc(300, 570, 230), disc(300, 570, 190)).paint("ffdfa3", disc(300, 570, 150))
    picture.paint("a2527a", peak(60, 520, 420, 260), peak(550, 490, 460, 290)).paint("6b3870", hills(690, 22, 70, 1))
    towers = [(215, 560, 44), (385, 560, 44), (300, 490, 66)]
    picture.paint("33224f", box(300, 670, 190, 130), *(box(x, 602, 13, 14) for x in (252, 348)),
                  *(box(x, top + 100, width, 200) for x, top, width in towers),
                  *(peak(x, top - width * 1.2, width + 20, width * 1.2 + 1) for x, top, width in towers))
    picture.paint("ffc04d", box(300, 700, 36, 76, 18), *(box(x, top + 32, 11, 24, 5) for x, top, _ in towers))
    picture.paint("2a1d47", hills(745, 30, 130, 2.4))
    picture.paint("1a1533", hills(810, 14, 90, 0), *(peak(x, top + tier * 30, 46 + tier * 16, 70)
                  for x, top in [(30, 690), (88, 725), (515, 715), (572, 680)] for tier in range(3)))
    return picture


def sprites():
    def new():
        return Picture(96, 96)

    def turret(roof):
        return (new().paint("8d93ad", box(48, 64, 48, 58, 6)).paint("b9bfd6", box(39, 64, 30, 58, 6))
                .paint(roof, peak(48, 2, 70, 38)).paint("ffc04d", box(48, 60, 12, 22, 6)))

    return {
        "panel": Picture(64, 64).paint("ffffff", box(32, 32, 62, 62, 22)),
        "disc": Picture(192, 192).paint("ffffff", disc(96, 96, 94)),
        "coin": Picture(36, 36).paint("d98a1f", disc(18, 18, 16)).paint("ffd257", disc(18, 18, 12))
                               .paint("d98a1f", box(18, 18, 4, 14, 2)),
        "smile": Picture(36, 36).paint("ffd257", disc(18, 18, 16)).paint("5a3410", disc(18, 20, 9))
                                .paint("ffd257", box(18, 15, 22, 11)).paint("5a3410", disc(12, 13, 2), disc(24, 13, 2)),
        "tower": turret("e0566b"),
        "keep": turret("5b6ee1"),
        "tree": new().paint("5a3d2b", box(48, 84, 12, 20)).paint("1f5a45", peak(48, 26, 72, 54))
                     .paint("2b7355", peak(48, 2, 54, 50)),
        "slime": new().paint("6d35a8", box(48, 56, 84, 68, 32)).paint("a45ee5", box(48, 51, 78, 58, 29))
                      .paint("ffffff", disc(34, 48, 11), disc(62, 48, 11)).paint("1a1533", disc(36, 50, 5), disc(60, 50, 5)),
        "hero": new().paint("3f56c9", peak(48, 30, 68, 62)).paint("ffd9b0", disc(48, 46, 17))
                     .paint("5b7cf5", peak(48, 0, 44, 38), box(48, 37, 62, 8, 4))
                     .paint("1a1533", disc(41, 49, 2.5), disc(55, 49, 2.5)),
    }


def heart(x, y, size):
    """A heart: two discs over a triangle that points down."""
    slope = math.atan2(size / 2, size * 0.55)
    bottom = y + size * 0.5
    point = (x - size / 2, y - size * 0.1, x + size / 2, bottom), lambda px, py: max(
        abs(px - x) * math.cos(slope) + (py - bottom) * math.sin(slope), y - size * 0.1 - py)
    return disc(x - size * 0.24, y - size * 0.12, size * 0.27), disc(x + size * 0.24, y - size * 0.12, size * 0.27), point


def emoji():
    """The emoji that the chat draws as pictures, named by their UTF-16 units, and the picture for any other."""
    def face():
        return Picture(48, 48).paint("e0a21a", disc(24, 24, 22)).paint("ffd257", disc(24, 23, 20))

    return {
        "d83dde00": face().paint("5a3410", box(24, 29, 26, 14, 7)).paint("ffd257", box(24, 25, 28, 8))
                          .paint("ffffff", box(24, 30, 18, 4, 2)).paint("5a3410", disc(17, 17, 3), disc(31, 17, 3)),
        "2764": Picture(48, 48).paint("e0566b", *heart(24, 24, 40)).paint("ff8fa0", disc(15, 15, 4)),
        "d83cdf07": Picture(48, 48).paint("8d93ad", disc(24, 24, 20)).paint("ffffff", disc(24, 33, 3),
                                                                          box(24, 19, 6, 14, 3)),
    }


def save_tune(name, seconds_a_note, notes):
    """Plucked notes, in semitones from the A of 220 Hz."""
    length = int(seconds_a_note * SAMPLE_RATE)
    samples = [9000 * math.sin(math.tau * 220 * 2 ** (note / 12) * i / SAMPLE_RATE) * min(i / 40, 1) * (1 - i / length) ** 2
               for note in notes for i in range(length)]
    with wave.open(str(CONTENT / "sounds" / f"{name}.wav"), "wb") as file:
        file.setparams((1, 2, SAMPLE_RATE, 0, "NONE", ""))
        file.writeframes(struct.pack(f"<{len(samples)}h", *map(round, samples)))


if __name__ == "__main__":
    backdrop().save(CONTENT / "backdrop.png")
    for name, sprite in (sprites() | emoji()).items():
        sprite.save(CONTENT / "art.atlas" / f"{name}.png")
    save_tune("music", 0.3, [0, 7, 12, 15, -4, 3, 8, 12, 3, 7, 10, 15, -2, 5, 10, 14])
    save_tune("click", 0.06, [19])
    save_tune("close", 0.05, [14, 7])
    save_tune("reward", 0.07, [22, 27])
    battle.make(CONTENT, save_tune)
