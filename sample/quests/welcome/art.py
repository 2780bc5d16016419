"""The welcome screen's scroll, its lettering and the wanderer on it."""

from kit import *

sheet = Sheet("welcomeui")
sheet["welcomeui_scroll"] = parchment().stretched(520, 340).shadowed()
sheet["welcomeui_title"] = lettering("初入江湖", 34, GOLD, glow=RED)
sheet["welcomeui_hero"] = Picture(200, 90).put(glyph("swords", BRONZE, 64), 100, 45).put(sparkle(GOLD, 24), 150, 66)
