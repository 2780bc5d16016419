"""m158 and m159, the ladder's two arenas: a walled stone ring for one on one and a wider yard for three on three."""

from assets.draw.paint import alpha
from assets.draw.shapes import ellipse, rect
from scenery import buildings, nature
from scenery.maps import Map


def arena(name, columns, rows, seed, starts):
    ground = Map(name, columns, rows, seed=seed)
    ground.keep_clear(*starts, radius=90)
    width, height = columns * 32, rows * 32
    middle = (width / 2, height / 2)
    ground.paint(ground.everywhere, "#6c6458", "#857b6a")
    ground.pebbles(1200, ground.everywhere, "#7c7464")
    ground.pave(rect(96, 96, width - 192, height - 192, 40), "#a89c84")
    ground.medallion(*middle, min(width, height) / 4, "#bcae92")
    ground.paint(ground.mask(ellipse(*middle, 36, 36)), alpha("#c04830", 0.5))
    wall = ground.edge(88)
    ground.cliff(wall, 64, "#5c5048", ("#2c241e", "#403428"))
    ground.torches((160, 160), (width - 160, 160), (160, height - 180), (width - 160, height - 180))
    ground.add(buildings.stone_lantern(), (width / 2 - 120, height - 150), (width / 2 + 120, height - 150))
    ground.scatter([nature.rock(size, size, "#6c6050", "#4c6058") for size in (12, 16)], 30, wall, 70)
    ground.save()


arena("m158", 32, 24, 158, [(288, 384), (736, 384)])
arena("m159", 40, 28, 159, [(256, 448), (256, 352), (256, 544), (1024, 448), (1024, 352), (1024, 544)])
