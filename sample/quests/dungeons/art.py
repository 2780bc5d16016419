"""The star gate's cards and seals, the pictures of the dungeons, the result screen's stars and the drop effect."""

from kit import *

GATES = (("instance_gate1", "星门·初阵", PURPLE), ("instance_gate2", "星门·二阵", CYAN),
         ("instance_gate3", "星门·三阵", ORANGE))


def gate_picture(title, color):
    """A ring of light standing in a dark hall, with the hall's name under it."""
    picture = Picture(204, 112)
    picture.fill(rect(0, 0, 204, 112, 8), vertical(darker(NIGHT, 0.2), mix(NIGHT, color, 0.25)), darker(color, 0.4), 1.5)
    picture.put(glow(color, 120), 102, 46)
    picture.stroke(ellipse(102, 46, 34, 38), lighter(color, 0.4), 5)
    picture.stroke(ellipse(102, 46, 26, 30), alpha(WHITE, 0.6), 1.5)
    for x in (40, 164):
        picture.fill(rect(x - 7, 24, 14, 60, 3), vertical(STEEL, darker(STEEL, 0.4)), INK, 1)
        picture.put(sparkle(color, 18), x, 20)
    picture.put(lettering(title, 20, GOLD), 102, 94)
    return picture


def dungeon_picture(title, ground, accent, glyph_name):
    picture = Picture(200, 120)
    picture.fill(rect(0, 0, 200, 120, 10), vertical(lighter(ground, 0.15), darker(ground, 0.5)), darker(ground, 0.6), 2)
    picture.fill(ellipse(100, 70, 64, 40), alpha(INK, 0.6))
    picture.put(glow(accent, 90), 100, 62)
    picture.put(glyph(glyph_name, accent, 46), 100, 62)
    picture.put(lettering(title, 22, GOLD), 100, 102)
    return picture


def seal(text, color):
    picture = Picture(64, 64)
    picture.fill(circle(32, 32, 28), alpha(color, 0.2), color, 2.5)
    picture.stroke(circle(32, 32, 23), color, 1)
    return picture.text(text, 32, 32, 17, color).rotated(-18)


def star_picture(lit):
    color = GOLD if lit else GREY
    picture = Picture(40, 40).fill(star(20, 20, 18, 8), vertical(lighter(color, 0.3), darker(color, 0.2)),
                                   darker(color, 0.5), 1.5)
    return picture.glowing(alpha(GOLD, 0.5)) if lit else picture.faded(0.5)


# The star gate's window shows its gates together, and the dungeons' window its dungeons.
gates = Sheet("instancegates", ICON)
for name, title, color in GATES:
    gates[name] = gate_picture(title, color)
dungeons = Sheet("dungeonpictures", ICON)
dungeons["dungeon_cave"] = dungeon_picture("牛魔洞", WOOD, ORANGE, "skull")
dungeons["dungeon_ice"] = dungeon_picture("冰魄窟", BLUE, CYAN, "snowflake")

sheet = Sheet("instanceui")
sheet["instance_passed"] = seal("通关", RED)
sheet["instance_lock"] = Picture(72, 72).put(glow(GREY, 72), 36, 36).put(glyph("lock", lighter(GREY, 0.3), 44), 36, 36)
sheet["instance_reward_exp"] = item_icon("pill", YELLOW, size=32)
sheet["instance_reward_pill"] = item_icon("pill", RED, size=32)

sheet = Sheet("duplicateui")
sheet["duplicateui_icon_frame"] = Picture(212, 132).stroke(rect(3, 3, 206, 126, 12), GOLD, 3).stroke(
    rect(8, 8, 196, 116, 9), alpha(GOLD, 0.5), 1)

sheet = Sheet("clearingui")
sheet["clearingui_star"] = star_picture(True)
sheet["clearingui_star_off"] = star_picture(False)
sheet["clearingui_banner"] = lettering("副本通关", 34, GOLD, glow=ORANGE)

