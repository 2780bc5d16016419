"""Buttons, tabs, check boxes, bars and sliders. A state is "n" (normal), "h" (highlighted) or "d" (disabled)."""

from assets.draw.paint import alpha, darker, lighter, radial, vertical
from assets.draw.picture import Picture
from assets.draw.shapes import circle, ellipse, path, rect
from kit.glyphs import glyph
from kit.ornaments import gild, jewel, lozenge, notched
from kit.palette import BRONZE_LEAF, GOLD, GOLD_LEAF, GREEN, INK, JADE, NIGHT, RED, TEAL, WHITE

__all__ = ["in_state", "add_states", "button", "round_button", "close_button", "tab", "arrow", "check_box", "tick",
           "radio", "bar", "trough", "knob", "dot", "badge"]

TURNS = {"right": 0, "down": 90, "left": 180, "up": 270}


def in_state(picture, state):
    """The pressed or disabled look of any picture."""
    return {"n": picture.copy, "h": lambda: picture.brightened(1.35), "d": picture.greyed}[state]()


def add_states(sheet, pattern, picture, states="nhd"):
    """Adds a frame for each state; the pattern has {} where the state's letter goes."""
    for state in states:
        sheet[pattern.format(state)] = in_state(picture, state)


def button(color=JADE, width=88, height=38, text=None):
    picture = Picture(width, height, insets=(15, 12, 15, 12))
    outline = notched(2, 2, width - 4, height - 5, 4)
    picture.fill(outline, vertical(lighter(color, 0.18), darker(color, 0.12), darker(color, 0.5)))
    with picture.clip(outline):
        picture.fill(rect(0, 0, width, height * 0.45), vertical(alpha(WHITE, 0.25), alpha(WHITE, 0.04)))
        picture.fill(rect(0, height - 10, width, 7), vertical(alpha(color, 0), alpha(lighter(color, 0.2), 0.6)))
    picture.stroke(notched(4.5, 4.5, width - 9, height - 10, 3.5), alpha(darker(color, 0.7), 0.5), 0.8)
    picture = gild(picture, outline, 1.5).shadowed(0.8, dy=1)
    return picture.text(text, width / 2, height / 2 - 0.5, min(16, height *
                                                               0.5), "#fff3cf", INK, 1.1) if text else picture


def round_button(symbol=None, color=TEAL, size=48):
    """A gold-rimmed disc with a glyph (by name) or a picture on it."""
    picture = Picture(size, size)
    middle, radius = size / 2, size / 2 - 3
    disc = circle(middle, middle, radius)
    picture.fill(disc, radial(lighter(color, 0.25), color, darker(color, 0.6), centre=(0.5, 0.3), radius=0.75))
    picture.fill(ellipse(middle, middle - radius * 0.48, radius * 0.68, radius * 0.42),
                 vertical(alpha(WHITE, 0.3), alpha(WHITE, 0)))
    gild(picture, disc, max(1.6, size / 22))
    if symbol:
        picture.put(glyph(symbol, size=round(size * 0.68)) if isinstance(symbol, str) else symbol)
    return picture.shadowed(0.8, dy=0.8)


def close_button(size=40):
    return round_button(glyph("cross", GOLD, round(size * 0.55)), RED, size)


def tab(selected=False, width=84, height=34):
    """Sits on the top edge of a well; `.rotated(270)` gives one for a left edge."""
    picture = Picture(width, height, insets=(16, 14, 16, 4))
    outline = f"M2 {height + 2}V13q0-5 5-6q1-5 7-5H{width - 14}q6 0 7 5q5 1 5 6V{height + 2}"
    color = RED if selected else darker(TEAL, 0.1)
    picture.fill(outline, vertical(lighter(color, 0.15), darker(color, 0.15), darker(color, 0.55)))
    return gild(picture, outline, 1.4, GOLD_LEAF if selected else BRONZE_LEAF)


def arrow(direction="right", color=GOLD, size=32):
    picture = Picture(size, size)
    with picture.transform(size / 2, size / 2, size / 32, TURNS[direction]):
        picture.fill("M-9-12Q3-8 12 0Q3 8-9 12Q-3 0-9-12Z", vertical(lighter(color, 0.6), color, darker(color, 0.35)),
                     INK)
        picture.fill("M-5-7.5Q3-4.5 8.5 0H-3.5Q-3.5-4-5-7.5Z", alpha(WHITE, 0.35))
    return picture.shadowed(0.8, dy=1)


def check_box(size=28):
    outline = rect(3, 3, size - 6, size - 6, 4)
    return gild(Picture(size, size).fill(outline, vertical("#03070a", "#1b3038")), outline, 1.5)


def tick(size=28):
    return glyph("check", GREEN, size)


def radio(selected=False, size=28):
    disc = circle(size / 2, size / 2, size / 2 - 4)
    picture = gild(Picture(size, size).fill(disc, vertical("#03070a", "#1b3038")), disc, 1.5)
    return jewel(picture, size / 2, size / 2, size / 5.5, GREEN) if selected else picture


def bar(color=RED, width=120, height=12):
    """What fills a trough that is 4 points wider and higher."""
    picture = Picture(width, height, insets=(min(5, width // 3), 1, min(5, width // 3), 1))
    picture.fill(rect(0, 0, width, height, height / 3),
                 vertical(lighter(color, 0.35), (0.45, color), (0.8, darker(color, 0.3)), darker(color, 0.1)))
    return picture.fill(rect(2, height * 0.12, width - 4, height * 0.25, height / 8), alpha(WHITE, 0.3))


def trough(width=124, height=16):
    outline = rect(1.2, 1.2, width - 2.4, height - 2.4, height / 3)
    picture = Picture(width, height, insets=(7, height // 3, 7, height // 3)).fill(outline, vertical("#020405", NIGHT))
    return gild(picture, outline, 1, BRONZE_LEAF)


def knob(size=28):
    picture = Picture(size, size).fill(lozenge(size / 2, size / 2, size / 2 - 2, size / 2 - 2), GOLD_LEAF, INK, 0.7)
    return jewel(picture, size / 2, size / 2, size / 4.2).shadowed(0.8, dy=0.8)


def dot(color=RED, size=16):
    """A notification dot or a mark on a map."""
    shading = radial(lighter(color, 0.6), color, darker(color, 0.25), centre=(0.38, 0.3), radius=0.7)
    disc = circle(size / 2, size / 2, size * 0.36)
    return Picture(size, size).stroke(disc, INK, size * 0.24).fill(disc, shading, WHITE, size * 0.05)


def badge(text, color=RED, size=13):
    """A small swallow-tailed label: "新", "热卖"."""
    width, height = size * len(text) + 16, size + 9
    outline = path(f"M1.5 1.5H{width - 1.5}L{width - 6} {height / 2}L{width - 1.5} {height - 1.5}H1.5Z")
    picture = Picture(width, height).fill(outline, vertical(lighter(color, 0.15), darker(color, 0.3)))
    return gild(picture, outline, 1).text(text, width / 2 - 2, height / 2, size, "#fff3cf", alpha(INK, 0.6), 0.7)
