"""Weapons and wings: functions that hang them on a skeleton."""

from assets.draw.paint import lighter
from kit.palette import CYAN, GOLD, RED, STEEL, WHITE, WOOD
from puppets.model import band


def _blade(grip, start, length, width, color):
    edge = (lambda x, y, z: abs(x) > 0.62), lighter(color, 0.7)
    grip.cone((0, start, 0), (0, start + length, 0), width, width * 0.95, color, edge, flat=0.45, glossy=True)
    grip.cone((0, start + length, 0), (0, start + length + 2.4 * width, 0), width * 0.95, 0.05, lighter(color, 0.5),
              flat=0.45)


def sword(color=STEEL, length=27, width=3.3):
    def add(skeleton, costume=None):
        grip = skeleton.grip(0, carried=116).at(yaw=55)
        grip.limb([(0, -5.5, 0), (0, 4, 0)], (1.4, 1.4), RED)
        grip.ball((0, -6.5, 0), 2.1, GOLD, glossy=True)
        grip.ball((0, 4.6, 0), (width + 3.4, 2, 2.6), GOLD, glossy=True)
        _blade(grip, 5, length, width, color)

    return add


def daggers(color=STEEL):
    def add(skeleton, costume=None):
        for side in (0, 1):
            grip = skeleton.grip(side, carried=120).at(yaw=55)
            grip.limb([(0, -4.5, 0), (0, 3.5, 0)], (1.7, 1.3), "#583878")
            grip.ball((0, 4, 0), (4.4, 1.4, 2), GOLD, glossy=True)
            _blade(grip, 4.5, 11, 2.6, color)

    return add


def _pole(skeleton, top, color):
    grip = skeleton.grip(0, carried=8)
    grip.limb([(0, -22, 0), (0, top, 0)], (1.1, 1.5), color)
    return grip.at(0, top, 0, yaw=35)


def staff(color=CYAN):
    def add(skeleton, costume=None):
        head = _pole(skeleton, 30, WOOD)
        head.ball((0, 0, 0), (2.8, 2, 2.8), GOLD, glossy=True)
        head.ball((0, 8, 0), 4.6, color, glossy=True)
        for side in head.sides():
            side.limb([(0, 0, 0), (6, 3.5, 0), (7.4, 9.5, 0), (3.5, 16, 0)], (1.3, 1.5, 1.2, 0.3), GOLD)

    return add


def cane(skeleton, costume):
    head = _pole(skeleton, 26, WOOD)
    head.limb([(0, 0, 0), (3, 5, 0), (8, 5, 0), (9, 1, 0)], (1.8, 2.6, 2.2, 1.5), WOOD)
    head.ball((9, -4, 0), 2.3, "#e89030")
    head.ball((9, -9, 0), 3.5, "#e89030", glossy=True)


def spear(skeleton, costume):
    head = _pole(skeleton, 42, "#8c2c28")
    head.cone((0, -6, 0), (0, 1, 0), 4.2, 1.5, RED)
    _blade(head, 1, 4, 2.6, STEEL)


def hammer(skeleton, costume):
    grip = skeleton.grip(0, carried=48)
    grip.limb([(0, -5, 0), (0, 18, 0)], (1.4, 1.4), WOOD)
    grip.limb([(-4, 19, 0), (4, 19, 0)], (4.6, 4.6), "#78848c", glossy=True)


def axe(skeleton, costume):
    grip = skeleton.grip(0, carried=32)
    grip.limb([(0, -12, 0), (0, 36, 0)], (1.5, 1.6), "#482828")
    for side in grip.at(yaw=55).sides():
        side.cone((1, 27, 0), (13, 27, 0), 3, 10, "#707888", (band(0.55, 2), WHITE), flat=0.18, glossy=True)
    grip.ball((0, 27, 0), 3.4, GOLD, glossy=True)


def ingot(skeleton, costume):
    palm = skeleton.grip(0, carried=0)
    palm.ball((0, 4.5, 1), (6.5, 2.8, 3.8), GOLD, glossy=True)
    palm.ball((0, 7, 1), 3, GOLD, glossy=True)


def wings(skeleton):
    for side in skeleton.chest.sides():
        wing = side.at(3, 15, -8, yaw=22 + skeleton.pose.flutter * 0.6, roll=skeleton.pose.lift * 2)
        for number, (angle, length) in enumerate(((-42, 22), (-60, 21), (-79, 18), (-99, 15), (-120, 11))):
            wing.at(0, 0, -number * 0.9, roll=angle).ball((0, length, 0), (4.6, length, 1.4), WHITE,
                                                          (band(0.55, 2), lighter(CYAN, 0.3)))
