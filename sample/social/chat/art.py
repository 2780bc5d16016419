"""The chat window's pictures, the banners' ribbon and the icons of the features that a new role has yet to open."""

from kit import *

sheet = Sheet("chatui")


def channel_tag(text, color):
    """Lines show it without its trimming, so it fills its picture but for a faint gap before the name."""
    tag = Picture(37, 16).fill(rect(0, 0, 37, 16), alpha(INK, 0.02))
    tag.fill(rect(0.5, 0.5, 33, 15, 4), vertical(color, darker(color, 0.35)), lighter(color, 0.35), 0.8)
    return tag.text(text, 17, 8, 12, WHITE)


for name, text, color in (
    ("duiwu", "队伍", BLUE),
    ("gonghui", "公会", darker(GREEN, 0.15)),
    ("fujin", "附近", BRONZE),
    ("shijie", "世界", JADE),
    ("quanqiutong", "喇叭", RED),
    ("xitong", "系统", GREY),
):
    sheet["chatui_ntext_" + name] = channel_tag(text, color)

for name, text in (("laba", "喇叭"), ("shijie", "世界"), ("gonghui", "公会"), ("duiwu", "队伍"), ("fujin", "附近")):
    sheet[f"chatui_{name}_btn_n"] = button(TEAL, 54, 32).text(text, 27, 15.5, 14, "#b9d2cf", INK)
    sheet[f"chatui_{name}_btn_h"] = button(ORANGE, 54, 32).text(text, 27, 15.5, 14, WHITE, INK)

add_states(sheet, "chatui_chat_{}", round_button("chat", TEAL, 40), "nh")
add_states(sheet, "chatui_set_{}", round_button("gear", TEAL, 34), "nh")


def glass(opacity):
    pane = Picture(48, 48, insets=(12, 12, 12, 12))
    return pane.fill(rect(0.5, 0.5, 47, 47, 9), alpha(NIGHT, opacity), alpha(GOLD, 0.45), 1)


sheet["chatui_bar"] = glass(0.82)
sheet["chatui_pane"] = glass(0.93)
sheet["chatui_exp"] = Picture(16, 4).fill(rect(0, 0, 16, 4), vertical(lighter(GOLD, 0.6), GOLD, darker(ORANGE, 0.1)))

fading = [alpha(NIGHT, 0), (0.1, alpha(NIGHT, 0.8)), (0.9, alpha(NIGHT, 0.8)), alpha(NIGHT, 0)]
ribbon = Picture(620, 29).fill(rect(0, 0, 620, 29), horizontal(*fading))
for y in (0, 28):
    ribbon.fill(rect(0, y, 620, 1), horizontal(alpha(GOLD, 0), alpha(GOLD, 0.9), alpha(GOLD, 0)))
save_picture(UI + "system_msg_back.png", ribbon)

main = Sheet("mainui")
for name, symbol, caption, ground in (
    ("fuben", "skull", "副本", PURPLE),
    ("tianti", "trophy", "天梯", BLUE),
    ("mingyunzhilun", "taiji", "命运", RED),
    ("xingjizhimen", "swirl", "星门", JADE),
):
    main["mainui_btn_" + name] = menu_icon(symbol, caption, ground=ground, size=48)
