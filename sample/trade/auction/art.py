"""The auction's emblem: a pair of scales on a gilded disc."""

from kit import *

Sheet("auctionui")["auctionui_scales"] = Picture(72, 72).fill(circle(36, 36, 32), radial(BRONZE, darker(BRONZE)), GOLD).put(
    glyph("scales", GOLD, 44), 36, 36)
