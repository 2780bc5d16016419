"""The bars and spinners of the waiting displays."""

from kit import *

crossing = Sheet("guochang")
crossing["guochang_bar"] = bar(GOLD, 600, 14)
crossing["guochang_guangxiao"] = sparkle(GOLD, 52)
ends = Picture(700, 36)
for side in (-1, 1):
    ends.fill(CLOUD.placed(350 + side * 320, 17, (side * 1.7, 1.7)), GOLD_LEAF, INK, 1)
crossing["guochang_frame"] = ends

hud = Sheet("mainui")
hud["mainui_event_back"] = trough(204, 18)
hud["mainui_event_progress"] = bar(CYAN, 200, 14)


def spinner(turn):
    picture = Picture(64, 64)
    for step in range(8):
        picture.fill(circle(*polar(32, 32, 22, 360 * turn - 45 * step), 5 - step * 0.4), alpha(GOLD, 1 - step / 9), alpha(INK, 0.4), 0.6)
    return picture


save_effect("jiazaitexiao", [spinner(step / 8) for step in range(8)])

download = Sheet("loading")
download["loading_downback"] = glow(TEAL, 320).put(lettering("奇武仙缘", 56))
download["loading_progressback"] = trough(504, 22)
download["loading_progress"] = bar(GREEN, 500, 18)
for number in range(1, 17):
    download[f"loading_{number}"] = spinner(-number / 16)
