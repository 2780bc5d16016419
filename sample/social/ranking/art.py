"""The ranking window's first-place titles and the stars of the justice list."""

from kit import *

sheet = Sheet("rankui")
for name, text, color in (("zuiqiang", "最强王者", GOLD), ("zuidiao", "神兵利器", ORANGE), ("zuifu", "天梯霸主", CYAN),
                          ("zuituanjie", "天下第一会", JADE)):
    sheet["rankui_" + name] = lettering(text, 26, color, glow=darker(color, 0.4))
sheet["rankui_pedestal"] = Picture(196, 40).fill(ellipse(98, 22, 92, 14), vertical(lighter(GOLD), BRONZE), INK, 1.5)
star = glyph("star", YELLOW, 16)
sheet["mainui_xinxin"] = star
sheet["mainui_xingxing_b"] = star.cropped(0, 0, 8, 16)
