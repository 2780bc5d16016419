"""Small coloured illustrations of things, from which icons and buttons are made."""

from typing import NamedTuple

from assets.draw.paint import alpha, darker, lighter, linear
from assets.draw.picture import Picture, text_shape
from assets.draw.shapes import arc, circle, ellipse, path, polar, polygon, rect, star
from kit.palette import (BLUE, BRONZE, CYAN, GOLD, GREEN, GREY, INK, JADE, ORANGE, PAPER, PINK, PURPLE, RED, STEEL,
                         WHITE, WOOD, YELLOW)

__all__ = ["GLYPHS", "glyph"]

GRID = 48
MAIN = "main"  # Stands for the colour that the caller may choose.
SKIN = "#f6cfa6"
HAIR = "#3a2e38"


class Piece(NamedTuple):
    kind: str
    shape: object
    color: str = MAIN
    width: float = 0


def solid(shape, color=MAIN):
    """Shaded and outlined."""
    return Piece("solid", path(shape), color)


def rod(shape, width, color=MAIN):
    """A shaded and outlined line."""
    return Piece("rod", path(shape), color, width)


def flat(shape, color):
    return Piece("flat", path(shape), color)


def etch(shape, color="#1a121099", width=1.2):
    return Piece("etch", path(shape), color, width)


def shine(shape):
    return flat(shape, "#ffffff80")


def moved(pieces, x=0, y=0, scale=1, rotate=0):
    """Scaled and turned about the grid's centre, then moved."""
    return [piece._replace(shape=piece.shape.placed(-24, -24).placed(24 + x, 24 + y, scale, rotate),
                           width=piece.width * scale) for piece in pieces]


def around(count, *pieces):
    return [piece for turn in range(count) for piece in moved(pieces, rotate=360 * turn / count)]


SWORD = [solid("M24-3L28 3V33H20V3Z"), shine("M24-2V33H21V3Z"), rod("M24 37V45", 4, RED),
         solid(circle(24, 47, 2.8), GOLD),
         solid("M14 31Q19 33 24 31Q29 33 34 31Q33 37 27 37L24 39L21 37Q15 37 14 31Z", GOLD)]
PERSON = [solid("M8 43Q8 28 24 27Q40 28 40 43Z"), etch("M18 29L27 39M30 29L24 36", PAPER, 2),
          solid(circle(24, 6.5, 3.5), HAIR),
          solid(circle(24, 18, 9.5), SKIN), solid("M14 19Q13 8 24 8Q35 8 34 19Q27 17 24 13Q21 17 14 19Z", HAIR),
          flat(circle(20.5, 20.5, 1.2) + circle(27.5, 20.5, 1.2), INK)]
LEAF = path("M0 0C-7-5-7-15 0-22C7-15 7-5 0 0Z")

# name: (usual colour, pieces on a grid of 48 x 48)
GLYPHS = {
    "sword": (STEEL, moved(SWORD, rotate=45)),
    "swords": (STEEL, moved(SWORD, scale=0.95, rotate=-42) + moved(SWORD, scale=0.95, rotate=42)),
    "dagger": (STEEL, moved([solid("M27 1Q33 16 28 29H20Q19 14 27 1Z"), shine("M26 4Q21 15 21 28H24Q24 14 26 4Z"),
                             rod("M24 32V41", 4.5, PURPLE), rod("M17 30H31", 3, GOLD),
                             rod(circle(24, 45, 2.6), 1.6, GOLD)],
                            rotate=45)),
    "staff": (CYAN, moved([rod("M24 16V50", 3.4, WOOD), rod(arc(24, 8, 8.5, -40, 220), 2.6, GOLD),
                           solid(circle(24, 7, 5.5)),
                           shine(circle(22, 5, 1.8)), solid(rect(20.5, 16, 7, 4, 1.5), GOLD)], rotate=42)),
    "shield": (BLUE, [solid("M24 4Q32 9 41 8Q43 34 24 45Q5 34 7 8Q16 9 24 4Z", GOLD),
                      solid("M24 9Q30 12.5 37 12.5Q37 32 24 40Q11 32 11 12.5Q18 12.5 24 9Z"),
                      solid(star(24, 23, 9, 3.5, 4), GOLD)]),
    "helmet": (STEEL, [solid("M24 13Q19 3 30 3Q38 3 40 11Q32 6 27 13Z", RED),
                       solid("M24 11Q38 12 38 28L43 41Q36 44 31 41V30H17V41Q12 44 5 41L10 28Q10 12 24 11Z"),
                       rod("M10 27Q18 27 24 30Q30 27 38 27", 3, GOLD), solid(star(24, 22, 6, 3, 4), GOLD)]),
    "armor": (RED, [solid("M17 7Q24 12 31 7L42 12L46 24L37 27L34 21V30L38 43H10L14 30V21L11 27L2 24L6 12Z"),
                    etch("M18 8L28 22M30 8L24 16", PAPER, 2.4), solid(rect(13, 27, 22, 5, 1), GOLD),
                    etch("M24 33V43")]),
    "boots": (WOOD, [solid("M13 8H30V28Q35 33 41 31Q45 33 42 40H12Q11 32 14 27Z"), solid(rect(11, 5, 21, 7, 2), GOLD),
                     solid(rect(11, 39, 32, 4, 2), PAPER), etch("M15 29Q23 33 30 28")]),
    "gloves": (WOOD, [solid("M15 33L7 22Q9 18 13 21L15 23V10Q18 6 20 10V7Q23 3 26 7Q29 4 31 9Q35 7 36 12V26L33 33Z"),
                      etch("M20 10V20M26 8V19M31 10V20"), solid("M14 32H34L36 44H12Z", GOLD)]),
    "belt": (WOOD, [solid("M3 18Q24 23 45 18V29Q24 34 3 29Z"), rod("M21 32L18 42M27 32L30 42", 2.5, RED),
                    solid(rect(15, 16, 18, 18, 5), GOLD), solid(circle(24, 25, 5), JADE)]),
    "ring": (RED, [rod(circle(24, 30, 11.5), 4.5, GOLD), solid("M18 5H30L35 12L24 22L13 12Z"),
                   shine("M18 6H24L20 12H14Z")]),
    "necklace": (JADE, [rod("M10 5Q7 22 24 26Q41 22 38 5", 2, GOLD), solid(circle(24, 34, 10)),
                        solid(circle(24, 34, 3), GOLD),
                        etch(arc(24, 34, 7, 180, 260), "#ffffff99", 1.6)]),
    "potion": (RED, [solid(rect(20, 3, 8, 7, 2), WOOD),
                     solid("M19 9H29V17C44 23 41 44 24 44C7 44 4 23 19 17Z", "#cfe6ea"),
                     solid("M12.5 27Q18 24 24 27Q30 30 35.5 27C38 37 31 41.5 24 41.5C17 41.5 10 37 12.5 27Z"),
                     solid(rect(17, 9, 14, 4, 2), GOLD), shine(ellipse(17, 30, 2, 4))]),
    "gourd": (ORANGE, [solid(rect(21.5, 2, 5, 7, 1.5), WOOD),
                       solid("M24 7C33 7 34 17 29 21C42 26 39 45 24 45C9 45 6 26 19 21C14 17 15 7 24 7Z"),
                       rod("M18 21H30Q37 22 39 30", 2, RED), shine(ellipse(17, 32, 2, 4.5))]),
    "pill": (GOLD, [solid("M6 33H42Q38 43 24 43Q10 43 6 33Z", JADE), solid(circle(24, 22, 13)),
                    etch("M17 25C17 17 29 16 29 23C29 27 23 27 23 24"), shine(ellipse(19, 15, 3.5, 2))]),
    "herb": (GREEN, [*(solid(LEAF.placed(24, 42, scale, turn))
                       for scale, turn in ((1, -60), (1, 60), (1.3, -26), (1.3, 26))),
                     rod("M24 43V14", 1.6),
                     *(solid(circle(x, y, 3.6), RED) for x, y in ((20, 13), (28, 13), (24, 7.5)))]),
    "scroll": (RED, [solid(rect(10, 9, 28, 30), PAPER), etch("M31 16V32M26 16V29M21 16V32"),
                     flat(rect(13.5, 28, 4.5, 5), RED),
                     rod("M5 8H43M5 40H43", 3, GOLD), rod("M10 8H38M10 40H38", 6)]),
    "book": (BLUE, [solid(rect(11, 8, 30, 36, 2), PAPER), solid(rect(8, 4, 30, 37, 2)),
                    solid(rect(14, 9, 8, 21), PAPER),
                    etch("M18 13V26"), etch("M33 4V41M33 11H38M33 22H38M33 33H38", PAPER)]),
    "gem": (RED, [solid("M16 6H32L42 16V32L32 42H16L6 32V16Z"),
                  flat("M19 14H29L34 19V29L29 34H19L14 29V19Z", "#ffffff40"),
                  shine("M16 7H32L29 14H19L14 19L7 16Z"), flat("M41 32L32 41H16L19 34H29L34 29Z", "#00000040")]),
    "diamond": (CYAN, [solid("M13 9H35L45 20L24 43L3 20Z"), shine("M13 10L17 20H5Z"), shine("M24 10L31 20H17Z"),
                       flat("M17 20H31L24 41Z", "#ffffff40"), flat("M31 20H44L24 42Z", "#00205040")]),
    "crystal": (PURPLE, [solid("M5 20L13 22L22 42H15L6 29Z"), solid("M43 17L42 28L33 42H26L35 20Z"),
                         solid("M24 3L32 13L29 44H19L16 13Z"), shine("M24 4L23 15L22 43H20L17 13Z")]),
    "ore": (CYAN, [solid("M4 35L10 17L23 9L37 14L44 33L35 41H13Z", GREY), shine("M11 18L23 10L35 15L23 21Z"),
                   solid("M14 26L20 24L22 31L15 34Z"), solid("M29 22L36 24L35 32L28 30Z")]),
    "chest": (RED, [solid(rect(5, 23, 38, 19, 2)), solid("M5 24Q4 9 14 9H34Q44 9 43 24Z"),
                    rod("M13 10V41M35 10V41M5 24H43", 2.6, GOLD),
                    solid(circle(24, 26, 5), GOLD), etch("M24 25V28", INK, 2)]),
    "gift": (RED, [solid(rect(8, 21, 32, 22, 2)), solid(rect(5, 15, 38, 8, 2)), solid(rect(21, 15, 6, 28), GOLD),
                   solid(path("M24 15Q19 2 13 5Q8 13 24 15Z").mirrored(24), GOLD)]),
    "bag": (ORANGE, [solid("M19 16L13 5Q19 8 24 4Q29 8 35 5L29 16Z"),
                     solid("M19 15H29C46 24 47 44 24 44C1 44 2 24 19 15Z"),
                     rod("M17 16H31Q36 18 37 24", 2.4, RED), solid(circle(24, 31, 6.5), GOLD),
                     flat(rect(22, 29, 4, 4), WOOD)]),
    "key": (GOLD, moved([rod("M24 18V46M24 44H32M24 37H30", 3.6), rod(circle(24, 10, 7), 4)], rotate=-45)),
    "ingot": (GOLD, [solid(ellipse(24, 22, 20, 6)), solid(circle(24, 20, 10)), shine(ellipse(20, 15, 3, 2)),
                     solid("M2 18Q12 27 24 27Q36 27 46 18Q43 39 24 39Q5 39 2 18Z"),
                     etch("M9 27Q14 31 20 31", "#ffffffaa", 1.8)]),
    "coin": (GOLD, [solid(circle(24, 24, 19)), etch(circle(24, 24, 15.5)), solid(rect(19, 19, 10, 10), "#5a3a1a"),
                    etch("M24 11V15M24 33V37M11 24H15M33 24H37", width=2),
                    etch(arc(24, 24, 17.3, 190, 260), "#ffffffbb", 1.5)]),
    "flower": (PINK, [solid(LEAF.placed(24, 26, 1.1, 130), GREEN), solid(LEAF.placed(24, 26, 1.1, -130), GREEN),
                      *around(5, solid("M24 24C11 15 17 3 24 7C31 3 37 15 24 24Z")),
                      solid(circle(24, 24, 4.5), YELLOW)]),
    "heart": (RED, [solid("M24 43C-8 22 9-3 24 14C39-3 56 22 24 43Z"), shine(ellipse(13, 16, 3, 4))]),
    "star": (YELLOW, [solid(star(24, 26, 22, 10.5)), shine("M24 6V26L5 19.5L18 18Z")]),
    "flame": (ORANGE, [solid("M25 2C27 12 35 14 35 22Q38 20 38 16C47 32 37 45 24 45"
                             "C9 45 3 32 12 18Q13 23 16 24C14 14 22 11 25 2Z"),
                       flat("M25 20C27 28 33 30 32 36C30 45 17 45 16 36C16 30 23 28 25 20Z", "#fff0a0")]),
    "bolt": (YELLOW, [solid("M22 3H37L28 19H39L14 46L21 27H10Z"), shine("M23 4H28L17 25H12Z")]),
    "snowflake": (CYAN, [rod(sum((path("M0 0V-20M-5-17L0-12L5-17").placed(24, 24, 1, 60 * n) for n in range(6)),
                                 path("")), 2.6),
                         solid(star(24, 24, 7, 4, 6), WHITE)]),
    "swirl": (CYAN, around(3, solid("M24 24C13 20 14 2 34 4C23 8 23 15 29 21Z")) + [solid(circle(24, 24, 4), WHITE)]),
    "slash": (WHITE, [solid("M4 44Q34 38 43 3Q50 42 4 44Z"), solid("M4 33Q24 28 31 5Q34 33 4 33Z"),
                      solid("M4 22Q15 19 19 7Q20 23 4 22Z")]),
    "drop": (BLUE, [solid("M24 3C29 16 38 21 38 31C38 49 10 49 10 31C10 21 19 16 24 3Z"),
                    shine(ellipse(17, 31, 2, 5))]),
    "skull": (PAPER, [solid("M24 5C45 5 45 30 34 33V42H14V33C3 30 3 5 24 5Z"), etch("M20 36V42M28 36V42"),
                      flat(ellipse(17, 23, 4.5, 5) + ellipse(31, 23, 4.5, 5) + "M24 27L27 33H21Z", INK)]),
    "wing": (WHITE, [solid("M6 40C2 18 24 15 44 4Q44 14 36 18L42 18Q39 26 31 27L36 29Q31 35 24 34L27 37Q17 42 6 40Z"),
                     etch("M36 18L21 23M31 27L18 29M24 34H15")]),
    "horse": (WOOD, [solid("M24 7Q42 8 44 36L36 32Z", HAIR),
                     solid("M18 11L19 3L25 9Q38 14 38 44H16Q17 35 23 27Q16 28 12 32Q4 31 4 26Z"),
                     flat(circle(18, 17, 1.6), INK), etch("M9 22L14 30M11 25L26 20", RED, 1.6)]),
    "paw": (ORANGE, [solid("M24 23C32 23 41 38 33 41Q24 38 15 41C7 38 16 23 24 23Z"),
                     *(solid(ellipse(x, y, 4.2, 5.8)) for x, y in ((8.5, 23), (18, 13), (30, 13), (39.5, 23)))]),
    "hammer": (STEEL, moved([rod("M24 14V48", 4.4, WOOD), solid(rect(10, 4, 28, 15, 3)),
                             solid(rect(21, 3, 6, 17, 1), GOLD)], rotate=38)),
    "gear": (STEEL, [solid(polygon(*(polar(24, 24, radius, 45 * tooth + turn) for tooth in range(8)
                                     for radius, turn in ((15, -15), (21, -8), (21, 8), (15, 15))))),
                     solid(circle(24, 24, 6.5), BRONZE)]),
    "mail": (PAPER, [solid(rect(4, 11, 40, 28, 3)), etch("M5 13L24 28L43 13M5 38L18 24M43 38L30 24"),
                     solid(circle(24, 27, 4.5), RED)]),
    "chat": (PAPER, [solid("M24 7C50 7 50 35 24 35L10 43L13 33C-2 28 1 7 24 7Z"),
                     flat(circle(15, 21, 2.6) + circle(24, 21, 2.6) + circle(33, 21, 2.6), WOOD)]),
    "horn": (GOLD, [solid("M5 19H14Q26 18 33 7V41Q26 30 14 29H5Z"), solid(ellipse(33, 24, 4, 17), BRONZE),
                    rod("M41 17Q45 24 41 31", 2, WHITE)]),
    "person": (BLUE, PERSON),
    "people": (BLUE, moved([PERSON[0]._replace(color=RED), *PERSON[1:]], 9, -3, 0.78) + moved(PERSON, -7, 3, 0.85)),
    "banner": (RED, [solid("M11 7H42L35 18L42 30H11Z"), solid(circle(23, 18.5, 5), GOLD), rod("M10 6V45", 3, WOOD),
                     solid(circle(10, 5, 3), GOLD)]),
    "crown": (GOLD, [solid("M8 36L4 14L16 24L24 8L32 24L44 14L40 36Z"), solid(rect(7, 34, 34, 7, 2)),
                     solid(circle(24, 27, 3.5), RED),
                     solid(circle(4.5, 13, 2.5) + circle(24, 7, 2.8) + circle(43.5, 13, 2.5), WHITE)]),
    "trophy": (GOLD, [rod(path("M13 10H5Q4 22 16 24").mirrored(24), 2.4),
                      solid("M12 5H36Q37 25 27 29V36H21V29Q11 25 12 5Z"),
                      solid(rect(13, 36, 22, 8, 2), WOOD), flat(star(24, 16, 6, 2.7), WHITE)]),
    "map": (PAPER, [solid("M4 11L17 7L31 11L44 7V37L31 41L17 37L4 41Z"), flat("M17 7L31 11V41L17 37Z", "#00000020"),
                    flat("M7 31L13 20L17 26L20 22L26 33Z", JADE), etch("M32 16L39 23M39 16L32 23", RED, 2.4)]),
    "house": (JADE, [solid(rect(10, 22, 28, 20), PAPER), solid(rect(19, 29, 10, 13), RED),
                     rod("M11 24V42M37 24V42", 2.6, RED),
                     solid("M15 8H33Q37 18 46 18Q44 25 38 25H10Q4 25 2 18Q11 18 15 8Z"),
                     rod("M13 6Q15 8 24 8Q33 8 35 6", 2, GOLD)]),
    "scales": (GOLD, [etch(path("M10 13L4 29M10 13L16 29").mirrored(24), PAPER), rod("M24 6V41M9 12H39M15 42H33", 3),
                      solid(path("M2 29H18Q16 36 10 36Q4 36 2 29Z").mirrored(24))]),
    "lock": (GOLD, [rod("M15 22V15C15 3 33 3 33 15V22", 4, STEEL), solid(rect(9, 21, 30, 22, 4)),
                    flat(circle(24, 30, 3.2), INK),
                    etch("M24 31V37", INK, 2.6)]),
    "clock": (CYAN, [solid("M13 8H35Q35 20 27 24Q35 28 35 40H13Q13 28 21 24Q13 20 13 8Z", "#dcecee"),
                     flat("M17 15H31L24 24ZM15 39Q24 25 33 39Z", MAIN), rod("M10 6H38M10 42H38", 4, WOOD)]),
    "calendar": (RED, [solid(rect(7, 8, 34, 35, 3), PAPER), solid(rect(7, 8, 34, 10, 3)),
                       rod("M16 5V11M32 5V11", 2.6, GOLD),
                       etch("M16 30L22 36L33 24", JADE, 3.6)]),
    "target": (RED, [solid(circle(24, 24, 19)), flat(circle(24, 24, 13.5), PAPER), flat(circle(24, 24, 8.5), MAIN),
                     flat(circle(24, 24, 3.5), GOLD)]),
    "taiji": (WHITE, [solid(circle(24, 24, 19)),
                      flat("M24 5C49.3 5 49.3 43 24 43C11.3 43 11.3 24 24 24C36.7 24 36.7 5 24 5Z", HAIR),
                      flat(circle(24, 14.5, 3), HAIR), flat(circle(24, 33.5, 3), MAIN)]),
    "lantern": (RED, [rod("M24 2V46", 2, GOLD), solid(rect(17, 7, 14, 31, 2), GOLD), solid(ellipse(24, 22.5, 17, 12.5)),
                      etch(ellipse(24, 22.5, 10, 12.3) + ellipse(24, 22.5, 3.5, 12.3), "#ffd36b99")]),
    "eye": (BLUE, [solid("M3 24Q24 0 45 24Q24 48 3 24Z", WHITE), solid(circle(24, 24, 8.5)),
                   flat(circle(24, 24, 4), INK),
                   shine(circle(21, 21, 2))]),
    "magnifier": (CYAN, [rod("M30 30L42 42", 5, WOOD), solid(circle(20, 20, 13)), rod(circle(20, 20, 13), 3, GOLD),
                         etch(arc(20, 20, 8, 190, 260), WHITE, 2)]),
    "bin": (STEEL, [solid("M11 16H37L34 44H14Z"), etch("M19 21V39M29 21V39", width=2),
                    rod("M8 13H40M19 12V6H29V12", 3)]),
    "back": (GOLD, [solid("M4 19L20 5V14C46 12 51 42 21 43C38 37 36 24 20 25V33Z")]),
    "refresh": (GREEN, around(2, rod(arc(24, 24, 15, 195, 315), 5), solid("M41 6L42 22L26 19Z"))),
    "up": (GREEN, [solid("M24 4L42 25H31V43H17V25H6Z")]),
    "down": (RED, [solid("M24 44L42 23H31V5H17V23H6Z")]),
    "plus": (GOLD, [rod("M24 9V39M9 24H39", 8)]),
    "minus": (GOLD, [rod("M9 24H39", 8)]),
    "check": (GREEN, [solid("M4 25L11 19L19 29Q29 13 42 5L45 9Q30 23 20 43Z")]),
    "cross": (RED, [rod("M11 11L37 37M37 11L11 37", 8)]),
    "question": (YELLOW, [rod("M14 15C14 2 36 3 34 16C33 22 24 22 24 30", 6), solid(circle(24, 41, 4))]),
    "exclamation": (YELLOW, [solid("M17 5Q24 1 31 5L27 31H21Z"), solid(circle(24, 40, 4.6))]),
}


def glyph(name, color=None, size=GRID):
    """One of GLYPHS, or any other single character, on a clear ground."""
    usual, pieces = (GOLD, [solid(text_shape(name, 24, 24, 40))]) if len(name) == 1 else GLYPHS[name]
    picture = Picture(size, size)
    outline = max(1.1, 36 / size)
    with picture.transform(scale=size / GRID):
        for kind, shape, tone, width in pieces:
            tone = (color or usual) if tone == MAIN else tone
            shading = linear(lighter(tone, 0.45), (0.45, tone), darker(tone, 0.38), start=(0.25, 0), end=(0.7, 1))
            if kind == "solid":
                picture.fill(shape, shading, alpha(darker(tone, 0.85), 1), outline)
            elif kind == "rod":
                picture.stroke(shape, darker(tone, 0.85), width + 2 * outline).stroke(shape, shading, width)
            elif kind == "flat":
                picture.fill(shape, tone)
            else:
                picture.stroke(shape, tone, width)
    return picture
