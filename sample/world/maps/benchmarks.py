"""b64 and b256: woodland of 64 x 64 and 256 x 256 tiles for the benchmarks. Both repeat one painting."""

import numpy

from assets.draw.shapes import blob
from scenery import nature
from scenery.maps import Map, save_tiles

wood = Map("b32", 32, 32, seed=5)
wood.keep_clear((112, 112), (912, 912), (112, 912), (912, 112))
wood.paint(wood.everywhere, "#5c9f44", "#a6cc58")
wood.water(blob((380, 480), (480, 620), (660, 580), (640, 420), (480, 380)))
wood.grass(5000)
wood.scatter([nature.tree(1), nature.pine(1), nature.rock(1, 34)], 120, 1 - wood.edge(110), 90)
ground, blocked = wood.save()
blocked[[0, 1, -1], :] = blocked[:, [0, -1]] = False

for side in (64, 256):
    repeats = side // wood.rows, side // wood.columns
    save_tiles(f"b{side}", "b32.jpg", (wood.width, wood.height), numpy.tile(ground, repeats),
               numpy.tile(blocked, repeats), numpy.zeros((side, side)), {})
