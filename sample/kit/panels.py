"""Surfaces. Each has insets, so it stretches in a layout, or here with `.stretched(width, height)`."""

from assets.draw.paint import alpha, darker, horizontal, lighter, radial, vertical
from assets.draw.picture import Picture
from assets.draw.shapes import circle, line, path, rect
from kit.ornaments import CLOUD, each_corner, gild, jewel, notched
from kit.palette import BRONZE, BRONZE_LEAF, GOLD, GOLD_LEAF, INK, LACQUER, NIGHT, PAPER, RED, TEAL, WHITE, WOOD

__all__ = ["window", "panel", "well", "tip", "parchment", "plaque", "heading", "strip", "row", "field", "cell",
           "highlight", "bubble", "portrait_ring"]


def window(color=LACQUER):
    """The heavy frame of a top-level window. Keep its content 16 points from the edges."""
    picture = Picture(128, 128, insets=44)
    picture.fill(rect(3, 4, 122, 122, 7), alpha("#000", 0.7))
    picture = picture.blurred(1.5)
    picture.fill(rect(3, 3, 122, 122, 6), vertical("#7a3222", "#571f18", "#3f1713"), INK)
    picture.fill(rect(10, 10, 108, 108, 3),
                 vertical(lighter(color, 0.1), (0.3, color), (0.7, darker(color, 0.16)), darker(color, 0.3)))
    with picture.clip(rect(10, 10, 108, 108, 3)):
        for width in (14, 9, 5):
            picture.stroke(rect(10, 10, 108, 108, 3), alpha("#000", 0.12), width)
    gild(picture, rect(3.8, 3.8, 120.4, 120.4, 5.5), 1.4)
    gild(picture, rect(10, 10, 108, 108, 3), 1, BRONZE_LEAF)
    for _ in each_corner(picture):
        picture.stroke("M14 40V24H21V31H17.5M40 14H24V21H31V17.5", alpha(GOLD, 0.3), 1)
        wing = path("M3 2H27C31 0 36 2 35 5C38 5 40 5 43 4C40 10 35 9 32 9C30 13 24 13 22 10C20 14 16 14 14 14Z")
        for shape in (wing, wing.placed(scale=(1, -1), rotate=90)):
            picture.fill(shape, GOLD_LEAF, INK, 0.7)
        curl = path("M17 6.5C22 3 29 3.5 29 7C29 9.5 25.5 9.5 25.5 7.3")
        picture.stroke(curl + curl.placed(scale=(1, -1), rotate=90), darker(BRONZE, 0.35), 0.9)
        jewel(picture, 9, 9, 5.5)
    return picture


def panel(color=LACQUER, opacity=0.96):
    """A lighter frame, for dialogs within windows and for the heads-up display."""
    picture = Picture(64, 64, insets=18)
    outline = notched(2, 2, 60, 60, 5)
    picture.fill(outline, vertical(alpha(lighter(color, 0.08), opacity), alpha(darker(color, 0.25), opacity)))
    gild(picture, outline, 1.4)
    picture.stroke(notched(5.5, 5.5, 53, 53, 5), alpha(GOLD, 0.25), 0.7)
    return picture


def well():
    """A sunken area for lists and grids."""
    picture = Picture(48, 48, insets=12)
    outline = rect(1, 1, 46, 46, 4)
    picture.fill(outline, alpha("#040a0e", 0.55))
    with picture.clip(outline):
        for width in (8, 4):
            picture.stroke(rect(1, 2, 46, 48, 4), alpha("#000", 0.2), width)
    picture.stroke(outline, vertical(darker(BRONZE, 0.55), darker(BRONZE, 0.2)), 1)
    for _ in each_corner(picture):
        picture.stroke("M1 9V5Q1 1 5 1H9", lighter(BRONZE, 0.15), 1.3)
    return picture


def tip(opacity=0.92):
    """A plain dark plate for tips and for text over the map."""
    outline = rect(1, 1, 38, 38, 5)
    return Picture(40, 40, insets=10).fill(outline, alpha(NIGHT, opacity)).stroke(outline, alpha(BRONZE, opacity), 1)


def parchment():
    """Light paper between two rollers. The game's outlined text reads on it too."""
    picture = Picture(96, 96, insets=(24, 20, 24, 20))
    picture.fill(rect(7, 6, 82, 84), horizontal("#c9ab74", (0.15, PAPER), (0.85, PAPER), "#c9ab74"), INK, 0.6)
    picture.stroke(rect(12, 15, 72, 66), alpha(WOOD, 0.4), 0.8)
    for y in (1, 86):
        picture.fill(rect(1, y + 1.5, 94, 6, 3), GOLD_LEAF, INK, 0.6)
        picture.fill(rect(7, y, 82, 9, 2), vertical(lighter(WOOD, 0.25), WOOD, darker(WOOD, 0.5)), INK, 0.6)
    return picture


def plaque(color=RED):
    """The title board on a window's top edge. It stretches sideways only."""
    picture = Picture(200, 40, insets=(62, 0, 62, 0))
    for x, side in ((0, 1), (200, -1)):
        with picture.transform(x, 0, (side, 1)):
            picture.fill(CLOUD.placed(23, 21, (-1.45, 1.45)), GOLD_LEAF, INK, 0.7)
            picture.stroke("M15 26C22 27 30 27 30 22C30 18 24 18 24 21.5", darker(BRONZE, 0.3), 1)
    board = ("M46 4H154Q156 9 162 10Q163 17 168 20Q163 23 162 30Q156 31 154 36"
             "H46Q44 31 38 30Q37 23 32 20Q37 17 38 10Q44 9 46 4Z")
    picture.fill(board, vertical(lighter(color, 0.05), darker(color, 0.2), darker(color, 0.5)))
    picture.fill(rect(48, 7, 104, 11, 4), vertical(alpha(WHITE, 0.2), alpha(WHITE, 0.02)))
    return gild(picture, board, 1.8).shadowed(1, dy=1)


def strip(color=NIGHT, opacity=0.75):
    """A band that fades at both ends, behind notices and names."""
    picture = Picture(128, 28, insets=(48, 4, 48, 4))
    for y, height, tone, strength in ((0, 28, color, opacity), (0, 1, GOLD, 0.6), (27, 1, GOLD, 0.6)):
        picture.fill(
            rect(0, y, 128, height),
            horizontal(alpha(tone, 0), (0.35, alpha(tone, strength)), (0.65, alpha(tone, strength)), alpha(tone, 0)))
    return picture


def heading():
    """Behind a section's title or a table's column names."""
    return strip(TEAL, 0.95)


def row(selected=False):
    picture = Picture(64, 40, insets=10)
    outline = rect(1, 1, 62, 38, 4)
    colors = ("#7a6030", "#45351c") if selected else ("#2c4a53", "#1d343c")
    picture.fill(outline, vertical(*colors), alpha(INK, 0.7), 0.8)
    picture.stroke(line((5, 2.5), (59, 2.5)), alpha(WHITE, 0.12), 1)
    return picture.stroke(outline, GOLD_LEAF if selected else alpha("#6f9a9c", 0.45), 1.3 if selected else 0.8)


def field():
    """An input field."""
    picture = Picture(48, 32, insets=9)
    outline = rect(1.5, 1.5, 45, 29, 5)
    picture.fill(outline, vertical("#03070a", (0.3, NIGHT), "#14242b"))
    return gild(picture, outline, 1, BRONZE_LEAF)


def cell(size=56, selected=False):
    """An item's slot; a 48-point icon fits the default size."""
    picture = Picture(size, size, insets=min(14, size // 3))
    outline = rect(2, 2, size - 4, size - 4, 4)
    picture.fill(outline, radial("#243d45", "#0a1318", radius=0.7))
    picture.stroke(CLOUD.placed(size / 2 - 1, size / 2, size / 50), alpha("#7fb0b0", 0.1), 1.3)
    gild(picture, outline, 1.6, GOLD_LEAF if selected else BRONZE_LEAF)
    for _ in each_corner(picture):
        picture.fill("M1.5 5Q1.5 1.5 5 1.5H10Q9 4.5 6 4.5L4.5 6Q4.5 9 1.5 10Z",
                     GOLD if selected else lighter(BRONZE, 0.2), INK, 0.4)
    return picture.draw(highlight(size)) if selected else picture


def highlight(size=56, color=GOLD):
    """A glowing outline with nothing inside. A white one takes any colour from the code."""
    picture = Picture(size, size, insets=min(14, size // 3))
    return picture.stroke(rect(4, 4, size - 8, size - 8, 4), lighter(color, 0.4), 1.6).glowing(color, 1.8)


def bubble(color=NIGHT):
    """A speech bubble."""
    outline = rect(1, 1, 46, 34, 9)
    return Picture(48, 36, insets=10).fill(outline, alpha(color, 0.85)).stroke(outline, alpha(PAPER, 0.8), 1.2)


def portrait_ring(size=72, color=None):
    """A round gold frame, hollow unless it is given a colour."""
    picture = Picture(size, size)
    ring = circle(size / 2, size / 2, size / 2 - 4)
    if color:
        picture.fill(ring, radial(lighter(color, 0.15), darker(color, 0.6), centre=(0.5, 0.35), radius=0.7))
    return gild(picture, ring, 3.5).stroke(ring, alpha(BRONZE, 0.7), 0.6)
