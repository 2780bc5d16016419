"""The three halls of the star gate, which are instances, and the ice cavern, a dungeon beyond the cave."""

from assets.draw.paint import alpha
from assets.draw.shapes import ellipse
from scenery import nature
from scenery.maps import Map
from scenery.terrain import blur, ramp

# Each hall: its map, its seed, the floor's two colours and the colour of its crystals.
HALLS = (
    ("s5", 5, ("#3c3460", "#52487c"), "#b878f0"),
    ("s6", 6, ("#2c4058", "#40607c"), "#78c8f0"),
    ("s7", 7, ("#503438", "#70484c"), "#f09878"),
)

ENTRANCE = (256, 256)
GATE = (640, 448)


def hall(name, seed, floor, crystal):
    """An oval hall with the gate's circle in its middle; the player arrives at its lower left."""
    gate = Map(name, 40, 28, seed=seed)
    gate.keep_clear(ENTRANCE, GATE, (520, 380), (620, 320), radius=110)
    gate.paint(gate.everywhere, *floor)
    gate.pebbles(1200, gate.everywhere, floor[1])
    gate.medallion(*GATE, 150, "#a49cc0")
    rock = 1 - gate.mask(ellipse(640, 448, 600, 400), ragged=28)
    gate.cliff(rock, 80, "#2c2440", ("#1c1830", "#282040"))
    gate.paint(ramp(blur(rock, 30), 0.6, 1) * rock, alpha("#080614", 0.7))
    gate.torches((420, 700), (860, 700), (420, 200), (860, 200))
    edge = ramp(blur(gate.blocked, 20), 0.1, 0.2) * (1 - gate.blocked)
    gate.scatter([nature.crystals(1, crystal), nature.crystals(2, crystal)], 400, edge, 100)
    gate.save()


for hall_name, hall_seed, hall_floor, hall_crystal in HALLS:
    hall(hall_name, hall_seed, hall_floor, hall_crystal)

cavern = Map("f8", 40, 30, seed=8)
cavern.keep_clear((256, 256), (960, 640), (640, 400), radius=110)
cavern.paint(cavern.everywhere, "#9cb8d0", "#d8e8f4")
cavern.pebbles(1500, cavern.everywhere, "#7890b0")
cavern.water(ellipse(1000, 250, 140, 80), colors=("#d0f0f8", "#70b4dc"), shore="#dce8f6")
walls = 1 - cavern.mask(ellipse(640, 480, 610, 440), ragged=30)
cavern.cliff(walls, 90, "#6c84a4", ("#3c4c6c", "#50648c"))
cavern.torches((520, 760), (1000, 760))
floor_edge = ramp(blur(cavern.blocked, 22), 0.1, 0.2) * (1 - cavern.blocked)
cavern.scatter([nature.crystals(1, "#9cdcf8"), nature.rock(1, 16, "#8490a8", nature.SNOW)], 500, floor_edge, 100)
cavern.save()
