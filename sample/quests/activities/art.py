"""The assistant beside the mini map: a small jade spirit with a lantern, and its two round buttons."""

from kit import *


def spirit():
    """A round little spirit under a leaf, holding up a lantern."""
    picture = Picture(64, 72)
    picture.fill(ellipse(32, 66, 18, 4), alpha(INK, 0.35))
    picture.fill(blob((14, 44), (18, 64), (46, 64), (50, 44), (32, 24)), vertical(lighter(JADE, 0.35), darker(JADE, 0.25)),
                 darker(JADE, 0.5), 1.5)
    picture.fill(circle(32, 30, 17), radial(lighter(PAPER, 0.2), PAPER), darker(BRONZE, 0.3), 1.5)
    picture.fill(polygon((12, 22), (32, 4), (54, 20), (32, 16)), vertical(lighter(GREEN, 0.2), darker(GREEN, 0.3)),
                 darker(GREEN, 0.5), 1.2)
    picture.stroke(line((32, 5), (32, 16)), darker(GREEN, 0.5), 1)
    for x in (26, 38):
        picture.fill(circle(x, 30, 2.4), INK)
        picture.fill(circle(x + 0.8, 29.2, 0.8), WHITE)
    picture.fill(ellipse(21, 35, 3, 2), alpha(PINK, 0.6))
    picture.fill(ellipse(43, 35, 3, 2), alpha(PINK, 0.6))
    picture.stroke(arc(32, 35, 4, 20, 160), darker(RED, 0.3), 1.2)
    picture.stroke(line((50, 48), (58, 34)), BRONZE, 1.6)
    picture.fill(ellipse(58, 28, 5, 7), radial(lighter(ORANGE, 0.4), RED), darker(RED, 0.4), 1)
    picture.fill(rect(55, 20, 6, 2), GOLD)
    return picture.shadowed()


sheet = Sheet("gameassistant")
sheet["assistant_figure"] = spirit()
add_states(sheet, "assistant_go_{}", round_button("map", GOLD, 48))
add_states(sheet, "assistant_leave_{}", round_button("back", RED, 48))
