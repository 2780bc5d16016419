"""The pictures of the forging window: stars, gem holes and the flashes of a forging that has worked."""

from kit import *

sheet = Sheet("strengthui")
sheet["strengthui_star"] = glyph("star", GOLD, 18)
sheet["strengthui_frame3"] = cell(58).put(glyph("gem", alpha(GREY, 0.35), 26))
sheet["strengthui_frame3h"] = cell(58, selected=True).put(highlight(58, GOLD))
sheet["strengthui_socket"] = Picture(72, 72).fill(circle(36, 36, 34), vertical(darker(BRONZE), INK), GOLD)
sheet["strengthui_arrow"] = arrow("right", GOLD, 32)
sheet["strengthui_plus"] = glyph("plus", GOLD, 26)
sheet["strengthui_rays"] = rays(GOLD, 128)
sheet["strengthui_topstar"] = lettering("已臻化境", 20, GOLD)
sheet["strengthui_anvil"] = glyph("hammer", alpha(GOLD, 0.5), 40)

save_effect("qianghuatexiao", burst(GOLD, 96))
save_effect("jiandingtexiao", ripple(CYAN, 80))
save_effect("zhuangbeishengji", pillar(GOLD, 120))

for name, symbol, color, ground in (("lingxi", "crystal", CYAN, darker(PURPLE, 0.15)), ("appraise1", "scroll", PAPER, TEAL),
                                    ("appraise2", "scroll", ORANGE, darker(GREEN, 0.3)),
                                    ("appraise3", "scroll", GOLD, darker(BLUE, 0.2)), ("reel", "book", GOLD, TEAL)):
    Sheet("itemicons", ICON)[f"item_{name}"] = item_icon(symbol, color, ground)
Sheet("equipicons", ICON)["equip_sword3"] = item_icon("sword", GOLD, darker(PURPLE, 0.15))
