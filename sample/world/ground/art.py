"""The glint on an item that lies on the ground, and the sounds with which items fall."""

import math

from kit import *


def glint(picture, t):
    for x, y, phase in ((13, -12, 0), (-14, 9, 0.5)):
        strength = max(0.02, math.sin(2 * math.pi * (t + phase)))
        picture.put(sparkle(WHITE, 22), x, y, strength, 90 * t)


save_effect("drop", animate(56, 56, 16, glint))

save_sound("SkillSound/qita", drum(180))
save_sound("SkillSound/zhuangbei", drum(140) + bell("A5") * 0.5)
save_sound("SkillSound/qianghua", bell("E6") + bell("B6").after(0.07) * 0.6)
save_sound("SkillSound/xiyou", bell("C6") + bell("E6").after(0.08) + bell("G6").after(0.16) + bell("C7").after(0.24))
