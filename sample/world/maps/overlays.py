"""What the game lays over a map: fog, darkness, snow, lamp light and the low-health warning."""

import numpy

from kit import *

FOG_TILE = 64
UPPER_RIGHT, UPPER_LEFT, LOWER_RIGHT, LOWER_LEFT = 1, 2, 4, 8


def fog_tiles():
    """A tile for each set of open corners. The small maps are drawn with them too, so open ground has a tint."""
    picture = Picture(4 * FOG_TILE, 4 * FOG_TILE, density=1)
    down, right = numpy.mgrid[0:1:FOG_TILE * 1j, 0:1:FOG_TILE * 1j]
    weights = {UPPER_RIGHT: right * (1 - down), UPPER_LEFT: (1 - right) * (1 - down),
               LOWER_RIGHT: right * down, LOWER_LEFT: (1 - right) * down}
    closed, opened = numpy.array([44, 52, 24, 240]), numpy.array([92, 124, 132, 150])
    for corners in range(16):
        openness = sum(weight * bool(corners & bit) for bit, weight in weights.items())
        share = numpy.clip(openness * 2 - 0.5, 0, 1)[..., None]
        left, top = corners // 4 * FOG_TILE, corners % 4 * FOG_TILE
        picture.pixels()[top:top + FOG_TILE, left:left + FOG_TILE] = closed + (opened - closed) * share
    return picture


save_picture(SCENE + "densefog.png", fog_tiles())

darkness = Picture(512, 256, density=1).fill(rect(0, 0, 512, 256), alpha("#05030c", 0.88))
save_picture(SCENE + "mapshadow.png", darkness.erase(circle(128, 128, 126), radial((0.35, "#000"), "#0000")))

flakes = Picture(72, 24, density=1).fill(circle(12, 12, 10), radial((0.5, "#fff"), (0.7, "#7c9cd0"), "#7c9cd000"))
for x, size in ((36, 22), (60, 18)):
    flakes.put(glyph("snowflake", size=size).tinted("#9cc4f4"), x, 12)
save_picture(SCENE + "snow.png", flakes)

warning = Picture(200, 120, density=1)
save_picture(SCENE + "redblood.png", warning.stroke(rect(0, 0, 200, 120, 14), alpha("#e01010", 0.85), 16).blurred(7))

lights = Sheet("scene_light", SCENE, density=1)
for name, color in {"yellow": YELLOW, "red": RED, "green": GREEN, "blue": CYAN, "white": WHITE}.items():
    beam = Picture(64, 128).fill("M29 4H35L56 124H8Z", vertical(alpha(lighter(color), 0.6), alpha(color, 0)))
    lights["light_" + name] = beam.blurred(2.5)
