"""The profile window's tabs and the constellation picker."""

from kit import *

sheet = Sheet("roleinfoui")
sheet["roleinfoui_tab"] = kit_frame("kit_tab_n", 96, 34)
sheet["roleinfoui_picker"] = panel().stretched(140, 316)
sheet["roleui_nbtn"] = button(BLUE, 108, 34)
sheet["roleui_hbtn"] = in_state(button(GOLD, 108, 34), "h")
