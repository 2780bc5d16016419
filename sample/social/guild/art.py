"""The guild window's tabs, its crest and castle, and the icons of the guild skills."""

from kit import *

sheet = Sheet("guildui")


def guild_tab(selected):
    """A tab of the guild's own strip, a little wider than the kit's, for two characters and room around them."""
    return tab(selected, 104, 36)


sheet["guild_frame_tag_n"] = guild_tab(False)
sheet["guild_frame_tag_h"] = guild_tab(True)


def crest(size=96):
    """The guild's banner on a round shield."""
    picture = Picture(size, size)
    middle = size / 2
    shield = circle(middle, middle, middle - 3)
    picture.fill(shield, radial(lighter(RED, 0.2), RED, darker(RED, 0.6), centre=(0.5, 0.35), radius=0.8))
    picture.put(rays(GOLD, round(size * 1.3)), opacity=0.35)
    picture.put(glyph("banner", GOLD, round(size * 0.62)))
    gild(picture, shield, 2.2)
    return picture.shadowed(0.8, dy=1)


def castle(width=150, height=110):
    """The castle that the siege is fought over, on a hill at dusk."""
    picture = Picture(width, height)
    picture.fill(rect(0, 0, width, height, 8), vertical(darker(PURPLE, 0.35), darker(ORANGE, 0.2), darker(RED, 0.5)))
    picture.fill("M0 110L0 84Q40 64 75 70Q112 62 150 82L150 110Z", vertical(darker(GREEN, 0.55), darker(INK, 0.2)))
    stone = vertical(lighter(STEEL, 0.2), darker(STEEL, 0.35))
    for x, top in ((36, 40), (100, 40)):
        picture.fill(rect(x, top, 16, 38), stone, INK, 0.8)
        picture.fill(polygon((x - 3, top), (x + 8, top - 16), (x + 19, top)), vertical(RED, darker(RED, 0.5)), INK, 0.8)
    picture.fill(rect(50, 50, 52, 28), stone, INK, 0.8)
    for x in range(50, 102, 10):
        picture.fill(rect(x, 45, 6, 6), stone, INK, 0.6)
    picture.fill("M70 78V66Q76 58 82 66V78Z", darker(INK, 0.1))
    picture.fill(rect(75, 14, 2, 22), GOLD)
    picture.fill(polygon((77, 14), (92, 19), (77, 24)), vertical(GOLD, darker(ORANGE, 0.2)))
    return picture.stroke(rect(0.5, 0.5, width - 1, height - 1, 8), alpha(GOLD, 0.7), 1)


sheet["guild_crest"] = crest()
sheet["guild_castle"] = castle()
sheet["guild_veil"] = Picture(16, 16).fill(rect(0, 0, 16, 16), vertical(alpha(NIGHT, 0.35), alpha(NIGHT, 0.75)))

# The guild skills' icons, under the numbers of their table's column "icon".
for number, symbol, color in (
    (8101, "heart", RED),
    (8102, "sword", ORANGE),
    (8103, "shield", BLUE),
    (8104, "bolt", PURPLE),
    (8105, "wing", JADE),
    (8106, "crown", GOLD),
):
    Sheet("guildskillicons", ICON)[str(number)] = skill_icon(symbol, color, 40)
