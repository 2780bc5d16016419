"""d4, the dark cave: two chambers on the way to the boss's hall."""

from assets.draw.paint import alpha
from assets.draw.shapes import blob, curve, ellipse, rect
from scenery import buildings, nature
from scenery.maps import Map
from scenery.terrain import blur, ramp

cave = Map("d4", 48, 40, seed=4)
cave.keep_clear((304, 304), (400, 800), (1120, 320), (1104, 880), radius=110)
cave.trigger("m1", 176, 208)

cave.paint(cave.everywhere, "#54485c", "#786868")
cave.paint(ramp(abs(cave.noise(46, 30) + cave.grain * 0.03 - 0.5), 0.02, 0) * cave.patches, alpha("#1c1424", 0.7))
cave.pebbles(2500, cave.everywhere, "#70647c")
cave.pave(rect(880, 730, 450, 290, 50), "#847c8c")
cave.medallion(1104, 880, 130, "#94849c")
cave.water(blob((1220, 250), (1300, 330), (1400, 290), (1380, 190), (1270, 170)), colors=("#48c0b8", "#184868"),
           shore="#68607c")
chambers = (ellipse(300, 330, 240, 230) + ellipse(400, 860, 270, 230) + ellipse(1160, 350, 310, 230)
            + ellipse(1104, 930, 340, 270))
tunnels = (curve((300, 340), (330, 600), (400, 860)) + curve((300, 340), (700, 400), (1160, 350))
           + curve((400, 860), (740, 900), (1104, 900)))
rock = (1 - cave.mask(chambers, ragged=24)) * (1 - cave.mask(tunnels, 230, ragged=24))
cave.cliff(rock, 84, "#6c5c78", ("#2c2438", "#40344c"))
cave.paint(ramp(blur(rock, 36), 0.6, 1) * rock, alpha("#0c0814", 0.7))

cave.torches((900, 1010), (1310, 1010), (900, 740), (1310, 740), (200, 400), (700, 330), (560, 900))
cave.add(buildings.supplies(), (260, 900))
cave.effect("lamp_light", 1024, 1180, width=160, height=340, startAngle=-14, angle=28, speed=4, color="blue")
floor_edge = ramp(blur(cave.blocked, 24), 0.1, 0.2) * (1 - cave.blocked) * (1 - cave.mask(tunnels, 300) *
                                                                            (1 - cave.mask(chambers)))
stones = [nature.crystals(1), nature.crystals(2, "#b878f0"), nature.rock(1, 16, "#746880", "#4c8078")]
cave.scatter(stones, 700, floor_edge, 110)
cave.save()
