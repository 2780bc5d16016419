"""What roles carry above their heads: quest marks, speech bubbles, buff icons and small effects."""

import math

from kit import *

sheet = Sheet("mainui")
sheet["mainui_tanhao"] = glyph("exclamation", YELLOW, 36).glowing(ORANGE, 2)
sheet["mainui_wenhao"] = glyph("question", YELLOW, 36).glowing(ORANGE, 2)
# The mark's centre is level with the player's name, so its words keep to the top.
sheet["mainui_autoattack"] = Picture(110, 76).put(lettering("自动战斗中", 18, CYAN), 55, 14)
sheet["chatui_role_speak"] = bubble()
save_picture(UI + "say_dlg.png", tip(0.8).stretched(140, 26))

for name, symbol, color in (("poison", "skull", GREEN), ("bleeding", "drop", RED), ("demon", "flame", PURPLE)):
    save_picture(ICON + f"buff_{name}.png", skill_icon(symbol, color, 22))


def shining_icon(picture, t):
    picture.put(skill_icon("bolt", GOLD, 22).brightened(1.15 + 0.15 * math.sin(2 * math.pi * t)), 11, 11)


def circling_stars(picture, t):
    for third in range(3):
        angle = 2 * math.pi * (t + third) / 3
        picture.put(glyph("star", YELLOW, 14), 18 * math.cos(angle), 6 * math.sin(angle))


def swerve(picture, t):
    for y, length in ((-62, 20), (-44, 30), (-26, 22)):
        x = 50 * t - 30
        picture.stroke(line((x, y), (x + length, y)), alpha(WHITE, 1 - t), 2.5)


save_effect("buff_god", animate(48, 48, 6, shining_icon))
save_effect("xuanyun", animate(56, 32, 4, circling_stars))
save_effect("shanbief", animate(110, 136, 4, swerve))
