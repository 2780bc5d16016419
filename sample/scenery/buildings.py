"""Houses, walls and the things that people leave about."""

from assets.draw.paint import alpha, darker, horizontal, lighter, mix, radial, vertical
from assets.draw.shapes import circle, ellipse, line, path, rect
from kit.glyphs import glyph
from kit.palette import GOLD, GOLD_LEAF, INK, PAPER, RED, WOOD
from scenery.nature import SNOW
from scenery.props import prop

STONE = "#b0ac9c"
PLASTER = "#f0e4c8"
SLATE = "#4c6880"
GLAZE = "#2f8878"
AMBER = "#d89830"


def _block(picture, x, y, width, height, color, radius=1):
    picture.fill(rect(x, y, width, height, radius), vertical(lighter(color, 0.2), darker(color, 0.2)),
                 darker(color, 0.7), 0.7)


def _post(picture, x, top, bottom, width=8, color=RED):
    picture.fill(rect(x - width / 2, top, width, bottom - top),
                 horizontal(color, (0.3, lighter(color, 0.25)), darker(color, 0.5)), darker(color, 0.75), 0.7)
    _block(picture, x - width / 2 - 2, bottom - 4, width + 4, 6, STONE, 2)


def _masonry(picture, x, y, width, height, color=STONE):
    _block(picture, x, y, width, height, color)
    for row, top in enumerate(range(0, height, 9)):
        joints = "".join(f"M{x + left} {y + top}v{min(9, height - top)}" for left in range(8 + row % 2 * 12, width, 24))
        picture.stroke(f"M{x} {y + top}h{width}{joints}", alpha(darker(color, 0.6), 0.5), 0.8)


def roof(picture, y, half, height, color, top=0.72, snowy=False):
    """A tiled roof with upturned corners, whose eaves are at y."""

    def eave(share):
        return share * half, y - min(14, half / 5) * abs(share) ** 5

    def rib(share):
        (x, bottom), ridge = eave(share), share * half * top
        bend = ridge + (x - ridge) * 0.15
        return f"M{ridge:.1f} {y - height}Q{bend:.1f} {y - height * 0.35:.1f} {x:.1f} {bottom:.1f}"

    count = int(half / 4.5)
    shares = [2 * n / count - 1 for n in range(count + 1)]
    hem = "".join("L{:.1f} {:.1f}".format(*eave(share)) for share in shares)
    bend = half * (top + (1 - top) * 0.15)
    outline = path(f"{rib(-1)}{hem}Q{bend:.1f} {y - height * 0.35:.1f} {half * top:.1f} {y - height}Z")
    picture.fill(outline.placed(0, 5, (0.97, 1)), darker(WOOD, 0.45), INK, 0.7)
    picture.fill(outline, vertical(darker(color, 0.5), darker(color, 0.15)), darker(color, 0.8))
    with picture.clip(outline):
        for share in shares:
            picture.stroke(rib(share), vertical(darker(color, 0.15), lighter(color, 0.15)), 5)
            picture.stroke(path(rib(share)).placed(-1, 0), alpha(lighter(color, 0.6), 0.5), 1.2)
        for level in range(8, height, 9):
            picture.stroke(
                line(*(eave(share) for share in shares)).placed(0, -level), alpha(darker(color, 0.8), 0.25), 1)
        picture.fill(outline, horizontal(alpha("#fff4c0", 0.16), alpha("#fff", 0), alpha("#101030", 0.22)))
        if snowy:
            picture.fill(outline.placed(0, -9), vertical("#c4d6ee", SNOW), "#9cb4d8", 0.8)
    for share in shares:
        picture.fill(circle(*eave(share), 2.6), lighter(color, 0.3), darker(color, 0.7), 0.6)
    ridge = half * top
    beams = path(rib(-1) + rib(1) + f"M{-ridge - 7:.1f} {y - height - 9}q2 9 14 9H{ridge - 7:.1f}q12 0 14-9")
    picture.stroke(beams, darker(color, 0.8), 7).stroke(beams, SNOW if snowy else lighter(color, 0.22), 5)
    for x, tip in (eave(-1), eave(1), (-ridge - 7, y - height - 9), (ridge + 7, y - height - 9)):
        picture.fill(circle(x, tip - 1, 3.4), GOLD_LEAF, INK, 0.6)


def _lattice(picture, x, y, width, height):
    picture.fill(rect(x, y, width, height), vertical("#b88040", "#ffe8a8"), darker(WOOD, 0.4), 2)
    bars = [f"M{x + dx} {y}v{height}" for dx in range(5, int(width), 5)]
    bars += [f"M{x} {y + dy}h{width}" for dy in range(6, height, 6)]
    picture.stroke("".join(bars), darker(WOOD, 0.2), 1)


def _sign(picture, y, text, size=13):
    width = size * len(text) + 14
    picture.fill(rect(-width / 2, y - size * 0.75, width, size * 1.5, 2), "#1c2c48", INK, 2)
    picture.stroke(rect(-width / 2, y - size * 0.75, width, size * 1.5, 2), GOLD, 1.4).text(text, 0, y, size, GOLD)


def _storey(picture, y, half, height, bays, door):
    picture.fill(rect(-half, y - height, 2 * half, height), PLASTER, INK, 0.7)
    _masonry(picture, -half, y - 14, 2 * half, 14, mix(STONE, SLATE, 0.3))
    bay = 2 * half / bays
    for number in range(bays):
        middle = -half + bay * (number + 0.5)
        if door and number == bays // 2:
            _block(picture, middle - 22, y - height + 12, 44, height - 12, darker(RED, 0.25))
            for left in (middle - 18, middle + 3):
                _lattice(picture, left, y - height + 18, 15, height - 44)
            picture.stroke(f"M{middle} {y}v{12 - height}", INK, 1)
            picture.fill(circle(middle - 4, y - 19, 2) + circle(middle + 4, y - 19, 2), GOLD)
        else:
            _lattice(picture, middle - 15, y - height + 22, 30, height - 44)
    for number in range(bays + 1):
        _post(picture, -half + bay * number, y - height, y)
    _block(picture, -half - 6, y - height, 2 * half + 12, 12, GLAZE)
    picture.fill(rect(-half - 4, y - height, 2 * half + 8, 34), vertical(alpha("#180c20", 0.6), alpha("#180c20", 0)))


def house(sign=None, color=SLATE, bays=3, storeys=1, snowy=False):
    half = bays * 32

    def draw(picture):
        _block(picture, -half - 16, -30, 2 * half + 32, 18, lighter(STONE, 0.3))
        _masonry(picture, -half - 16, -13, 2 * half + 32, 13)
        for step in range(3):
            _block(picture, -30 - 3 * step, -13 + 6 * step, 60 + 6 * step, 6, lighter(STONE, 0.25))
        _storey(picture, -20, half, 84, bays, door=True)
        if storeys == 1:
            roof(picture, -100, half + 30, 78, color, snowy=snowy)
        else:
            roof(picture, -100, half + 32, 40, color, top=0.74)
            _storey(picture, -134, half - 36, 62, bays, door=False)
            roof(picture, -190, half + 2, 74, color, top=0.62)
        for x in (-half + 1, half - 1):
            picture.put(glyph("lantern", size=26), x, -78)
        if sign:
            _sign(picture, -92, sign)

    return prop(2 * half + 80, 200 + 84 * (storeys - 1), draw, (0, 2 * half + 32, 100 + 50 * storeys))


def archway(sign):
    def draw(picture):
        for x in (-112, -62, 62, 112):
            _post(picture, x, -140 if abs(x) < 100 else -100, 0, 11)
            _masonry(picture, x - 10, -20, 20, 22)
        for x in (-88, 88):
            with picture.transform(x, 0):
                _block(picture, -32, -96, 64, 12, GLAZE)
                roof(picture, -100, 42, 22, GLAZE)
        _block(picture, -72, -112, 144, 9, RED)
        _block(picture, -72, -140, 144, 14, GLAZE)
        roof(picture, -142, 92, 34, GLAZE)
        _sign(picture, -121, sign, 16)

    return prop(280, 196, draw, (-88, 64, 20), (88, 64, 20))


def wall(length=256):
    """A stretch of battlement that runs from west to east."""

    def draw(picture):
        half = length // 2
        _masonry(picture, -half, -112, length, 36, lighter(STONE, 0.15))
        _masonry(picture, -half, -72, length, 72, mix(STONE, SLATE, 0.35))
        picture.fill(rect(-half, -30, length, 30), vertical(alpha("#38582c", 0), alpha("#38582c", 0.45)))
        for x in range(-half + 5, half, 32):
            _block(picture, x, -122, 22, 12, STONE)
            _block(picture, x, -88, 22, 17, mix(STONE, SLATE, 0.2))
            _block(picture, x, -92, 22, 5, lighter(STONE, 0.35))

    return prop(length, 126, draw, (0, length, 128))


def stall(color, goods):
    def draw(picture):
        for x in (-42, 42):
            _post(picture, x, -76, -2, 4, WOOD)
        _block(picture, -44, -36, 88, 18, lighter(WOOD, 0.3))
        _masonry(picture, -44, -19, 88, 18, WOOD)
        for x in (-28, -9, 10, 29):
            picture.put(glyph(goods, size=21), x, -33)
        for stripe in range(8):
            left, back = -52 + 13 * stripe, -42 + 10.5 * stripe
            tone = PAPER if stripe % 2 else color
            picture.fill(f"M{back} -96h10.5L{left + 13} -66v4q-6.5 8-13 0v-4Z",
                         vertical(darker(tone, 0.2), (0.75, lighter(tone, 0.15)), darker(tone, 0.25)),
                         darker(tone, 0.6), 0.5)

    return prop(112, 100, draw, (0, 92, 40))


def stone_lantern():
    def draw(picture):
        for half, y, height in ((12, -7, 8), (5, -28, 22), (11, -33, 6), (8, -47, 14)):
            _block(picture, -half, y, 2 * half, height, STONE, 2)
        picture.fill(rect(-4.5, -44, 9, 9, 1), radial("#fffbd0", "#ffa030", radius=0.7))
        picture.fill("M-17-50Q-6-51 0-61Q6-51 17-50Q14-45 10-45H-10Q-14-45-17-50Z",
                     horizontal(STONE, darker(STONE, 0.4)), INK, 0.7)
        picture.fill(circle(0, -62, 3), STONE, INK, 0.7)

    return prop(40, 68, draw, (0, 24, 24))


def brazier():
    """The flame is a map effect, 40 points above the foot."""

    def draw(picture):
        picture.stroke("M-11 0L-4-30M11 0L4-30M0 3V-30", INK, 4.5)
        picture.stroke("M-11 0L-4-30M11 0L4-30M0 3V-30", "#7c6448", 2.6)
        picture.fill("M-15-40H15Q13-27 0-27Q-13-27-15-40Z", horizontal("#b89050", "#584028"), INK, 0.8)
        picture.fill(ellipse(0, -40, 15, 5), radial("#ffd060", "#a03010"), INK, 0.8)

    return prop(36, 48, draw, (0, 20, 20))


def well():
    def draw(picture):
        picture.fill("M-24-24V-4Q0 12 24-4V-24Z", horizontal(lighter(STONE, 0.1), darker(STONE, 0.45)), INK, 0.8)
        picture.stroke("M-24-14Q0 2 24-14M-10-16V-7M10-16V-7M0-6V4", alpha(INK, 0.4), 0.8)
        picture.fill(ellipse(0, -24, 24, 11), lighter(STONE, 0.3), INK, 0.8)
        picture.fill(ellipse(0, -24, 17, 7), vertical(INK, "#2a7c9c"))
        for x in (-24, 24):
            _post(picture, x, -66, -16, 4, WOOD)
        picture.stroke("M-24-52H24", darker(WOOD, 0.2), 4).stroke("M0-52V-28", PAPER, 1.2)
        roof(picture, -64, 38, 20, SLATE)

    return prop(92, 102, draw, (0, 52, 36))


def supplies():
    """Crates and wine jars."""

    def draw(picture):
        for x, y in ((-34, -6), (-4, -8), (-20, -34)):
            _block(picture, x, y - 34, 29, 11, lighter(WOOD, 0.45))
            _block(picture, x, y - 24, 29, 24, lighter(WOOD, 0.15))
            picture.stroke(rect(x + 3, y - 21, 23, 18) + f"M{x + 3} {y - 3}l23-18", darker(WOOD, 0.3), 1.6)
        for x, y in ((28, -2), (8, 4)):
            picture.fill(ellipse(x, y - 13, 12, 14), radial("#b87850", "#40241c", centre=(0.35, 0.3), radius=0.8), INK,
                         0.7)
            picture.fill(ellipse(x, y - 27, 7, 4) + rect(-4, -4, 8, 8).placed(x, y - 12, 1, 45), RED, INK, 0.5)

    return prop(88, 72, draw, (0, 72, 32))


def fence(length=128):
    def draw(picture):
        for y in (-24, -12):
            _block(picture, -length / 2, y, length, 4, lighter(WOOD, 0.2))
        for x in range(-length // 2 + 4, length // 2, 24):
            _block(picture, x - 3, -32, 6, 33, lighter(WOOD, 0.1), 2)

    return prop(length + 4, 36, draw, (0, length, 20))


def tent(color="#c8a878"):
    def draw(picture):
        picture.fill("M0-104Q20-66 58-46L68-6Q0 14-68-6L-58-46Q-20-66 0-104Z",
                     horizontal(lighter(color, 0.3), color, darker(color, 0.5)), INK)
        picture.stroke("M0-104Q-10-60-32-38L-38 1M0-104Q10-60 32-38L38 1", alpha(INK, 0.35), 1)
        picture.stroke("M-57-45Q0-28 57-45", darker(RED, 0.15), 5)
        picture.fill("M0-44Q6-14 20 3Q0 5-20 3Q-6-14 0-44Z", "#281814", darker(color, 0.4), 1.5)
        picture.put(glyph("banner", size=32), 9, -116)

    return prop(144, 136, draw, (0, 132, 72))


def cave_mouth():
    """Set against a cliff's face."""

    def draw(picture):
        picture.fill("M-62 2L-66-40L-44-84L-6-102L42-88L64-46L62 2Z", vertical("#a09888", "#58504c"), INK)
        picture.stroke("M-66-40L-42-34M-44-84L-28-62M-6-102L0-74M42-88L28-62M64-46L42-34", alpha(INK, 0.6), 1.2)
        picture.fill("M-42 4C-50-96 50-96 42 4Z", vertical("#050308", (0.7, "#140c1c"), "#4c4034"), alpha(INK, 0.8),
                     1.5)

    return prop(140, 108, draw)


def bridge(length):
    """Runs from west to east. Its foot is the middle of the deck, which is 96 points wide."""

    def draw(picture):
        half = length / 2

        def rise(x):
            return -16 * (1 - (x / half) ** 2)

        def railing(y):
            posts = [half * (n / 3 - 1) for n in range(7)]
            for level in (-22, -11):
                rail = line(*((x, y + level + rise(x)) for x in posts))
                picture.stroke(rail, darker(RED, 0.75), 5).stroke(rail, RED, 3.4)
            for x in posts:
                _post(picture, x, y - 28 + rise(x), y + rise(x), 6)
                picture.fill(circle(x, y - 30 + rise(x), 4), GOLD_LEAF, INK, 0.6)

        picture.fill(rect(-half + 16, 30, length - 32, 40, 16), alpha("#082030", 0.35))
        for number, x in enumerate(range(int(-half), int(half), 12)):
            _block(picture, x, 46 + rise(x + 6), 12, 14, darker(WOOD, 0.3))
            _block(picture, x, -48 + rise(x + 6), 12, 98, lighter(WOOD, 0.26 + 0.05 * (number * 7 % 4)))
        railing(-44)
        railing(50)

    return prop(length + 20, 104, draw, below=74)
