"""The pictures of the character, attribute and inspection windows."""

from kit import *
from puppets.cast import full_figure, portrait

sheet = Sheet("roleui")
for name, body in (("man", "zhannan1"), ("woman", "fanv1")):
    sheet[f"roleui_{name}"] = full_figure(body)
for name, body in (("zanshi_w", "zhannan1"), ("zhanshi_m", "zhannv1"), ("fashi_w", "fanan1"), ("fashi_m", "fanv1"),
                   ("cike_w", "cinan1"), ("cikenv", "cinv1")):
    sheet[f"roleattr_photo_{name}"] = Picture(80, 80).put(portrait(body, 72)).put(portrait_ring(80))
sheet["roleui_reborn"] = round_button(glyph("转", WHITE, 15), BLUE, 24)
sheet["roleui_smelt"] = cell(56).put(glyph("flame", ORANGE, 36), y=23).text("熔炼", 28, 45, 13, PAPER, INK, 1.5)
sheet["roleui_energy"] = glyph("swirl", PURPLE, 22)
for name, color in (("hp", RED), ("mp", BLUE), ("exp", JADE)):
    sheet[f"roleattr_bar_{name}"] = bar(color, 296, 14)

save_effect("zhuansheng", orbit(CYAN, 80, round_shape=True))
