"""The painted view of peaks over a lake that stands behind the screens before the world."""

import math
import random
from typing import NamedTuple

from assets.draw.paint import alpha, darker, horizontal, lighter, mix, radial, vertical
from assets.draw.picture import Picture
from assets.draw.shapes import circle, curve, ellipse, line, polar, polygon, rect
from scenery import buildings, nature

WIDTH, HEIGHT = 800, 480
HORIZON = 372


class Hour(NamedTuple):
    sky: tuple
    disc: str
    mist: str
    rock: str
    stars: int


DAWN = Hour(("#35608c", "#86a8b8", "#f4cfa4", "#fbe6b8"), "#fff0c0", "#f0dcc0", "#16505c", 0)
NIGHT = Hour(("#080e28", "#16285a", "#35548c", "#6482ac"), "#fffbe0", "#5c7cac", "#0a1c38", 160)


def _peak(picture, chance, x, foot, half, height, color, mist):
    """A limestone tower that fades into the mist at its foot."""
    lean = chance.uniform(-0.15, 0.15) * half
    ridge = []
    for n in range(61):
        u = n / 30 - 1
        rise = 0.72 * math.exp(-abs(u * 2.3) ** 3.2) + 0.28 * (1 - abs(u)) + 0.025 * math.sin(u * 17 + x)
        ridge.append(
            (x + u * half + lean * rise + chance.uniform(-1.2, 1.2), foot - height * rise + chance.uniform(-1.5, 1.5)))
    outline = polygon(*ridge)
    picture.fill(outline, vertical(color, (0.5, mix(color, mist, 0.3)), (0.85, mix(color, mist, 0.8)), alpha(mist, 0)))
    with picture.clip(outline):
        for _ in range(int(half / 2)):
            px, py = chance.choice(ridge[14:47])
            py += chance.uniform(0, height * 0.3)
            length, drift = chance.uniform(0.15, 0.4) * height, (px - x) * 0.25
            tone = lighter(color, 0.3) if px > x + lean else darker(color, 0.3)
            picture.stroke(
                curve((px, py), (px + drift * 0.7 + chance.uniform(-3, 3), py + length / 2), (px + drift, py + length)),
                vertical(alpha(tone, 0.35), alpha(tone, 0)), chance.uniform(1, 5))
    for px, py in ridge[20:41]:
        picture.fill(ellipse(px, py + chance.uniform(0, 5), chance.uniform(2, 5), 2), alpha(darker(color, 0.15), 0.8))
    return ridge[30]


def _mist(picture, chance, level, color, count=9):
    for _ in range(count):
        picture.fill(
            ellipse(chance.uniform(0, WIDTH), level + chance.uniform(-22, 22), chance.uniform(90, 220),
                    chance.uniform(10, 24)), radial(alpha(color, 0.55), alpha(color, 0)))


def _pagoda(color):
    picture = Picture(200, 330)
    with picture.transform(100, 330):
        for storey in range(5):
            half, y = 48 - 7 * storey, -56 * storey
            picture.fill(rect(-half, y - 40, 2 * half, 40), "#a83828").fill(rect(-9, y - 26, 18, 22), "#ffe090")
            buildings.roof(picture, y - 36, half + 36, 24, buildings.GLAZE, top=0.45)
        picture.stroke("M0-284V-326", "#e0b050", 5)
    return picture.tinted(alpha(color, 0.4))


def _crane(picture, x, y, scale, beat):
    with picture.transform(x, y, scale):
        picture.fill(f"M-2 0Q4-{beat} 22-{beat + 6}Q16-6 10 2Z", "#d8dce4").stroke("M12 3L32 7", "#282830", 1)
        picture.fill("M-24-4Q-14-3-8-1Q4-4 16 3Q2 9-9 2Q-16-1-24-2L-31-2Z", "#fff")
        picture.fill(f"M-5 0Q-6-{beat} 8-{beat + 14}Q12-8 8 2Z", "#fff")
        picture.stroke(f"M8-{beat + 13}Q11-14 9-4", "#282830", 1.8)
        picture.fill(circle(-23, -4, 1.3), "#d83030")


def _blossom_bough(picture, chance, x, y, angle, length, width, tips):
    end = polar(x, y, length, angle)
    picture.stroke(curve((x, y), polar(x, y, length / 2, angle + chance.uniform(-14, 14)), end), "#281820", width)
    if width < 6:
        tips += (polar(*polar(x, y, length * chance.random(), angle), 6, chance.uniform(0, 360)) for _ in range(3))
    if width > 1.8:
        for turn in (chance.uniform(-38, -10), chance.uniform(10, 36)):
            _blossom_bough(picture, chance, *end, angle + turn, length * chance.uniform(0.6, 0.82), width * 0.62, tips)


def landscape(hour):
    chance = random.Random(11)
    picture = Picture(WIDTH, HEIGHT).fill(rect(0, 0, WIDTH, HORIZON), vertical(*hour.sky))
    for _ in range(hour.stars):
        picture.fill(circle(chance.uniform(0, WIDTH), chance.uniform(0, 250), chance.uniform(0.3, 1)),
                     alpha("#fff", chance.random()))
    picture.fill(circle(540, 170, 230), radial(alpha(hour.disc, 0.55), (0.3, alpha(hour.disc, 0.2)),
                                               alpha(hour.disc, 0)))
    picture.fill(circle(540, 170, 44), vertical(hour.disc, mix(hour.disc, hour.mist, 0.4)))
    _mist(picture, chance, 110, hour.mist, 5)
    _mist(picture, chance, 200, hour.mist, 6)

    ranges = ((0.72, 325, [(x, 80, chance.uniform(90, 160))
                           for x in range(0, 860, 70)]), (0.45, 355, [(40, 100, 220), (190, 90, 180), (290, 70, 120),
                                                                      (480, 64, 96), (610, 80, 150),
                                                                      (770, 100, 240)]), (0.1, 385, [(-10, 120, 270),
                                                                                                     (110, 100, 170),
                                                                                                     (810, 100, 190),
                                                                                                     (690, 120, 205)]))
    for haze, foot, peaks in ranges:
        for x, half, height in peaks:
            top = _peak(picture, chance, x, foot, half, height, mix(hour.rock, mix(hour.mist, hour.sky[1]), haze),
                        hour.mist)
        _mist(picture, chance, foot - 24, hour.mist)
    picture.put(_pagoda(hour.rock), top[0], top[1] - 32, 0.26)

    reflection = picture.cropped(0, HORIZON - 260, WIDTH, 260).flipped(horizontally=False).blurred(2)
    lake = Picture(WIDTH, HEIGHT - HORIZON).draw(reflection, 0, 0, WIDTH, 130)
    picture.draw(lake.tinted(vertical(alpha(hour.mist, 0.2), alpha(hour.rock, 0.8))), 0, HORIZON)
    for _ in range(170):
        y = chance.uniform(HORIZON, HEIGHT)
        x = chance.gauss(540, 40) if chance.random() < 0.5 else chance.uniform(0, WIDTH)
        picture.fill(ellipse(x, y, chance.uniform(6, 26), 0.7), alpha(hour.disc, 0.5 if abs(x - 540) < 60 else 0.14))
    _mist(picture, chance, HORIZON - 2, hour.mist, 6)
    with picture.transform(270, 412):
        picture.fill(
            "M-32-6Q0 2 34-8Q26 5 0 5Q-24 5-32-6ZM-14-2Q-12-14 0-14Q10-14 10-2ZM19-4L20-16H15L22-21L29-16H24L25-5Z",
            darker(hour.rock))
        picture.stroke(line((18, -20), (36, 10)), darker(hour.rock), 0.9)
        picture.fill(circle(-20, -10, 9), radial("#ffd070", alpha("#ff9030", 0)))
    for x, y, scale, beat in ((440, 214, 0.62, 14), (492, 196, 0.5, 6), (400, 190, 0.4, 10)):
        _crane(picture, x, y, scale, beat)

    tips = []
    _blossom_bough(picture, chance, -20, 20, 16, 84, 11, tips)
    for x, y in tips:
        size, tone = chance.uniform(1.6, 3.1), mix(*nature.BLOSSOM[1:], chance.random())
        for turn in range(0, 360, 72):
            picture.fill(circle(*polar(x, y, size, turn + x), size * 0.78), mix(tone, hour.sky[1], 0.12))
        picture.fill(circle(x, y, size * 0.42), "#c83860")
    for _ in range(26):
        picture.fill(
            ellipse(0, 0, 3, 1.6).placed(chance.uniform(20, 460), chance.uniform(90, 400), chance.uniform(0.6, 1.2),
                                         chance.uniform(0, 180)), alpha(nature.BLOSSOM[1], 0.85))
    return picture.fill(rect(0, 0, WIDTH, HEIGHT), radial((0.6, alpha("#081020", 0)), alpha("#081020", 0.5),
                                                          radius=0.78)).grainy(0.02)


def terrace(picture):
    """Lays a balustraded stone floor over the lowest third of the view."""
    back = 340
    stone = mix(buildings.STONE, "#6c7c8c", 0.45)
    picture.fill(rect(0, back, WIDTH, HEIGHT - back), vertical(lighter(stone, 0.15), darker(stone, 0.45)))
    for n in range(-12, 13):
        picture.stroke(line((400 + 52 * n, back), (400 + 110 * n, HEIGHT)), alpha(darker(stone, 0.7), 0.45), 1)
    for down in (12, 28, 49, 76, 110):
        picture.stroke(line((0, back + down), (WIDTH, back + down)), alpha(darker(stone, 0.7), 0.45), 1)
    for y, height in ((back - 40, 7), (back - 20, 4), (back - 5, 7)):
        picture.fill(rect(0, y, WIDTH, height), vertical(lighter(stone, 0.5), darker(stone, 0.2)), darker(stone, 0.6),
                     0.6)
    for x in range(0, WIDTH + 1, 100):
        picture.fill(rect(x - 7, back - 48, 14, 52, 2) + circle(x, back - 54, 7.5),
                     horizontal(darker(stone, 0.2), lighter(stone, 0.5)), darker(stone, 0.6), 0.6)
    for x in (50, 750):
        picture.put(buildings.stone_lantern().picture, x, back - 10, 1.5)
        picture.fill(circle(x, back - 28, 40), radial(alpha("#ffc060", 0.5), alpha("#ffc060", 0)))
    return picture
