"""The item mall's pictures: the gems that mark the hot list's prices, its badge and the banner of the gift packs."""

from kit import *

sheet = Sheet("storeui")
sheet["storeui_zhuanShi"] = glyph("diamond", CYAN, 22).glowing(CYAN)
sheet["storeui_BaoShi"] = glyph("crystal", PURPLE, 22).glowing(PINK)
sheet["storeui_hot"] = badge("热", RED)
sheet["storeui_hot_title"] = lettering("热销推荐", 18, GOLD)
sheet["storeui_banner_title"] = lettering("限时特惠", 26, GOLD, glow=RED)
sheet["storeui_banner_gift"] = Picture(64, 64).fill(circle(32, 32, 29), radial(RED, darker(RED)), GOLD).put(
    glyph("gift", GOLD, 40), 32, 32)

items = Sheet("itemicons", ICON)
for name, color in (("warrior", RED), ("mage", BLUE), ("assassin", PURPLE)):
    items[f"item_pack_{name}"] = item_icon("gift", color, darker(color, 0.4))
items["item_gold_leaf"] = item_icon("flower", GOLD, darker(GOLD, 0.6))

# A merchant's greeting as the mall opens.
save_sound("NPCTalk/19", pluck("E5") + pluck("A5").after(0.08) + bell("C6", 0.5).after(0.16) * 0.6)
