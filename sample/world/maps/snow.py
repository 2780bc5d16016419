"""m3, the snowy pass: pines, a frozen lake and a hermit's house."""

from assets.draw.paint import alpha
from assets.draw.shapes import blob, curve
from scenery import buildings, nature
from scenery.maps import Map
from scenery.terrain import lowered, ramp

SNOW_COLORS = "#c8d9ee", "#f4f8fe"

peak = Map("m3", 48, 40, seed=3)
peak.keep_clear((768, 272), (1040, 800))
peak.keep_clear((480, 800), (1080, 480), radius=130)
peak.trigger("m1", 768, 112)

peak.paint(peak.everywhere, *SNOW_COLORS)
drifts = ramp(peak.noise(150, 60) + peak.roughness * 0.15, 0.6, 0.68)
peak.paint(lowered(drifts, 7) * (1 - drifts), alpha("#8ca8d4", 0.4))
peak.paint(drifts, alpha("#fff", 0.45))
peak.road(curve((768, -40), (768, 260), (820, 480), (760, 660), (900, 770), (1040, 850)), 84, ("#a4abbc", "#c8cedc"))
peak.water(blob((220, 420), (360, 560), (560, 540), (610, 400), (460, 290), (290, 300)), colors=("#d0f0f8", "#70b4dc"),
           shore="#dce8f6")
ridge = blob((-200, 800), (120, 900), (300, 1080), (700, 1090), (1000, 1200), (1330, 1120), (1440, 860), (1800, 760),
             (1700, 1500), (-200, 1500))
peak.cliff(peak.mask(ridge, ragged=22), 110, "#7c88a4", SNOW_COLORS)
peak.grass(900, "#8c9c94")

peak.add(buildings.house("听雪庐", snowy=True), (1040, 860))
peak.add(buildings.stone_lantern(), (690, 230), (846, 230))
peak.add(nature.tree(3, ("#b04060", "#f4c4d4", "#ffffff")), (830, 880))
peak.torches((930, 830), (1160, 830))
peak.scatter([nature.pine(seed, snowy=True) for seed in range(4)], 2000, peak.edge(130), 66)
peak.scatter([nature.pine(5, snowy=True), nature.crystals(1, "#9cdcf8"),
              *(nature.rock(size, size, "#8490a8", nature.SNOW) for size in (12, 16, 28))], 110, peak.everywhere, 90)
peak.save()
