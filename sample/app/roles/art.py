"""The rows, class marks and buttons of the selection and creation screens."""

from kit import *

sheet = Sheet("login_util")


def row_plate(color, chosen=False):
    picture = Picture(240, 70)
    outline = notched(4, 3, 232, 64, 7)
    picture.fill(outline, horizontal(darker(color, 0.15 if chosen else 0.62), darker(color, 0.6 if chosen else 0.8)))
    with picture.clip(outline):
        picture.fill(rect(0, 0, 240, 34), vertical(alpha(WHITE, 0.16 if chosen else 0.06), alpha(WHITE, 0)))
        picture.fill(CLOUD.placed(168, 54, 3.4), alpha(WHITE, 0.06))
    gild(picture, outline, 2 if chosen else 1.3, GOLD_LEAF if chosen else BRONZE_LEAF)
    return picture.glowing(GOLD, 1.6, 2) if chosen else picture


def banner(symbol, name, color):
    """A hanging silk with the class's emblem over its name."""
    picture = Picture(96, 208)
    silk = polygon((14, 10), (82, 10), (82, 176), (48, 200), (14, 176))
    picture.fill(silk, vertical(darker(color, 0.25), darker(color, 0.65)))
    gild(picture, silk, 1.5)
    gild(picture, line((7, 10), (89, 10)), 4)
    picture.put(round_button(symbol, darker(color, 0.3), 58), 48, 50)
    for index, character in enumerate(name):
        picture.put(lettering(character, 36), 48, 106 + 42 * index)
    return picture.shadowed(2, dy=2)


def ratings(values, color):
    picture = Picture(180, 108)
    for index, (caption, value) in enumerate(zip(("攻击", "防御", "生命", "身法"), values)):
        y = 14 + 27 * index
        picture.text(caption, 18, y, 15, GOLD, INK, 1)
        picture.draw(trough(136, 14), 42, y - 7).draw(bar(color, 132 * value // 10, 10), 44, y - 5)
    return picture


for key, hue, logo, name, symbol, color, values in (("zhanshi", "huang", "warrior", "战士", "sword", ORANGE, (7, 10, 9, 4)),
                                                    ("fashi", "zi", "Mage", "法师", "staff", PURPLE, (10, 4, 5, 6)),
                                                    ("cike", "luse", "Assassin", "刺客", "dagger", JADE, (9, 5, 6, 10))):
    sheet[f"login_util_btn_{hue}_btn_n"] = row_plate(color)
    sheet[f"login_util_btn_{hue}_btn_h"] = row_plate(color, chosen=True)
    sheet[f"login_util_{key}_n"] = glyph(symbol, size=36).greyed().faded(0.55)
    sheet[f"login_util_{key}_h"] = glyph(symbol, size=36).padded(4).glowing(GOLD, 2, 1)
    sheet[f"login_util_{key}_d"] = Picture(160, 60).put(round_button(symbol, darker(color, 0.2), 56), 30, 30).put(lettering(name, 36), 110, 30)
    sheet[f"login_util_{logo}logo_n"] = banner(symbol, name, color)
    sheet[f"createroleui_{key}_attr"] = ratings(values, color)

sheet["login_util_btn_hui_btn_n"] = row_plate(GREY).faded(0.8)
sheet["selectroleui_lock"] = glyph("lock", BRONZE, 36)

for sex, character, color in (("male", "男", BLUE), ("female", "女", PINK)):
    sheet[f"createroleui_{sex}_n"] = round_button(lettering(character, 22, STEEL), darker(GREY, 0.4), 48).padded(3)
    sheet[f"createroleui_{sex}_h"] = round_button(lettering(character, 22, WHITE), color, 48).padded(3).glowing(GOLD, 1.5, 2)

die = Picture(28, 28).fill(rect(3, 3, 22, 22, 5), vertical(WHITE, PAPER), INK, 1)
for x, y in ((9, 9), (19, 9), (14, 14), (9, 19), (19, 19)):
    die.fill(circle(x, y, 2.2), RED if x == 14 else INK)
add_states(sheet, "createroleui_dice_{}", round_button(Picture(36, 36).put(die, rotate=15), TEAL, 50), "nh")
