"""The medal of a new level, and the shower of petals."""

import math

from kit import *

sheet = Sheet("mainui")
medal = Picture(88, 88).fill(star(44, 44, 42, 33, 12), GOLD_LEAF, INK, 0.8)
sheet["mainui_level_medal"] = medal.put(round_button(None, RED, 68))

PETAL = "M0 8C-9 3-7-7-2-8L0-5L2-8C7-7 9 3 0 8Z"


def fall(drift, spin, color, steps):
    """A petal that tumbles from above its place to below it."""

    def draw(picture, t):
        leaf = Picture(20, 20)
        with leaf.transform(10, 10):
            leaf.fill(PETAL, vertical(lighter(color, 0.6), color), darker(color, 0.2), 0.4)
        x = drift * (t - 0.5) + 9 * math.sin(2 * math.pi * t + spin)
        picture.put(leaf, x, 180 * (t - 0.6), (0.75 + 0.25 * math.cos(7 * t), 1), spin * 110 * t,
                    min(1, 0.1 + 4 * math.sin(math.pi * t) ** 2))

    return animate(110, 250, steps, draw)


save_animations(EFFECT + "huabanyu", [fall(-50, 2, PINK, 26), fall(40, -3, "#f8a8c0", 30), fall(-20, -2, "#e8507a", 34),
                                      fall(60, 1, PINK, 38)])
