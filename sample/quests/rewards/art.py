"""The welfare window's tabs, marks and claim buttons, and the glows of its rewards and of the sign-in."""

from kit import *

TABS = ("每日签到", "在线奖励", "活跃度", "等级礼包", "礼包兑换")
TAB_ICONS = ("calendar", "clock", "flame", "trophy", "gift")

sheet = Sheet("welfareui")
for number, (caption, icon) in enumerate(zip(TABS, TAB_ICONS)):
    picture = tab(False, 112, 46)
    picture.put(glyph(icon, GOLD, 20), 20, 24)
    picture.text(caption, 66, 25, 15, PAPER, INK, 1)
    sheet[f"welfareui_tab_{number}"] = picture
sheet["welfareui_mark"] = dot(RED, 14)
sheet["welfareui_btn_n"] = button(JADE, 72, 30)
sheet["welfareui_btn_h"] = button(JADE, 72, 30).greyed()
sheet["welfareui_title"] = lettering("福利大厅", 22, GOLD)
sheet["welfareui_offline"] = Picture(64, 64).put(glyph("clock", CYAN, 44), 32, 32)

save_effect("qiandao", aura(GOLD, 72))


def paper_row():
    """The light plate of a row whose texts are dark."""
    outline = rect(1, 1, 46, 46, 6)
    picture = Picture(48, 48, insets=12)
    return picture.fill(outline, vertical(lighter(PAPER, 0.05), darker(PAPER, 0.1))).stroke(outline, BRONZE, 1.2)


sheet["welfareui_row"] = paper_row()
