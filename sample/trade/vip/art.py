"""The VIP window's pictures: the crown of the levels, the glow of the chosen one and the invitation at level 0."""

from kit import *

ITEM = (132, 184)


def selection():
    picture = Picture(*ITEM)
    picture.stroke(rect(3, 3, ITEM[0] - 6, ITEM[1] - 6, 10), GOLD, 3)
    return picture.glowing(GOLD)


def invitation():
    picture = Picture(112, 112)
    picture.put(glyph("crown", GOLD, 56), 56, 40)
    picture.put(lettering("充值即享", 18, GOLD), 56, 82)
    picture.put(lettering("贵宾特权", 18, YELLOW), 56, 102)
    return picture


sheet = Sheet("vipui")
sheet["vipui_select"] = selection()
sheet["vipui_0des"] = invitation()
sheet["vipui_crown"] = glyph("crown", GOLD, 40).glowing(GOLD)
