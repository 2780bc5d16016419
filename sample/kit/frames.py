"""The frames of the shared sheet, ccbResources/kit.plist."""

from functools import partial

from assets.draw.picture import Picture
from assets.draw.shapes import rect
from kit import controls, ornaments, panels
from kit.glyphs import glyph
from kit.palette import BLUE, GOLD, GREEN, GREY, JADE, ORANGE, PURPLE, RED, STEEL, WHITE

__all__ = ["KIT_FRAMES", "kit_frame"]


def _with_states(name, make):
    return {f"{name}_{state}": lambda state=state: controls.in_state(make(), state) for state in "nhd"}


_BUTTONS = {
    "kit_btn": partial(controls.button, JADE),
    "kit_btn_red": partial(controls.button, RED),
    "kit_btn_gold": partial(controls.button, ORANGE),
    "kit_btn_blue": partial(controls.button, BLUE),
    "kit_round": controls.round_button,
    "kit_close": controls.close_button,
    **{f"kit_{name}": partial(controls.round_button, name, size=34) for name in ("plus", "minus")},
    **{f"kit_{direction}": partial(controls.arrow, direction) for direction in controls.TURNS},
}
_BAR_COLORS = {"red": RED, "blue": BLUE, "green": GREEN, "gold": GOLD, "purple": PURPLE}

KIT_FRAMES = {
    **{
        f"kit_{make.__name__}": make
        for make in (panels.window, panels.panel, panels.well, panels.tip, panels.parchment, panels.plaque,
                     panels.heading, panels.strip, panels.field, panels.highlight, panels.bubble, panels.portrait_ring,
                     ornaments.divider, ornaments.glow, ornaments.sparkle, ornaments.rays, controls.check_box,
                     controls.tick, controls.trough, controls.knob, controls.dot)
    },
    **{
        f"kit_{make.__name__}_{state}": partial(make, selected=state == "h")
        for make in (panels.row, panels.cell, controls.tab, controls.radio) for state in "nh"
    },
    **{frame: make
       for name, button in _BUTTONS.items() for frame, make in _with_states(name, button).items()},
    **{f"kit_bar_{name}": partial(controls.bar, color)
       for name, color in _BAR_COLORS.items()},
    **{
        f"kit_{name}": partial(glyph, name, size=22)
        for name in ("coin", "ingot", "diamond", "crystal", "star", "lock")
    },
    "kit_silver": partial(glyph, "ingot", STEEL, 22),
    "kit_star_off": partial(glyph, "star", GREY, 22),
    "kit_shade": partial(panels.tip, 0.55),
    "kit_white": lambda: Picture(8, 8, insets=2).fill(rect(0, 0, 8, 8), WHITE),
    "kit_blank": partial(Picture, 8, 8, insets=2),
}


def kit_frame(name, width=None, height=None):
    """A frame of the kit, to be saved under another name; stretched or scaled to the size if one is given."""
    picture = KIT_FRAMES[name]()
    if not width:
        return picture
    return picture.stretched(width, height or picture.height) if picture.insets else picture.resized(width, height)
