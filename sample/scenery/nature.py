"""Trees, shrubs and stones. The seed picks one of endless variants."""

import math
import random

from assets.draw.paint import alpha, darker, horizontal, lighter, linear, mix, vertical
from assets.draw.shapes import blob, circle, curve, ellipse, line, path, polar, polygon
from scenery.props import prop

# Foliage: shade, body and light.
LEAFY = "#1f5238", "#3f8c3c", "#a4d458"
DEEP = "#163f38", "#2a6c44", "#6cb058"
BLOSSOM = "#a8507c", "#ee94b4", "#ffe4ec"
MAPLE = "#8c2c28", "#dc6430", "#ffc858"
BARK = "#6c4830"
SNOW = "#f6faff"
LEAF = path("M-4 0Q0-4 4 0Q0 4-4 0Z")


def _shade(colors, light):
    light = min(max(light, 0), 1)
    return mix(colors[0], colors[1], light * 2) if light < 0.5 else mix(colors[1], colors[2], light * 2 - 1)


def foliage(picture, chance, clumps, colors):
    """Clumps (x, y, radius) of leaves, lit from the upper left."""
    for x, y, radius in clumps:
        rim = [polar(x, y, radius * chance.uniform(0.72, 0.86), turn) for turn in range(0, 360, 30)]
        for point in rim:
            picture.fill(circle(*point, radius * 0.27), colors[0], darker(colors[0], 0.4), 0.8)
    for x, y, radius in clumps:
        picture.fill(circle(x, y, radius * 0.9), linear(colors[1], colors[0], start=(0.3, 0), end=(0.6, 0.9)))
        for _ in range(int(radius * radius / 4.5)):
            dx, dy = polar(0, 0, math.sqrt(chance.random()) * 0.95, chance.uniform(0, 360))
            light = 0.5 - 0.22 * dx - 0.48 * dy + chance.uniform(-0.12, 0.12)
            picture.fill(
                LEAF.placed(x + dx * radius, y + dy * radius, chance.uniform(0.8, 1.3),
                            chance.uniform(-50, 50) + 50 * dx), _shade(colors, light))


def _trunk(picture, height):
    picture.fill(
        f"M-17 3Q-7-4-7-22Q-6-{height * 0.6}-24-{height}L-17-{height + 4}Q-4-{height * 0.75} 0-{height * 0.62}"
        f"Q6-{height * 0.8} 18-{height + 4}L24-{height - 2}Q8-{height * 0.6} 8-22Q8-4 18 3Q8 3 4 0Q0 7-5 1Q-10 4-17 3Z",
        horizontal(lighter(BARK, 0.25), BARK, darker(BARK, 0.5)), darker(BARK, 0.7))
    picture.stroke("M-3-4Q0-16-2-30M4-10V-26", alpha(darker(BARK, 0.6), 0.6), 1)


def tree(seed, colors=LEAFY):
    chance = random.Random(seed)
    crown = (0, -122, 30), (-32, -104, 27), (32, -104, 27), (-48, -76, 24), (48, -76, 24), (0, -92, 30), (-22, -66,
                                                                                                          23), (24, -68,
                                                                                                                22)

    def draw(picture):
        with picture.transform(scale=chance.uniform(0.85, 1.1)):
            _trunk(picture, 70)
            foliage(picture, chance, [(x + chance.uniform(-6, 6), y + chance.uniform(-6, 6), r) for x, y, r in crown],
                    colors)

    return prop(184, 184, draw, (0, 40, 30))


def willow(seed):
    chance = random.Random(seed)
    colors = "#38743c", "#78b448", "#d0e878"

    def draw(picture):
        _trunk(picture, 90)
        foliage(picture, chance, ((0, -122, 28), (-30, -108, 24), (30, -108, 24)), colors)
        for strand in range(110):
            x = chance.uniform(-1, 1)
            top = -142 + 30 * x * x + chance.uniform(0, 24)
            end = chance.uniform(-74, -44) + 22 * abs(x)
            twig = path(f"M{x * 36:.1f} {top:.1f}Q{x * 72:.1f} {top:.1f} {x * 70:.1f} {end:.1f}")
            picture.context.set_dash((4, 3.2), strand)
            picture.stroke(twig, _shade(colors, strand / 130 - 0.2 * x + 0.1), 2.4)
        picture.context.set_dash(())

    return prop(160, 160, draw, (0, 40, 30))


def bush(seed, colors=LEAFY):
    clumps = (0, -22, 16), (-15, -11, 14), (15, -11, 14), (0, -8, 12)
    return prop(72, 46, lambda picture: foliage(picture, random.Random(seed), clumps, colors))


def pine(seed, snowy=False):
    chance = random.Random(seed)

    def draw(picture):
        with picture.transform(scale=chance.uniform(0.8, 1.1)):
            picture.fill("M-9 2Q-5-4-5-40H5Q5-4 9 2Q0 6-9 2Z", horizontal(BARK, darker(BARK, 0.5)), darker(BARK, 0.7))
            for half, y in ((52, -26), (44, -52), (34, -78), (23, -104)):
                for reach, colors in ((1, DEEP[::-1]), *([(0.76, (SNOW, SNOW, "#a8c0e0"))] if snowy else [])):
                    hem = [(half * reach * (1 - n / 6), y - 46 * (1 - reach) + 9 * math.sin(n * math.pi / 12)
                            - n % 2 * chance.uniform(4, 9)) for n in range(13)]
                    bough = polygon((0, y - 48), (half * reach * 0.42, y - 24), *hem, (-half * reach * 0.42, y - 24))
                    picture.fill(bough, linear(*colors, start=(0.1, 0.2), end=(0.85, 0.8)), darker(colors[2], 0.25),
                                 0.7)

    return prop(124, 172, draw, (0, 36, 28))


def bamboo(seed):
    chance = random.Random(seed)

    def draw(picture):
        for stalk in range(7):
            x, lean, height = chance.uniform(-24, 24), chance.uniform(-0.1, 0.1), chance.uniform(110, 165)
            joints = [(x + (lean + x / 260) * up, stalk * 2 - 10 - up) for up in range(0, int(height), 20)]
            picture.stroke(line(*joints), DEEP[0], 5.4).stroke(line(*joints), _shade(LEAFY, 0.5 + stalk / 16), 3.6)
            for number, (jx, jy) in enumerate(joints):
                picture.stroke(line((jx - 2.4, jy), (jx + 2.4, jy)), "#dceca0", 1)
                for _ in range(5 if number > 2 else 0):
                    reach = chance.choice((-1, 1)) * chance.uniform(0.7, 1.1)
                    blade = path("M0 0Q10-4 25 0Q10 3 0 0Z").placed(jx, jy, (reach, 1), chance.uniform(-45, 45))
                    picture.fill(blade, _shade(LEAFY, chance.uniform(0.3, 0.6) + stalk / 16), alpha(DEEP[0], 0.6), 0.4)

    return prop(150, 190, draw, (0, 56, 28))


def rock(seed, size=30, color="#98988c", cap="#7ca848"):
    """A boulder with moss or snow on it."""
    chance = random.Random(seed)

    def draw(picture):
        corners = ((-1, 0), (-1.05, -0.5), (-0.6, -1.05), (0.1, -1.25), (0.75, -0.9), (1.05, -0.25), (0.8, 0.15),
                   (-0.2, 0.25))
        points = [((x + chance.uniform(-0.14, 0.14)) * size, (y + chance.uniform(-0.14, 0.1)) * size)
                  for x, y in corners]
        peak = size * chance.uniform(-0.1, 0.3), -size * 0.55
        picture.fill(polygon(*points), vertical(color, darker(color, 0.3)), darker(color, 0.7))
        picture.fill(polygon(peak, *points[4:]), darker(color, 0.42))
        picture.fill(polygon(peak, *points[1:5]), linear(lighter(color, 0.45), lighter(color, 0.1)))
        picture.stroke(line(points[1], peak, points[4]), lighter(color, 0.55), 1)
        picture.stroke(curve((-size * 0.4, -size * 0.45), (-size * 0.5, -size * 0.2), (-size * 0.35, 0)),
                       darker(color, 0.5), 1)
        with picture.clip(polygon(*points)):
            picture.fill(blob(*((x * 0.85 - size * 0.1, y * 0.5 - size * 0.68) for x, y in points)), cap)

    return prop(size * 2.6, size * 1.5, draw, *([(0, size * 2, size)] if size > 18 else []))


def crystals(seed, color="#58c8f0"):
    chance = random.Random(seed)

    def draw(picture):
        picture.fill(ellipse(0, -2, 26, 10), alpha(color, 0.25))
        for x, turn, scale in ((-10, -32, 0.7), (11, 28, 0.8), (0, -3, 1.1), (-4, -14, 0.5), (8, 50, 0.45)):
            with picture.transform(x, 0, scale * chance.uniform(0.85, 1.1), turn):
                picture.fill("M-6 0L-9-36L0-50L9-36L6 0Z", vertical(lighter(color, 0.3), darker(color, 0.45)),
                             darker(color, 0.7))
                picture.fill("M-5 0L-8-36L0-49L1-34L0 0Z", vertical(alpha("#fff", 0.7), alpha("#fff", 0.05)))

    made = prop(100, 76, draw, (0, 40, 24), below=22)
    return made._replace(picture=made.picture.glowing(color, 7, 1))
