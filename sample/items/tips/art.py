"""The pictures of the item tips and of the pop-ups that offer an item."""

from kit import *

sheet = Sheet("tipui")
sheet["tipui_back"] = tip(0.98)
# Light, so that a name in pure blue can be read on it.
sheet["tipui_band"] = strip("#c4d2d0", 0.85)
sheet["tipui_split"] = divider(243)
sheet["tipui_base"] = dot(BLUE, 10)
sheet["tipui_identigy"] = dot(GOLD, 10)
sheet["tipui_lock"] = glyph("lock", GREEN, 12)
sheet["tipui_star_h"] = glyph("star", GOLD, 14)
sheet["tipui_star_n"] = glyph("star", GREY, 14).faded(0.55)
sheet["tipui_better"] = glyph("up", GREEN, 22)
sheet["tipui_offer"] = panel().stretched(168, 176)
sheet["tipui_kungfu"] = panel().stretched(220, 96)

save_font(UI + "tipui_number.fnt", font_glyphs("0123456789-", 22, GOLD), overlap=4)
