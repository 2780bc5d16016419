"""The recharge windows' pictures: the six diamond packs, growing from a pile to a golden chest, and their badges."""

from kit import *


def pack(name, color, ground):
    return item_icon(name, color, ground, 64).glowing(lighter(color, 0.2))


sheet = Sheet("storerechargeui")
sheet["storerechargeui_yixiaoduiyuanbao"] = pack("diamond", CYAN, TEAL)
sheet["storerechargeui_yiduiyuanbao"] = pack("gem", CYAN, TEAL)
sheet["storerechargeui_yidaduiyuanbao"] = pack("bag", CYAN, BLUE)
sheet["storerechargeui_tongbox"] = pack("chest", BRONZE, BLUE)
sheet["storerechargeui_yinbox"] = pack("chest", STEEL, PURPLE)
sheet["storerechargeui_goldbox"] = pack("chest", GOLD, PURPLE)
sheet["storerechargeui_huodong"] = badge("活动", RED, 14)
sheet["storerechargeui_chouchong"] = badge("首充", ORANGE, 14)
sheet["storerechargeui_title"] = lettering("钻石商城", 26, GOLD)

# The sparkle around a reward's cell, the glow that invites to the recharge button, and the frames' flourishes.
save_effect("zidongshifang", orbit(CYAN, 52, round_shape=True))
save_effect("chongzhi", [picture.faded(0.85) for picture in orbit(GOLD, 124, 46)])
save_effect("fuwuqi", [picture.faded(0.7) for picture in orbit(ORANGE, 160, 24)])
save_animations(EFFECT + "diyicichongzhijiemian", [orbit(GOLD, 96, 40), orbit(YELLOW, 96, 40)])

# The cumulative-recharge window: its frame, the twelve tiers as ingots that grow into chests, and its marks.
TIERS = ["coin", "coin", "ingot", "ingot", "ingot", "gem", "gem", "diamond", "diamond", "chest", "chest", "crown"]
TIER_GROUNDS = [TEAL, TEAL, TEAL, BLUE, BLUE, BLUE, PURPLE, PURPLE, PURPLE, RED, RED, ORANGE]

rewards = Sheet("rechargeui")
rewards["rechargeui_back"] = window().stretched(392, 404)
for tier, (name, ground) in enumerate(zip(TIERS, TIER_GROUNDS)):
    picture = item_icon(name, GOLD, ground, 52)
    picture.put(lettering(str(tier + 1), 14, WHITE), 44, 44)
    rewards[f"rechargeui_0{tier + 1}"] = picture
rewards["rechargeui_lingqu"] = badge("已达", GREEN, 12)
rewards["rechargeui_selectrect"] = highlight(60)
rewards["rechargeui_cover"] = Picture(56, 56).fill(rect(2, 2, 52, 52, 6), alpha(INK, 0.55)).put(glyph("lock", GREY, 22), 28, 28)

# The first-recharge panel: a frame that glows, and its selection.
first = Sheet("shouchongui")
first["shouchongui_back"] = window(RED).stretched(560, 380)
first["shouchongui_title"] = lettering("首充大礼", 30, GOLD, glow=ORANGE)
first["shouchongui_selectrect"] = highlight(60, YELLOW)

# The gift-pack window's heading.
packs = Sheet("refillpacksui")
packs["refillpacksui_title"] = lettering("首充即送豪华礼包", 26, GOLD, glow=RED)
packs["refillpacksui_gift"] = item_icon("gift", GOLD, RED, 72).glowing(GOLD)
