"""The six kinds of role, at full size and as portraits."""

from kit import *
from puppets.cast import full_figure, portrait

sheet = Sheet("HeroSprite")
WIDTH, HEIGHT = 280, 350

for figure, icon, head, body, color in (("warriorlogo", "zhanshi", "warrior", "zhan", ORANGE),
                                        ("Magelogo", "fashi", "mage", "fa", PURPLE),
                                        ("Assassin", "cike", "taoist", "ci", JADE)):
    for letter, sex in (("m", "nan"), ("w", "nv")):
        shadow = Picture(WIDTH, HEIGHT).fill(ellipse(WIDTH / 2, HEIGHT * 0.92, 72, 14), alpha(INK, 0.5)).blurred(4)
        sheet[f"HeroSprite_{figure}_{letter}"] = shadow.draw(full_figure(f"{body}{sex}1", WIDTH, HEIGHT))

        face = Picture(60, 60).put(portrait(f"{body}{sex}1", 52, darker(color, 0.3))).put(portrait_ring(60))
        sheet[f"HeroSprite_{icon}_icon_{letter}"] = face
        sheet[f"selectroleui_{head}{sex}headn"] = face.brightened(0.7)
        sheet[f"selectroleui_{head}{sex}headh"] = face
