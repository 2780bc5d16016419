"""The cloak's pictures: one for each of its five grades."""

from kit import *

GRADES = [("青云", JADE, TEAL), ("流霞", ORANGE, RED), ("碧海", CYAN, BLUE), ("星河", PURPLE, NIGHT), ("九天", GOLD, RED)]

sheet = Sheet("mountui")
for number, (name, color, ground) in enumerate(GRADES, 1):
    sheet[f"mountui_ride{number}"] = item_icon("wing", color, ground)
    sheet[f"mountui_grade{number}"] = item_icon("wing", color, ground, 36)
sheet["mountui_arrow"] = arrow("right", GOLD, 40)
sheet["mountui_grade_back"] = row().stretched(196, 60)
