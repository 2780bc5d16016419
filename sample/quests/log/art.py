"""The pictures of the quest tracker."""

from kit import *
from puppets.cast import portrait


def line(ground, edge):
    """A line's background, which fades into the map and is stretched to the height of its text."""
    picture = Picture(194, 48)
    picture.fill(rect(0, 0, 194, 48), horizontal(alpha(ground, 0.85), (0.7, alpha(ground, 0.72)), alpha(ground, 0.25)))
    return picture.fill(rect(0, 0, 2, 48), edge)


sheet = Sheet("tasktraceui")
sheet["tasktraceui_Trace_select"] = line(INK, BRONZE)
sheet["tasktraceui_GroupPlayer_seletct"] = line(darker(BRONZE, 0.65), GOLD)
sheet["tasktraceui_btn_h"] = tab(True, 68, 32)
sheet["tasktraceui_btn_n"] = tab(False, 68, 32)
sheet["tasktraceui_GroupPlayer_leader"] = glyph("crown", GOLD, 20).shadowed()
sheet["tasktraceui_head_back"] = portrait_ring(46, TEAL)
# The code gives the health bar its colour.
sheet["tasktraceui_hp"] = bar(WHITE, 124, 9)
sheet["tasktraceui_mp"] = bar(BLUE, 124, 7)
for letter, body in (("z", "zhannan1"), ("f", "fanv1"), ("d", "cinan1")):
    head = Picture(68, 68)
    with head.clip(circle(34, 34, 34)):
        head.put(portrait(body, 68))
    sheet["tasktraceui_" + letter] = head
