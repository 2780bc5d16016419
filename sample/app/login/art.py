"""The server list's rows and marks, and the busy overlay's picture."""

from kit import *

sheet = Sheet("loginui")

sheet["serverlistui_qu_btn_n"] = button(TEAL, 148, 46)
sheet["serverlistui_qu_btn_h"] = button(RED, 148, 46)
sheet["serverlistui_btn_jiantou_n"] = arrow("down", BRONZE, 28).padded(6)
sheet["serverlistui_btn_jiantou_h"] = arrow("down", GOLD, 28).padded(6)


def server_row(color, metal):
    picture = Picture(216, 72, insets=16)
    outline = notched(2, 2, 212, 68, 6)
    picture.fill(outline, vertical(lighter(color, 0.08), darker(color, 0.4)))
    picture.stroke(notched(6, 6, 204, 60, 5), alpha(GOLD, 0.16), 0.8)
    return gild(picture, outline, 1.5, metal)


sheet["serverlistui_fu_btn_n"] = server_row(LACQUER, BRONZE_LEAF)
sheet["serverlistui_fu_btn_h"] = server_row("#27688c", GOLD_LEAF)
sheet["serverlistui_new"] = badge("新")

for name, caption, color in (("liuchang", "流畅", GREEN), ("fanmang", "繁忙", ORANGE), ("baoman", "爆满", RED), ("weihu", "维护", GREY)):
    status = jewel(Picture(40, 46), 20, 14, 8, color)
    sheet[f"serverlistui_{name}_sprit"] = status.text(caption, 20, 36, 12, lighter(color, 0.5), INK, 1)

# It turns anticlockwise around the line of text in the middle of the screen, for which its shade clears the ground.
# Its ring is wide enough for the connecting text ("正在连接服务器……" in 16-point type) to sit inside it.
wheel = Picture(208, 208)
for step in range(16):
    wheel.fill(circle(*polar(104, 104, 94, 22.5 * step), 5.5 - step * 0.22), alpha(lighter(GOLD, 0.4), 1 - step / 17))
shade = Picture(440, 440).fill(rect(0, 0, 440, 440), radial(alpha(NIGHT, 0.96), (0.5, alpha(NIGHT, 0.85)), alpha(NIGHT, 0)))
save_picture(UI + "RefreshIcon.png", shade.put(wheel.glowing(GOLD, 2, 1)))
