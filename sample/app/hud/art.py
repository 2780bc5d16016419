"""The portraits, the name plates and the mini map's corner."""

from kit import *
from puppets.cast import portrait

sheet = Sheet("mainui")
GLASS = vertical(alpha(LACQUER, 0.9), alpha(NIGHT, 0.86))


def plate(width, height, radius=8):
    """Dark glass in a thin bronze rim."""
    picture = Picture(width, height, insets=min(12, height // 2 - 1))
    outline = rect(1.5, 1.5, width - 3, height - 3, radius)
    return gild(picture.fill(outline, GLASS), outline, 1, BRONZE_LEAF)


def pill(text, color, width, height, size):
    picture = Picture(width, height)
    outline = rect(1.5, 1.5, width - 3, height - 3, height / 2)
    gild(picture.fill(outline, vertical(lighter(color, 0.2), darker(color, 0.45))), outline, 1)
    return picture.text(text, width / 2, height / 2, size, WHITE, INK, 1) if text else picture


# The two portraits.
for frame, body in (("zhanshiman", "zhannan1"), ("zhanshiwoman", "zhannv1"), ("fashiman", "fanan1"),
                    ("fashiwoman", "fanv1"), ("daoshiman", "cinan1"), ("daoshiwoman", "cinv1")):
    sheet["mainui_" + frame] = portrait(body, 68)
sheet["mainui_head_plate"] = plate(64, 48)
sheet["mainui_head_ring"] = portrait_ring(76).shadowed(1)
sheet["mainui_head_disc"] = portrait_ring(76, TEAL)
sheet["mainui_head_level"] = pill(None, NIGHT, 46, 18, 0)
sheet["mainui_head_vip"] = pill(None, darker(ORANGE, 0.25), 50, 22, 0).text("VIP", 18, 11, 12, YELLOW, INK, 1)
sheet["mainui_head_power"] = glyph("swords", GOLD, 18)
sheet["mainui_head_hp"] = bar("#b4b4b4", 136, 12)  # The game tints it.
sheet["mainui_head_mp"] = bar(BLUE, 136, 10)
sheet["mainui_target_hp"] = bar(RED, 116, 12)
sheet["mainui_target_mp"] = bar(BLUE, 116, 10)
sheet["mainui_target_hp_lost"] = Picture(116, 12).fill(rect(0, 0, 116, 12), "#070a0c")
sheet["mainui_target_mp_lost"] = Picture(116, 10).fill(rect(0, 0, 116, 10), "#070a0c")
for mode, text, color in (("peace", "和平", JADE), ("guild", "公会", BLUE), ("all", "全体", RED)):
    add_states(sheet, f"mainui_mode_{mode}_{{}}", Picture(60, 34).put(pill(text, color, 54, 24, 14)), "nh")
for frame, paint in (("mainui_stars", vertical(YELLOW, ORANGE)), ("mainui_stars_off", alpha(GREY, 0.55))):
    stars = Picture(80, 10)
    for n in range(10):
        stars.fill(star(4 + 8 * n, 5, 3.9, 1.8), paint)
    sheet[frame] = stars

# The plates that roles carry. The game tints the white bars.
SHEEN = vertical("#fff", "#b4b4b4")
sheet["mainui_bloodrectback"] = Picture(52, 7).fill(rect(0, 0, 52, 7, 2), alpha(INK, 0.85))
sheet["mainui_bloodrect"] = Picture(50, 5).fill(rect(0, 0.25, 50, 4.5, 1), SHEEN)
sheet["mainui_blood_segment"] = Picture(10, 4).fill(rect(0, 0, 10, 4), SHEEN)
sheet["mainui_blood_mana"] = Picture(54, 2).fill(rect(0, 0, 54, 2), "#4aa8ff")
sheet["mainui_blood_back"] = (Picture(76, 22).fill(rect(18, 11, 57, 9, 2), alpha(INK, 0.85))
                              .fill(rect(1, 9.5, 18, 12, 3), NIGHT, BRONZE, 0.7))
for level in range(1, 11):
    save_picture(UI + f"VIPSprit/vip{level}.png", pill(f"V{level}", ORANGE, 28, 16, 11))

# The mini map.
for frame, color, size in (("npc", YELLOW, 8), ("monst", "#f0503c", 7), ("enemy", "#ff4fd8", 8), ("friendly", "#5cf06a", 8)):
    sheet[f"mainui_{frame}_point"] = Picture(size, size).fill(circle(size / 2, size / 2, size / 2 - 1), color, INK, 0.8)
sheet["mainui_boss_point"] = glyph("skull", "#ff6a55", 15)
sheet["mainui_trans_point"] = Picture(12, 12).fill(circle(6, 6, 4.5), BLUE, INK, 1).stroke(circle(6, 6, 2.6), WHITE, 1.3)
sheet["mainui_self_point"] = Picture(14, 14).fill(polygon((7, 1.5), (11.5, 12), (7, 9.5), (2.5, 12)), WHITE, INK, 1)

sheet["mainui_map_back"] = plate(142, 162).fill(rect(5, 23, 132, 116), "#16242b")
sheet["mainui_aim_selected"] = kit_frame("kit_row_h", 164, 34)
rim = Picture(136, 120)
sheet["mainui_map_rim"] = gild(rim, rect(1.5, 1.5, 133, 117, 2), 1)
add_states(sheet, "mainui_map_fold_{}", Picture(40, 32).put(round_button(glyph("up", GOLD, 14), LACQUER, 26)), "nh")

for frame, symbol, caption, lit in (("gua", "swords", "挂机", ORANGE), ("you", "mail", "邮件", RED), ("pai", "trophy", "排行", ORANGE)):
    sheet[f"mainui_BGUbtn_{frame}_n"] = menu_icon(symbol, caption, size=46)
    sheet[f"mainui_BGUbtn_{frame}_h"] = menu_icon(symbol, caption, ground=lit, size=46)

sheet["mainui_group_toggle"] = Picture(48, 48).put(menu_icon("lantern", "玩法", ground=JADE, size=46))
for frame, symbol, caption, ground, size in (
        ("welfare", "gift", "福利", RED, 56), ("daily", "calendar", "活动", TEAL, 56), ("exchange", "scales", "兑换", TEAL, 56),
        ("dungeon", "skull", "副本", PURPLE, 56), ("fortune", "taiji", "命运", BLUE, 56), ("ladder", "crown", "天梯", RED, 56),
        ("gate", "swirl", "星门", PURPLE, 56), ("mercenary", "helmet", "佣兵", TEAL, 56), ("stall", "bag", "摆摊", BLUE, 56),
        ("mall", "ingot", "商城", RED, 50), ("first", "gift", "首充", PURPLE, 50), ("seven", "calendar", "七日", BLUE, 50),
        ("offer", "chest", "至尊", PURPLE, 50)):
    add_states(sheet, f"mainui_fn_{frame}_{{}}", menu_icon(symbol, caption, ground=ground, size=size), "nh")

save_effect("FB", [picture.faded(0.8) for picture in orbit(GOLD, 42, round_shape=True)])
save_effect("fangguangtexiao", animate(96, 96, 6, lambda picture, t: picture.put(rays(GOLD, 96), 0, 0, rotate=30 * t)))
save_effect("lingjiangtexiao", bobbing(badge("领奖")))
