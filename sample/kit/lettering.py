"""Pictures of text, and the characters of bitmap fonts."""

from assets.draw.paint import darker, lighter, vertical
from assets.draw.picture import Picture, text_width
from kit.palette import GOLD, INK

__all__ = ["lettering", "font_glyphs"]


def lettering(text, size=24, color=GOLD, glow=None):
    """Heavy, shaded and outlined text in a picture just large enough for it."""
    edge = max(1.1, size / 15)
    margin = edge + (size / 4 if glow else 1)
    picture = Picture(text_width(text, size) + 2 * margin, size * 1.12 + 2 * margin)
    x, y = picture.width / 2, picture.height / 2 - size / 50
    picture.text(text, x, y + size / 24, size, INK, INK, edge, bold=0.04)
    picture.text(text, x, y, size, vertical(lighter(color, 0.8), (0.5, color), darker(color, 0.2)),
                 darker(color, 0.82), edge, bold=0.04)
    return picture.glowing(glow, size / 9) if glow else picture


def font_glyphs(characters="0123456789+-", size=24, color=GOLD):
    """What save_font takes; an overlap of about size / 6 sets the characters close."""
    return {character: lettering(character, size, color) for character in characters}
