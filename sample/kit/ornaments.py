"""Motifs that the panels and controls share."""

from assets.draw.paint import alpha, darker, horizontal, lighter, radial, vertical
from assets.draw.picture import Picture
from assets.draw.shapes import circle, ellipse, path, polygon, rect, star
from kit.palette import GOLD, GOLD_LEAF, INK, JADE, WHITE

__all__ = ["CLOUD", "gild", "jewel", "lozenge", "notched", "each_corner", "divider", "glow", "sparkle", "rays"]

# An auspicious cloud, 24 x 13 points about its origin, with its tail to the right.
CLOUD = path("M-7 6C-14 6-14-2-8-2C-9-8 0-9 1-4C4-7 9-4 7 0C9 2 11 2 14 1C11 6 6 6 2 6Z")


def gild(picture, shape, width=1.5, metal=GOLD_LEAF):
    """A raised metal line."""
    return picture.stroke(shape, alpha(INK, 0.9), width + 1.4).stroke(shape, metal, width)


def jewel(picture, x, y, radius, color=JADE):
    """A polished stone in a gold setting."""
    picture.fill(circle(x, y, radius * 1.3), GOLD_LEAF, INK, 0.6)
    picture.fill(circle(x, y, radius),
                 radial(lighter(color, 0.5), color, darker(color, 0.5), centre=(0.4, 0.3), radius=0.75))
    return picture.fill(ellipse(x - radius * 0.3, y - radius * 0.4, radius * 0.3, radius * 0.2), alpha(WHITE, 0.8))


def lozenge(x, y, half_width, half_height):
    return polygon((x - half_width, y), (x, y - half_height), (x + half_width, y), (x, y + half_height))


def notched(x, y, width, height, notch):
    """A rectangle whose corners are scooped out, as on a lacquer tray."""
    n, w, h = notch, width - 2 * notch, height - 2 * notch
    return path(f"M{x + n} {y}h{w}q0 {n} {n} {n}v{h}q{-n} 0 {-n} {n}h{-w}q0 {-n} {-n} {-n}v{-h}q{n} 0 {n} {-n}Z")


def each_corner(picture):
    """Loop over this to repeat in all four corners what is drawn for the top left one."""
    for x, y in ((0, 0), (1, 0), (0, 1), (1, 1)):
        with picture.transform(x * picture.width, y * picture.height, (1 - 2 * x, 1 - 2 * y)):
            yield


def divider(width=240):
    picture = Picture(width, 8)
    picture.fill(rect(0, 3.5, width, 1), horizontal(alpha(GOLD, 0), GOLD, GOLD, alpha(GOLD, 0)))
    for dx, size in ((-8, 1.8), (8, 1.8), (0, 3.2)):
        picture.fill(lozenge(width / 2 + dx, 4, size * 1.3, size), GOLD_LEAF, INK, 0.5)
    return picture


def glow(color=GOLD, size=64):
    return Picture(size, size).fill(rect(0, 0, size, size),
                                    radial(lighter(color, 0.7), (0.35, alpha(color, 0.55)), alpha(color, 0)))


def sparkle(color=GOLD, size=24):
    return glow(color, size).faded(0.6).fill(star(size / 2, size / 2, size / 2, size / 14, 4), WHITE)


def rays(color=GOLD, size=128):
    picture = glow(color, size)
    for turn in range(12):
        with picture.transform(size / 2, size / 2, rotate=30 * turn):
            length = size * (0.4 if turn % 2 else 0.5)
            picture.fill(polygon((0, 0), (-length / 7, -length), (length / 7, -length)),
                         vertical(alpha(color, 0), lighter(color, 0.6)))
    return picture
