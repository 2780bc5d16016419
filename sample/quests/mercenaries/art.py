"""The mercenaries' pictures: the cell of the bag page, and each type's picture for the attribute window."""

from kit import *
from puppets import cast

sheet = Sheet("mercenaryui")
sheet["mercenaryui_bag_item_frame"] = cell(56)

for name in ["shanzei", "yelang", "xuelang", "yezhu", "mogu", "niumowang", "npc_shouwei", "npc_tiejiang", "zhannan1",
             "zhannv1", "fanan1", "npc_xianzi"]:
    save_picture(f"{ICON}{name}.png", cast.portrait(name, 48))
