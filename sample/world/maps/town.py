"""m2, the town: a square with shops around it, a market, a lotus pond, the road east, and beyond the north wall the
hill where the bonfire party is held."""

from assets.draw.shapes import blob, curve, ellipse, rect
from kit.palette import BLUE, JADE, RED
from scenery import buildings, nature
from scenery.buildings import AMBER, GLAZE, house
from scenery.maps import Map

town = Map("m2", 64, 62, seed=2)
town.keep_clear((1024, 704), (1024, 900), (800, 800), (1248, 800), (560, 800), (1776, 780), (800, 600), (1248, 600),
                (1024, 400))
town.keep_clear((1776, 704))
# The bonfire burns inside the rectangle of map points in which the activity buttons appear during the party.
town.keep_clear((1664, 1330), (1664, 1470), (1880, 1660), radius=90)
town.trigger("m1", 1936, 704)
town.area(2, 672, 512, 704, 416)

town.paint(town.everywhere, "#6cab48", "#9ccb5c")
town.road(curve((1024, 380), (1010, 250), (860, 220), (700, 300), (300, 300), (190, 420), (230, 660)), 70)
town.road(curve((1024, 380), (1100, 250), (1400, 270), (1640, 330), (1700, 660)), 70)
town.road(curve((1760, 704), (1900, 704), (2100, 690)), 130)
town.road(ellipse(1450, 440, 230, 110))
town.road(curve((1700, 740), (1705, 1000), (1680, 1250), (1664, 1450), (1760, 1600), (1880, 1660)), 56)
town.pave(rect(160, 632, 1660, 150, 20) + rect(688, 528, 672, 380, 60) + rect(936, 330, 176, 660, 16)
          + rect(490, 760, 140, 100) + rect(1430, 760, 140, 100))
town.medallion(1024, 704, 140)
pond = blob((330, 490), (480, 560), (620, 500), (590, 380), (560, 260), (640, 130), (470, 80), (350, 150), (430, 300))
town.lilies(6000, town.water(pond))
town.grass()
town.flowers()
town.bridge(504, 288, 264)

town.add(buildings.wall(), *((x, 1400) for x in range(128, 2048, 256) if x != 1664))
town.add(buildings.archway("后山"), (1664, 1400))
town.add(house("桃源阁", AMBER, bays=5, storeys=2), (1024, 980))
town.add(house("杂货铺", GLAZE), (752, 912))
town.add(house("钱庄", GLAZE), (1296, 912))
town.add(house("铁匠铺"), (470, 850))
town.add(house("悦来客栈", storeys=2), (1590, 850))
town.add(house(), (220, 860), (560, 1180), (1480, 1190), (1830, 1100))
town.add(buildings.archway("桃源镇"), (1024, 330))
town.add(buildings.stall(RED, "gourd"), (1330, 440))
town.add(buildings.stall(BLUE, "potion"), (1460, 480))
town.add(buildings.stall(JADE, "herb"), (1590, 440))
town.add(buildings.stone_lantern(), (912, 900), (1136, 900), (912, 520), (1136, 520), (400, 600), (1640, 600))
town.add(buildings.supplies(), (626, 880), (1420, 900), (1500, 340))
town.add(buildings.well(), (800, 410))
town.add(buildings.fence(), (1880, 810), (2008, 810), (1880, 590), (2008, 590))
town.add(nature.willow(1), (290, 540), (690, 440), (710, 130))
town.add(nature.tree(7, nature.BLOSSOM), (1190, 400), (800, 1150), (1770, 900))
town.add(nature.tree(8, nature.BLOSSOM), (1260, 1160), (1780, 440), (120, 560))
town.torches((1830, 790), (1830, 620), (1960, 1730))
town.add(buildings.supplies(), (2010, 1640), (1840, 1800))

trees = [
    nature.tree(seed, colors) for seed, colors in enumerate((nature.LEAFY, nature.LEAFY, nature.DEEP, nature.BLOSSOM))
]
town.scatter([*trees, nature.bamboo(1)], 2500, town.edge(120), 78)
town.scatter([*trees, nature.bamboo(2)], 300, town.mask(rect(0, 1060, 2048, 300)), 120)
town.scatter([nature.bush(1), nature.bush(2), nature.bush(3, nature.BLOSSOM), nature.rock(1, 14), nature.rock(2, 22)],
             240, town.everywhere, 60)
town.save()
