"""The exchange's pictures: the buttons of its groups and the ground of a material."""

from kit import *

sheet = Sheet("exchangeui")
sheet["exchangeui_btn_l_n"] = tab(False, 136, 44)
sheet["exchangeui_btn_l_h"] = tab(True, 136, 44)
sheet["exchangeui_item_back"] = cell(64)
sheet["exchangeui_arrow"] = arrow("down", GOLD, 28)
sheet["exchangeui_glow"] = glow(GOLD, 96)
