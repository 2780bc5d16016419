"""The pictures of the NPC talk window."""

from kit import *


def mark(symbol, color):
    """Stands before an option's text. The code shows the trimmed frame, so a faint plate keeps its margins."""
    return Picture(26, 16).fill(rect(0, 0, 26, 16), alpha(NIGHT, 0.02)).put(glyph(symbol, color, 16), x=14)


sheet = Sheet("npctalkui")
sheet["npctalk_renwu_back"] = row().stretched(323, 29)
sheet["npctalk_accept_icon"] = mark("exclamation", YELLOW)
sheet["npctalk_finish_icon"] = mark("question", GREEN)
sheet["npctalk_fun_icon"] = mark("chat", CYAN)
sheet["npctalk_exp"] = item_icon("star", GREEN, JADE).text("经验", 24, 39, 13, WHITE)
sheet["npctalk_glod"] = item_icon("coin", GOLD)
sheet["npctalk_head_back"] = portrait_ring(60, TEAL)

save_effect("dianju", burst(YELLOW, 72))
