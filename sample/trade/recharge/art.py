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
