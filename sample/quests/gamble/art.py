"""The lucky draw's wheel of twelve slots, its pointer, and the lock on a slot that holds no prize yet."""

from kit import *

SIZE = 332
CENTRE = SIZE / 2
SLOTS = 12


def wheel():
    picture = Picture(SIZE, SIZE)
    picture.fill(circle(CENTRE, CENTRE, CENTRE - 2), radial(lighter(LACQUER, 0.1), darker(NIGHT, 0.3), radius=0.6))
    for slot in range(SLOTS):
        # Slot 0 begins at the top and the slots go clockwise, as the pointer turns.
        start, end = slot * 30 - 90, slot * 30 - 60
        sector = polygon((CENTRE, CENTRE), polar(CENTRE, CENTRE, CENTRE - 12, start),
                         polar(CENTRE, CENTRE, CENTRE - 12, (start + end) / 2), polar(CENTRE, CENTRE, CENTRE - 12, end))
        picture.fill(sector, alpha(TEAL if slot % 2 else JADE, 0.35))
        picture.stroke(line((CENTRE, CENTRE), polar(CENTRE, CENTRE, CENTRE - 10, start)), alpha(GOLD, 0.6), 1.2)
    gild(picture, circle(CENTRE, CENTRE, CENTRE - 4), 3)
    picture.stroke(circle(CENTRE, CENTRE, CENTRE - 12), alpha(GOLD, 0.5), 1)
    picture.stroke(circle(CENTRE, CENTRE, 64), alpha(GOLD, 0.45), 1)
    for slot in range(SLOTS):
        x, y = polar(CENTRE, CENTRE, CENTRE - 7, slot * 30 - 90)
        picture.fill(circle(x, y, 3), GOLD)
    return picture


def pointer():
    """Points up; its hub is 20 points above its lower edge, where the node turns it."""
    picture = Picture(44, 120)
    blade = polygon((22, 2), (32, 78), (22, 92), (12, 78))
    picture.fill(blade, vertical(lighter(RED, 0.3), darker(RED, 0.2)), darker(RED, 0.5), 1.5)
    picture.stroke(line((22, 8), (22, 84)), alpha(WHITE, 0.5), 1)
    picture.fill(circle(22, 100, 18), radial(lighter(GOLD, 0.3), BRONZE), darker(BRONZE, 0.4), 1.5)
    picture.put(glyph("taiji", INK, 22), 22, 100)
    return picture.shadowed()


sheet = Sheet("tianmingui")
sheet["luopan_wheel"] = wheel()
sheet["luopan_pointer"] = pointer()
sheet["luopan_lock"] = Picture(48, 48).put(glyph("lock", alpha(GREY, 0.7), 26), 24, 24)
