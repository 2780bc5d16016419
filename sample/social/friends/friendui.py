"""The friend window's tabs and rows."""

from kit import *

sheet = Sheet("friendui")
ROW = (748, 38)
sheet["friendui_spriter1"] = kit_frame("kit_row_n", *ROW)
sheet["friendui_spriter3"] = kit_frame("kit_row_n", *ROW).faded(0.55)
sheet["friendui_spriter2"] = kit_frame("kit_row_h", *ROW)
sheet["friendui_spriter4"] = kit_frame("kit_row_h", *ROW).faded(0.85)
sheet["friendui_tab"] = kit_frame("kit_tab_n", 120, 38)
sheet["friendui_tab_marker"] = kit_frame("kit_tab_h", 120, 38)
