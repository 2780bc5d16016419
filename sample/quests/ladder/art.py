"""The ladder's pictures: party portraits for its window, the fighters' cards of the versus and result screens, the
class seals, the outcome lettering, the badge of the best fighter, the side banners and the numbers."""

from kit import *
from puppets.cast import full_figure, portrait

CLASSES = (("zhan", "zhanshi", "zhan", "战", ORANGE), ("fa", "fashi", "fa", "法", PURPLE), ("ci", "cike", "ci", "刺", JADE))
SEXES = (("m", "nan"), ("w", "nv"))
CARD_W, CARD_H = 104, 136
END_W, END_H = 96, 118

window_sheet = Sheet("ladderui")
screens = Sheet("ladder")


def card(figure, width, height, color, won=False):
    """A framed card with the fighter standing in it; a winner's is gilded and glows."""
    picture = Picture(width, height)
    frame = rect(2, 2, width - 4, height - 4, 10)
    picture.fill(frame, vertical(lighter(color, 0.25), darker(NIGHT, 0.2)))
    with picture.clip(frame):
        if won:
            picture.put(rays(alpha(GOLD, 0.5), height * 1.2), width / 2, height / 2)
        picture.draw(figure, (width - figure.width) / 2, height - figure.height + 4)
        picture.fill(rect(0, height * 0.72, width, height * 0.28), vertical(alpha(INK, 0), alpha(INK, 0.75)))
    if won:
        gild(picture, frame, 3)
    else:
        picture.stroke(frame, darker(color, 0.2), 2.5)
        picture.stroke(rect(5, 5, width - 10, height - 10, 8), alpha(PAPER, 0.25), 1)
    return picture


for word, photo, _, seal, color in CLASSES:
    for letter, sex in SEXES:
        body = f"{word}{sex}1"
        face = Picture(64, 64).put(portrait(body, 56, darker(color, 0.3))).put(portrait_ring(64))
        window_sheet[f"HeroSprite_photo_{photo}_{letter}"] = face
        standing = full_figure(body, CARD_W - 8, CARD_H - 4)
        screens[f"Ladder_{word}_{letter}_begin"] = card(standing, CARD_W, CARD_H, color)
        small = full_figure(body, END_W - 8, END_H - 4)
        screens[f"Ladder_{word}_{letter}_end"] = card(small, END_W, END_H, darker(color, 0.35)).greyed()
        screens[f"Ladder_{word}_{letter}_end_A"] = card(small, END_W, END_H, color, won=True)
    screens[f"Ladder_{word}_text"] = Picture(30, 30).fill(circle(15, 15, 13), radial(lighter(color, 0.3), darker(color, 0.3)),
                                                          GOLD).text(seal, 15, 15, 17, PAPER)

screens["Ladder_vs"] = lettering("VS", 64, GOLD, glow=RED)
screens["Ladder_shengli"] = lettering("胜利", 56, GOLD, glow=ORANGE)
screens["Ladder_baibei"] = lettering("败北", 56, STEEL, glow=NIGHT)
screens["Ladder_mvp"] = Picture(44, 44).put(glow(GOLD, 44)).put(glyph("crown", GOLD, 30), 22, 22)
for name, color, caption in (("blue", BLUE, None), ("red", RED, None), ("win", GOLD, "胜方"), ("lose", STEEL, "败方")):
    banner = Picture(300, 64)
    banner.fill(polygon((0, 8), (300, 8), (280, 32), (300, 56), (0, 56), (20, 32)),
                horizontal(alpha(color, 0.0), alpha(darker(color, 0.2), 0.9), alpha(color, 0.0)))
    banner.stroke(line((20, 10), (280, 10)), alpha(GOLD, 0.7), 1.5)
    banner.stroke(line((20, 54), (280, 54)), alpha(GOLD, 0.7), 1.5)
    if caption:
        banner.text(caption, 150, 32, 24, PAPER, outline=INK)
    screens[f"Ladder_banner_{name}"] = banner

save_font(UI + "ladder_score.fnt", font_glyphs("0123456789", 28, GOLD), overlap=4)
save_font(UI + "ladder_count.fnt", font_glyphs("0123456789", 72, YELLOW), overlap=8)
