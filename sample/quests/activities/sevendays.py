"""The seven-day event's day cards: each day's own, the card of a day that is past or taken, and the banner."""

from kit import *

DAYS = ("一", "二", "三", "四", "五", "六", "七")
GIFTS = ("gift", "potion", "scroll", "gem", "chest", "crystal", "crown")


def card(caption, symbol, color, done=False):
    picture = Picture(84, 96)
    outline = rect(2, 2, 80, 92, 8)
    picture.fill(outline, vertical(lighter(color, 0.2), darker(color, 0.35)))
    gild(picture, outline, 1.5)
    picture.text(caption, 42, 18, 15, PAPER, INK, 1)
    picture.put(glyph("check" if done else symbol, GREEN if done else GOLD, 40), 42, 56)
    if done:
        picture.text("已领取", 42, 84, 13, PAPER, INK, 1)
    return picture


sheet = Sheet("sevendaysmusicui")
for number, (day, symbol) in enumerate(zip(DAYS, GIFTS), 1):
    sheet[f"SevenDaysMusicUi_{number}_btn"] = card(f"第{day}天", symbol, RED if number == 7 else TEAL)
sheet["SevenDaysMusicUi_0_btn"] = card("已过", "check", GREY, done=True)
sheet["SevenDaysMusicUi_banner"] = lettering("七日狂欢 · 天天有礼", 26, GOLD, glow=RED)
