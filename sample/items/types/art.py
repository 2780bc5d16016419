"""The icons of the sample's items and equipment, and the marks on their cells."""

from kit import *

TIERS = (TEAL, darker(GREEN, 0.3), darker(BLUE, 0.2), darker(PURPLE, 0.15))

ITEMS = {
    "gourd": ("gourd", None), "exp": ("pill", CYAN), "shard": ("crystal", JADE), "iron": ("ore", GREY),
    "scroll_town": ("scroll", None), "scroll_far": ("scroll", CYAN), "gift": ("gift", None), "silk": ("swirl", PAPER),
    "stone": ("ore", ORANGE), "rose": ("flower", RED), "horn1": ("horn", STEEL), "horn2": ("horn", GOLD),
    "banner": ("banner", None), "bag": ("bag", None), "book": ("book", None), "whetstone": ("hammer", None),
    "oil": ("drop", GOLD), "rename": ("名", PAPER), "chest": ("chest", None), "charm1": ("神", GOLD),
    "charm2": ("魔", PURPLE), "token": ("令", GOLD), "rebirth": ("taiji", None), "tusk": ("slash", PAPER),
    "spore": ("flower", PURPLE), "pelt": ("paw", GREY), "badge": ("skull", None), "herb": ("herb", None),
    "junk": ("coin", BRONZE), "ruby": ("gem", RED), "emerald": ("gem", GREEN), "sapphire": ("gem", BLUE),
    "topaz": ("gem", YELLOW), "rune1": ("天", CYAN), "rune2": ("地", ORANGE), "rune3": ("人", GREEN),
    "contract": ("people", None),
}
# The bag, the store and the rewards show many items at once, so their icons share one sheet, and the equipment
# another.
items = Sheet("itemicons", ICON)
for name, (symbol, color) in ITEMS.items():
    items[f"item_{name}"] = item_icon(symbol, color)

for tier, ground in enumerate(TIERS, 1):
    for name, symbol, color in (("pill", "pill", GOLD), ("life", "potion", RED), ("mana", "potion", BLUE),
                                ("vip", "crown", GOLD)):
        items[f"item_{name}{tier}"] = item_icon(symbol, color, ground)
for tier, ground in enumerate(TIERS[1:], 1):
    items[f"item_page{tier}"] = item_icon("book", PAPER, ground)

EQUIPMENT = {
    "sword1": ("sword", BRONZE, 0), "sword2": ("sword", None, 3), "staff1": ("staff", PINK, 0),
    "staff2": ("staff", CYAN, 3), "dagger1": ("dagger", None, 0), "dagger2": ("dagger", GREEN, 3),
    "necklace": ("necklace", None, 1), "armor1": ("armor", WOOD, 0), "armor2": ("armor", STEEL, 2),
    "boots": ("boots", None, 0), "helmet": ("helmet", None, 1), "bracer": ("shield", BRONZE, 0),
    "gloves": ("gloves", None, 1), "belt": ("belt", None, 0), "wing": ("wing", None, 3), "ring1": ("ring", RED, 1),
    "ring2": ("ring", JADE, 2), "pendant": ("coin", JADE, 2), "kungfu1": ("book", JADE, 1),
    "kungfu2": ("book", GOLD, 3), "horse": ("horse", None, 2),
}
equipment = Sheet("equipicons", ICON)
for name, (symbol, color, tier) in EQUIPMENT.items():
    equipment[f"equip_{name}"] = item_icon(symbol, color, TIERS[tier])

items["icon_bind"] = Picture(22, 22).put(glyph("lock", GOLD, 15), 12, 10)
items["icon_numback"] = strip().stretched(100, 16).resized(32, 14)
items["icon_package_select"] = highlight(60)

hud = Sheet("mainui")
hud["mainui_yuanhunhbtn"] = item_icon("question", GREY)
hud["mainui_cdbtncdsprite_rect"] = Picture(48, 48).fill(rect(0, 0, 48, 48, 4), alpha(INK, 0.7))
for name, color in (("youxiu", GREEN), ("zhuoyue", BLUE), ("wanmei", PURPLE), ("shishi", ORANGE), ("chuanshuo", RED)):
    hud[f"mainui_{name}"] = highlight(60, color)
for name, text, color in (("kangda", "更抗打了", GOLD), ("nengda", "更能打了", ORANGE), ("xunjie", "更迅捷了", GREEN),
                          ("zhihui", "更智慧了", CYAN)):
    hud[f"mainui_equipmenteffctui_{name}"] = lettering(text, 28, color)

save_effect("qianghua15", orbit(GOLD, 56))
