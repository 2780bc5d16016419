"""The paintings behind the logo, login and role screens."""

from kit import *
from scenery import landscape

dawn = landscape.landscape(landscape.DAWN)
save_picture(UI + "background.jpg", dawn)
save_picture(UI + "loginui_back.jpg", landscape.landscape(landscape.NIGHT))
save_picture(UI + "roleui_back.jpg", landscape.terrace(dawn))

logo = Picture(360, 150)
logo.stroke(circle(180, 72, 62), alpha(GOLD, 0.55), 1).fill(circle(180, 72, 57), radial(RED, darker(RED, 0.5)))
gild(logo, circle(180, 72, 57), 2.5)
for side in (-1, 1):
    for dx, y, scale in ((112, 112, 2.6), (66, 124, 1.9)):
        logo.fill(CLOUD.placed(180 + side * dx, y, (side * scale, scale * 0.8)), GOLD_LEAF, INK, 1)
logo.put(glyph("sword", size=120), 180, 76, rotate=135)
logo.put(lettering("奇武仙缘", 68), 180, 70)
save_picture(UI + "logo.png", logo.shadowed(3, dy=2))
