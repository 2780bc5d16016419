"""The contests of a new server: the window's panel, a banner for each contest, bright once it has opened and dark
before, the mark of a finished contest, the rim of the chosen one, and the glow over the rebate button."""

from kit import *

TAB_WIDTH, TAB_HEIGHT = 92, 44
CONTESTS = [
    ("levelsprint", "冲级达人", "up"),
    ("professpower", "职业战力", "sword"),
    ("coolmount", "坐骑风采", "horse"),
    ("shachengcraft", "攻城大战", "banner"),
    ("honourgift", "荣誉礼包", "gift"),
    ("charmlauch", "魅力排行", "flower"),
    ("godstop", "封神榜", "crown"),
]


def banner(caption, symbol, bright):
    picture = Picture(TAB_WIDTH, TAB_HEIGHT)
    shape = rect(2, 2, TAB_WIDTH - 4, TAB_HEIGHT - 4, 8)
    color = RED if bright else darker(TEAL, 0.35)
    picture.fill(shape, vertical(lighter(color, 0.2), darker(color, 0.35)))
    gild(picture, shape, 1.5, GOLD_LEAF if bright else BRONZE_LEAF)
    picture.put(glyph(symbol, GOLD if bright else GREY, 20), 16, TAB_HEIGHT / 2)
    picture.put(lettering(caption, 14, YELLOW if bright else GREY), TAB_WIDTH / 2 + 9, TAB_HEIGHT / 2)
    return picture if bright else picture.greyed()


def finished():
    picture = Picture(40, 40)
    picture.fill(circle(20, 20, 17), alpha(RED, 0.85), darker(RED, 0.4), 1.5)
    picture.stroke(circle(20, 20, 13), alpha(PAPER, 0.8), 1)
    picture.put(lettering("已结束", 10, PAPER), 20, 20)
    return picture.rotated(-15)


def chosen_rim():
    picture = Picture(TAB_WIDTH + 10, TAB_HEIGHT + 10)
    picture.stroke(rect(3, 3, TAB_WIDTH + 4, TAB_HEIGHT + 4, 10), GOLD, 2.5)
    return picture.glowing(GOLD)


sheet = Sheet("serveractivityui")
sheet["serveractivityui_panel"] = window().stretched(720, 420)
for name, caption, symbol in CONTESTS:
    sheet[f"serveractivityui_{name}bright"] = banner(caption, symbol, True)
    sheet[f"serveractivityui_{name}dark"] = banner(caption, symbol, False)
sheet["serveractivityui_finish"] = finished()
sheet["serveractivityui_selectside"] = chosen_rim()
sheet["serveractivityui_title"] = lettering("开服活动", 24, GOLD)

save_effect("chongzhifanli", orbit(GOLD, 40))
