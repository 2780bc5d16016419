"""m1, the field: meadows on both sides of a river, a bandits' camp, and the ways to the pass and the cave."""

from assets.draw.shapes import blob, curve, ellipse
from scenery import buildings, nature
from scenery.maps import Map

field = Map("m1", 64, 48, seed=1)
field.keep_clear((272, 704), (400, 800), (1744, 1024), (1328, 1264))
field.keep_clear((600, 520), (620, 940), (1400, 860), (1600, 420), (780, 300), radius=150)
field.trigger("m2", 112, 704)
field.trigger("m3", 1328, 1424)
field.trigger("d4", 1744, 1168)
field.area(3, 1360, 240, 520, 360)

field.paint(field.everywhere, "#5c9f44", "#a6cc58")
field.road(
    curve((-40, 704), (280, 704), (540, 740), (800, 690), (1040, 688), (1300, 700), (1560, 800), (1730, 980),
          (1744, 1240)), 96)
field.road(curve((1240, 700), (1260, 950), (1330, 1200), (1328, 1580)), 80)
field.road(curve((1380, 720), (1460, 560), (1600, 440)), 64)
field.road(ellipse(1630, 420, 210, 120))
river = curve((880, 1600), (930, 1280), (1040, 1000), (1024, 700), (1060, 440), (1180, 200), (1150, -60))
field.lilies(1200, field.water(river, 140))
highland = (blob((-200, 1250), (160, 1230), (420, 1330), (700, 1350), (790, 1700), (-200, 1700))
            + blob((1470, 1700), (1480, 1380), (1620, 1310), (1860, 1310), (2200, 1150), (2200, 1700)))
field.cliff(field.mask(highland, ragged=20), 96, "#9c8c74", ("#64a848", "#94c858"))
field.grass(20000)
field.flowers(12000)
field.bridge(1024, 672, 240)

field.add(buildings.cave_mouth(), (1744, 1200))
field.add(buildings.tent(), (1640, 540), (1810, 460))
field.add(buildings.supplies(), (1780, 330))
field.add(buildings.fence(), (1520, 260), (1648, 260), (240, 790), (240, 610))
field.add(buildings.stone_lantern(), (870, 770), (1180, 600))
field.add(nature.willow(2), (860, 860), (1210, 440))
field.torches((1660, 1180), (1828, 1180))
field.effect("fire", 1660, 400, scale=1.2)

trees = [
    nature.tree(seed, colors)
    for seed, colors in enumerate((nature.LEAFY, nature.LEAFY, nature.DEEP, nature.DEEP, nature.MAPLE))
]
field.scatter([*trees, nature.pine(1), nature.pine(2)], 3000, field.edge(130), 74)
field.scatter([*trees, nature.bamboo(3)], 70, field.everywhere, 150)
bushes = [nature.bush(1), nature.bush(2, nature.DEEP), nature.bush(4, nature.MAPLE)]
field.scatter([*bushes, nature.rock(1, 13), nature.rock(3, 26)], 200, field.everywhere, 64)
field.save()
