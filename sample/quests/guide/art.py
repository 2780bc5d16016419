"""The guide's pointing finger, five pictures of one tap, and the picture that darkens all but the hole."""

from kit import *

FINGER = 96
# Where the fingertip touches, as the node's anchor (0.45, 0.55) puts it; y grows downward here.
TIP_X, TIP_Y = FINGER * 0.45, FINGER * 0.45
TAP_DEPTH = (6, 3, 0, 2, 4)


def hand(press):
    """A hand whose index finger points up and to the left; `press` lifts it off the tip by so many points."""
    picture = Picture(FINGER, FINGER)
    x, y = TIP_X + press, TIP_Y + press
    finger = blob((x - 2, y + 2), (x + 6, y - 1), (x + 30, y + 22), (x + 22, y + 30))
    palm = blob((x + 18, y + 22), (x + 36, y + 14), (x + 50, y + 30), (x + 44, y + 48), (x + 24, y + 46))
    skin = vertical(lighter(PAPER, 0.2), PAPER)
    picture.fill(palm, skin, darker(BRONZE, 0.2), 1.6)
    picture.fill(finger, skin, darker(BRONZE, 0.2), 1.6)
    picture.stroke(line((x + 26, y + 30), (x + 34, y + 36)), alpha(BRONZE, 0.6), 1.2)
    picture.fill(ellipse(x + 2, y + 3, 3.5, 2.5), alpha(PINK, 0.7))
    return picture.shadowed()


def tap(frame):
    """The rings spread from the tip while the finger comes down on it and goes up again."""
    picture = Picture(FINGER, FINGER)
    grown = frame / (len(TAP_DEPTH) - 1)
    picture.stroke(circle(TIP_X, TIP_Y, 6 + 18 * grown), alpha(CYAN, 0.9 - 0.6 * grown), 2.5)
    picture.stroke(circle(TIP_X, TIP_Y, 3 + 8 * grown), alpha(WHITE, 0.7 - 0.4 * grown), 1.5)
    picture.draw(hand(TAP_DEPTH[frame]))
    return picture


sheet = Sheet("guidepoint")
for number in range(1, len(TAP_DEPTH) + 1):
    sheet[f"guide_point/{number}"] = tap(number - 1)

# Left half over the hole: clear but for a thin gilt rim; right half over the bands: the night that dims the rest.
# The bands sample the right half from the middle of its first column on, so that column is dark whole: half-covered,
# it drew a light line down the screen at the left edge of every band.
mask = Picture(160, 80)
mask.stroke(rect(1.5, 1.5, 76.5, 77, 3), alpha(GOLD, 0.85), 1.5)
mask.fill(rect(80, 0, 80, 80), alpha(INK, 0.62))
save_picture(UI + "player_guide_mask.png", mask)
