"""Glyphs dressed as item, skill and menu icons. `name` is a glyph's name, or a single character."""

from assets.draw.paint import alpha, darker, lighter, radial
from assets.draw.picture import Picture
from assets.draw.shapes import circle, rect
from kit.controls import round_button
from kit.glyphs import glyph
from kit.ornaments import rays
from kit.palette import INK, ORANGE, TEAL, WHITE

__all__ = ["item_icon", "skill_icon", "menu_icon"]


def item_icon(name, color=None, ground=TEAL, size=48):
    picture = Picture(size, size)
    picture.fill(rect(0, 0, size, size, size / 12), radial(lighter(ground, 0.12), darker(ground, 0.68), radius=0.68))
    return picture.put(glyph(name, color, round(size * 0.88)).padded(3).shadowed())


def skill_icon(name, color=ORANGE, size=48, round_shape=False):
    picture = Picture(size, size)
    outline = circle(size / 2, size / 2, size / 2 - 1) if round_shape else rect(1, 1, size - 2, size - 2, size / 10)
    with picture.clip(outline):
        picture.fill(outline, radial(darker(color, 0.2), darker(color, 0.82), radius=0.65))
        picture.put(rays(color, round(size * 1.5)), opacity=0.55)
        picture.put(glyph(name, lighter(color, 0.55), round(size * 0.76)).padded(6).glowing(color, 2))
        picture.stroke(outline, alpha(WHITE, 0.3), 3)
    return picture.stroke(outline, INK, 1)


def menu_icon(name, caption=None, color=None, ground=TEAL, size=56):
    """A round button of the heads-up display, with its caption across the foot."""
    picture = Picture(size, size).put(round_button(None, ground, size - 4))
    picture.put(glyph(name, color, round(size * 0.68)).padded(2).shadowed(1), y=size * (0.44 if caption else 0.5))
    if caption:
        text_size = min(size * 0.26, (size - 4) / len(caption))
        picture.text(caption, size / 2, size - text_size * 0.66, text_size, "#ffeaa8", INK, 1.5)
    return picture
