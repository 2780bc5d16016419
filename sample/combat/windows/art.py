"""The pictures of the skill bar, the skill window, the settings window and the death dialog."""

from kit import *


def socket(size):
    """What a round button of the bar lies in."""
    centre = size / 2 + 4
    picture = Picture(size + 8, size + 8).fill(circle(centre, centre, size / 2), vertical(lighter(GOLD), BRONZE), INK, 1)
    return picture.fill(circle(centre, centre, size / 2 - 3.5), NIGHT).shadowed()


def border(color, selected, round_shape):
    shape = circle(42, 42, 33) if round_shape else rect(9, 9, 66, 66, 8)
    picture = Picture(84, 84).stroke(shape, INK, 6)
    picture.stroke(shape, vertical(WHITE, YELLOW) if selected else vertical(lighter(color), darker(color, 0.3)), 4)
    return picture.glowing(YELLOW, 3) if selected else picture


skill_bar = Sheet("shortcutui")
skill_bar["shortcutui_socket"] = socket(62)
skill_bar["shortcutui_attack_socket"] = socket(94)
skill_bar["shortcutui_sweep"] = Picture(52, 52).fill(circle(26, 26, 26), alpha("#000000", 0.68))

book = Sheet("skillui")
for normal, selected, color, round_shape in (("iconR", "iconR_h", GOLD, True), ("iconP", "iconP_h", STEEL, False),
                                             ("iconS_n", "iconS_h", JADE, False),
                                             ("icon_RTop_n", "icon_RTop_h", PURPLE, True)):
    book["skillui_" + normal] = border(color, False, round_shape)
    book["skillui_" + selected] = border(color, True, round_shape)

settings = Sheet("onhookui")
settings["onhookui_scheduleframe"] = trough(190, 16)
settings["onhookui_schedule"] = bar(GOLD, 186, 12)
settings["onhookui_button"] = knob()
for name, color in (("coin", None), ("potion", RED), ("armor", STEEL), ("sword", PURPLE)):
    settings["onhookui_" + name] = item_icon(name, color, size=40)

Sheet("deathui")["deathui_title"] = lettering("胜败乃兵家常事", 24, RED)
