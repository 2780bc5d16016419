"""Ready-made effect animations: lists of pictures for save_effect, centred on their origin."""

import math
import random

from assets.draw.paint import alpha, lighter, radial, vertical
from assets.draw.picture import Picture
from assets.draw.shapes import arc, circle, ellipse, line, polar, polygon, rect, star
from kit.glyphs import glyph
from kit.ornaments import glow, sparkle
from kit.palette import CYAN, GOLD, ORANGE, WHITE

__all__ = ["animate", "burst", "ripple", "slash", "pillar", "aura", "orbit", "rising", "bobbing", "lightning"]

GROUND_SQUASH = 0.5  # A circle on the ground, seen from the game's angle.


def animate(width, height, steps, draw):
    """Calls draw(picture, t) for t from 0 to just short of 1, with (0, 0) at the picture's centre."""
    pictures = [Picture(width, height, density=1) for _ in range(steps)]
    for index, picture in enumerate(pictures):
        with picture.transform(width / 2, height / 2):
            draw(picture, index / steps)
    return pictures


def burst(color=ORANGE, size=96, steps=5):
    """A hit or an explosion."""

    def draw(picture, t):
        chance = random.Random(1)
        picture.put(glow(color, size), 0, 0, 0.55 + 0.45 * t, opacity=1 - t)
        picture.fill(star(0, 0, size * (0.25 + 0.25 * t), size * 0.07, 7), alpha(lighter(color, 0.8), (1 - t) ** 2))
        for turn in range(0, 360, 30):
            angle, reach = turn + chance.uniform(-12, 12), size * chance.uniform(0.36, 0.48)
            spark = line(polar(0, 0, reach * (0.25 + 0.8 * t), angle), polar(0, 0, reach * (0.55 + 0.5 * t), angle))
            picture.stroke(spark, alpha(lighter(color, 0.6 * (1 - t)), 1 - t * t), size / 36 * (1.2 - t))

    return animate(size, size, steps, draw)


def ripple(color=CYAN, size=64, steps=5):
    """Rings that spread over the ground."""

    def draw(picture, t):
        for share in (1, 0.55):
            radius = (size / 2 - 4) * (0.3 + 0.8 * t) * share
            ring = ellipse(0, 0, radius, radius * GROUND_SQUASH)
            picture.stroke(ring, alpha(color, 0.5 * (1 - t)), 5).stroke(ring, alpha(lighter(color, 0.6), 1 - t * t), 2)

    return animate(size, size, steps, draw)


def slash(color=CYAN, size=112, steps=4, direction=0):
    """A blade's sweep, bulging towards the direction (degrees clockwise from the right)."""

    def draw(picture, t):
        start, end = direction - 95 + 110 * t * t, direction + 10 + 110 * t
        shares = [n / 16 for n in range(17)]
        for depth, tone in ((0.2, alpha(color, 0.6 * (1 - t * t))), (0.08, alpha(WHITE, 1 - t * t))):
            outer = [polar(0, 0, size * 0.44, start + (end - start) * s) for s in shares]
            inner = [
                polar(0, 0, size * (0.44 - depth * math.sin(math.pi * s * s)), start + (end - start) * s)
                for s in shares
            ]
            picture.fill(polygon(*outer, *reversed(inner)), tone)

    return [picture.glowing(color, 2, 1) for picture in animate(size, size, steps, draw)]


def pillar(color=GOLD, height=140, steps=8):
    """A column of light that rises from the ground, as for a new level."""
    motes = rising(sparkle(color, 18), height, steps)

    def draw(picture, t):
        strength = math.sin(math.pi * (0.12 + 0.88 * t))
        top = height * min(1, 0.4 + 1.5 * t)
        for half in (30, 21, 10):
            picture.fill(rect(-half, -top, 2 * half, top + half / 3, half / 2),
                         vertical(alpha(color, 0), alpha(lighter(color, 0.5), 0.4 * strength)))
        picture.stroke(ellipse(0, 0, 24 + 18 * t, 12 + 9 * t), alpha(lighter(color, 0.5), strength), 2.5)
        picture.put(motes[round(t * steps)], 0, 0, opacity=strength)

    return animate(96, 2 * height, steps, draw)


def aura(color=CYAN, size=112, steps=8):
    """A turning magic circle on the ground. It loops."""

    def draw(picture, t):
        radius = size / 2 - 6
        bright = lighter(color, 0.6)
        with picture.transform(scale=(1, GROUND_SQUASH)):
            picture.fill(circle(0, 0, radius), radial(alpha(color, 0.08), alpha(color, 0.42)))
            picture.stroke(circle(0, 0, radius) + circle(0, 0, radius * 0.68), bright, 1.6)
            for turn in range(8):
                angle = 45 * (turn + t)
                picture.stroke(arc(0, 0, radius * 0.89, angle, angle + 28) + arc(0, 0, radius * 0.79, angle, angle + 11)
                               + arc(0, 0, radius * 0.79, angle + 17, angle + 28), bright, 2)
            for turn in (0, 45):
                picture.stroke(polygon(*(polar(0, 0, radius * 0.68, turn - 45 * t + 90 * n) for n in range(4))), bright,
                               1.2)

    return [picture.glowing(color, 2, 1) for picture in animate(size, size, steps, draw)]


def orbit(color=GOLD, width=56, height=None, steps=8, round_shape=False):
    """Two lights that chase each other around a cell or a button. It loops."""
    height = height or width
    light = glow(color, 16)

    def place(share):
        x, y = polar(0, 0, 1, 360 * share)
        reach = 1 if round_shape else max(abs(x), abs(y))
        return x / reach * width / 2, y / reach * height / 2

    def draw(picture, t):
        for head in (t / 2, t / 2 + 0.5):
            for n in range(30):
                picture.put(light, *place(head - n * 0.009), 0.8 - n / 60, opacity=1 - n / 30)
            picture.put(sparkle(color, 18), *place(head))

    return animate(width + 18, height + 18, steps, draw)


def rising(mote, height=80, steps=8, count=7):
    """Copies of a picture (or of a glyph, by name) that float up from the origin. It loops."""
    mote = glyph(mote, size=16) if isinstance(mote, str) else mote

    def draw(picture, t):
        for n in range(count):
            age = (t + n / count) % 1
            picture.put(mote, 26 * math.sin(n * 2.4) + 3 * math.sin(6 * age), -age * (height - mote.height),
                        0.6 + 0.4 * math.sin(math.pi * age), opacity=math.sin(math.pi * age) ** 0.6)

    return animate(64 + mote.width, 2 * height, steps, draw)


def bobbing(figure, lift=0, steps=8):
    """A picture that hovers with its centre `lift` points above the origin. It loops."""
    return animate(figure.width, figure.height + 2 * (lift + 4), steps,
                   lambda picture, t: picture.put(figure, 0, -lift + 3 * math.sin(2 * math.pi * t)))


def lightning(color=CYAN, height=150, steps=4):
    """A bolt that strikes the origin from above."""

    def draw(picture, t):
        chance = random.Random(t)
        bolt = line((0, 0), *((chance.uniform(-13, 13), -height * n / 8) for n in range(1, 8)))
        picture.put(glow(color, 80), 0, 0, (1, GROUND_SQUASH), opacity=1 - t)
        picture.stroke(bolt, alpha(color, 1 - t), 6).stroke(bolt, alpha(WHITE, 1 - t * t), 2.5)

    return [picture.glowing(color, 3, 1) for picture in animate(80, 2 * height, steps, draw)]
