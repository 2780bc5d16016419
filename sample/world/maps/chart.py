"""worldmap.jpg: the whole sample world on one sheet of paper."""

import random

from kit import *
from scenery import buildings, nature

chance = random.Random(2)
chart = Picture(800, 480).fill(rect(0, 0, 800, 480), vertical("#6ca8b0", "#4c8898"))
for _ in range(90):
    chart.stroke(f"M{chance.randrange(800)} {chance.randrange(480)}q5-5 10 0q5-5 10 0", alpha(WHITE, 0.35), 1)

land = blob((70, 300), (110, 170), (250, 130), (340, 50), (540, 40), (680, 110), (750, 230), (700, 380), (540, 420),
            (400, 390), (250, 440), (120, 400))
chart.stroke(land, alpha(WHITE, 0.25), 26)
chart.fill(land, vertical("#f0f4f8", (0.3, "#d8dcb4"), (0.5, "#a8c474"), "#c0c880"), "#8c7448", 2)
with chart.clip(land):
    chart.stroke(curve((370, 130), (340, 210), (380, 290), (340, 420)), "#5ca0b4", 11)
chart.context.set_dash((2, 9))
chart.stroke(curve((190, 300), (300, 320), (440, 300), (560, 290), (640, 240))
             + curve((440, 300), (470, 220), (450, 130)), darker(RED, 0.2), 4)
chart.context.set_dash(())

standing = [(buildings.house(None, buildings.AMBER, 5, 2), 190, 300, 0.26), (buildings.house(), 130, 312, 0.2),
            (buildings.house(snowy=True), 450, 124, 0.24), (buildings.cave_mouth(), 640, 240, 0.55),
            (buildings.tent(), 450, 296, 0.36)]
for made, x, y, spread, count, scale in ((nature.tree(1, nature.BLOSSOM), 210, 220, 70, 9, 0.24),
                                         (nature.tree(2), 230, 385, 60, 7, 0.24),
                                         (nature.tree(3, nature.MAPLE), 580, 365, 70, 9, 0.24),
                                         (nature.pine(1), 545, 220, 40, 6, 0.26),
                                         (nature.pine(1, True), 350, 120, 40, 6, 0.26),
                                         (nature.rock(1, 40, "#8490a8", WHITE), 560, 115, 50, 6, 0.6),
                                         (nature.rock(2, 40), 670, 195, 36, 4, 0.6)):
    standing += [(made, x + chance.uniform(-spread, spread), y + chance.uniform(-spread, spread) / 2.6, scale)
                 for _ in range(count)]
for made, x, y, scale in sorted(standing, key=lambda item: item[2]):
    with chart.transform(x, y, scale):
        chart.draw(made.picture, -made.foot[0], -made.foot[1])

chart.fill(rect(0, 0, 800, 480), radial((0.5, alpha(PAPER, 0.12)), alpha(WOOD, 0.55), radius=0.75))
for name, x, y in (("桃源镇", 180, 330), ("枫溪原", 450, 326), ("落雪岭", 450, 152), ("牛魔洞", 640, 266)):
    chart.put(strip().stretched(120, 26), x, y).put(lettering(name, 17), x, y)
chart.put(plaque(), 130, 48).put(lettering("天下舆图", 20), 130, 48)
chart.put(close_button(52), 54, 426)  # A tap in this corner closes the window.
gild(chart, notched(8, 8, 784, 464, 14), 3)
save_picture(UI + "worldmap.jpg", chart.grainy(0.03))
