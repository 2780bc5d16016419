"""Animals, plants and things. Each function makes a puppet for a Motion."""

import math
from typing import NamedTuple

import numpy

from assets.draw.paint import darker, lighter
from kit.palette import GOLD, GREEN, INK, PAPER, RED, WHITE
from puppets.model import Joint, band, spot


class Motion(NamedTuple):
    phase: float = 0  # Of breathing or of the gait, in radians.
    pace: float = 0  # 0 standing, 1 running.
    lunge: float = 0  # From -1, drawn back, to 1, striking.


STAND = [Motion(step * math.pi / 2) for step in range(4)], (2, 2, 2, 2)
RUN = [Motion(step * math.pi / 3, pace=1) for step in range(6)], (1,) * 6
ATTACK = [Motion(lunge=lunge) for lunge in (-0.6, -1, 1, 0.6, 0.15)], (1, 1, 1, 1, 1)


def _eyes(x, y, size, color):
    return ((spot(x, y, size * 1.3, size * 1.1, 0.5), INK), (spot(x, y - size * 0.1, size, size * 0.75, 0.5), color),
            (spot(x - size * 0.2, y - size * 0.1, size * 0.42, size * 0.65), INK))


def _quadruped(motion, height, spread, thickness, color, paws):
    """The body's joint, with four legs below it."""
    wave = math.sin(motion.phase)
    body = Joint().at(0, height + 0.6 * wave + 2.5 * motion.pace * abs(wave) + 3 * max(motion.lunge, 0),
                      motion.lunge * (15 if motion.lunge > 0 else 6), pitch=7 * wave * motion.pace - 9 * motion.lunge)
    for number, side in enumerate(body.sides()):
        for end in (1, -1):
            swing = end * (42 * motion.pace * math.sin(motion.phase + 0.7 * number) - 34 * max(motion.lunge, 0))
            leg = side.at(spread[0], -4, end * spread[1], pitch=swing)
            leg.limb([(0, 0, 0), (0, 7 - height, 0)], (thickness, thickness * 0.55), color)
            leg.ball((0, 6.5 - height, 1), (thickness * 0.68, 2.8, thickness * 0.85), paws)
    return body


def boar(motion):
    hide, bristles = "#96603c", "#4c3028"
    body = _quadruped(motion, 20, (8, 11), 5.4, darker(hide, 0.15), bristles)
    body.ball((0, 3, -1), (14.5, 14.5, 21), hide, (lambda x, y, z:
                                                   (y > 0.2) & (numpy.sin(x * 11) > 0.65), lighter(hide, 0.25)))
    for z in range(-14, 15, 5):
        body.cone((0, 12 - z * z / 70, z), (0, 24 - z * z / 60 + z / 7, z - 5), 4.6, 0.1, bristles)
    body.limb([(0, 7, -21), (2 * math.sin(motion.phase), 12, -25), (0, 10, -28)], (1.2, 1, 1.8), bristles)
    head = body.at(0, 3, 17, pitch=6 - 20 * motion.lunge)
    head.ball((0, 0, 0), (12.5, 12, 12), hide, *_eyes(0.52, 0.3, 0.17, "#ffe8c0"))
    head.cone((0, -3, 7), (0, -3.5, 16), 7.4, 5.6, lighter(hide, 0.15))
    head.ball((0, -3.5, 16), (5.9, 5.5, 2), "#e89890", (spot(0.4, 0, 0.18, 0.32), INK))
    for side in head.sides():
        side.limb([(6, -6, 10), (10, -4, 14), (10.5, 4, 16)], (2.1, 1.8, 0.2), PAPER)
        side.cone((8, 7, -1), (14, 17, -2), 4.8, 0.2, bristles, flat=0.5)
    return body


def wolf(motion, fur="#78808f", eyes="#ffd030"):
    pale = lighter(fur, 0.72)
    body = _quadruped(motion, 24, (5.5, 12), 4.6, fur, pale)
    body.ball((0, 1, -3), (9.5, 10, 19), fur, (band(0.68, 2), darker(fur, 0.3)), (band(-2, -0.5), pale))
    body.ball((0, 3, 10), (11.5, 13, 11), fur, (lambda x, y, z: z - y > 0.75 + 0.12 * numpy.sin(x * 16), pale))
    tail = body.at(0, 5, -19, yaw=16 * math.sin(motion.phase), pitch=-58 - 24 * motion.pace)
    tail.ball((0, 11, 0), (4.8, 13, 5.2), fur, (band(0.45, 2), pale))
    head = body.at(0, 13 - 4 * motion.pace, 18, pitch=-4 + 8 * motion.lunge)
    head.ball((0, 0, 0), (11, 9.8, 10), fur, (band(-2, -0.15), pale), *_eyes(0.46, 0.2, 0.19, eyes))
    head.limb([(0, -2.5, 7), (0, -3, 15)], (4.6, 3), pale)
    head.ball((0, -1.6, 17.4), 1.9, INK, glossy=True)
    head.at(0, -5.5, 5, pitch=8 + 32 * abs(motion.lunge)).ball((0, 0, 5), (3.2, 1.8, 6.5), pale, (band(0.4, 2), RED))
    for side in head.sides():
        side.cone((5.5, 6, -1), (8.5, 18, -2), 4.6, 0.1, darker(fur, 0.2), (spot(0, -0.3, 0.4, 0.7), "#e8a8a8"),
                  flat=0.55)
        side.cone((7, -3, 0), (16, -6, -4), 5, 0.1, pale)
        side.cone((2.2, -5, 14), (2.2, -8.6, 14), 0.9, 0.1, WHITE)
    return body


def mushroom(motion):
    wave = math.sin(motion.phase)
    stretch = 1 + wave * (0.04 + 0.08 * motion.pace) + 0.1 * motion.lunge
    body = Joint().at(0, 8 * motion.pace * max(wave, 0), 10 * motion.lunge, pitch=26 * motion.lunge - 4,
                      scale=(1 / stretch, stretch, 1 / stretch))
    body.ball((0, 16, 0), (13, 15, 12), "#fcecc8", (spot(0.66, -0.25, 0.16, 0.09), "#f8a898"),
              (spot(0.36, 0.02, 0.14, 0.2), INK), (spot(0.33, 0.09, 0.05, 0.06), WHITE),
              (spot(0, -0.32, 0.14, 0.06 + 0.12 * abs(motion.lunge)), "#a03030"))
    cap = body.at(0, 28, -3, pitch=-24)
    cap.ball((0, 0, 0), (22, 17, 21), "#e04838",
             (lambda x, y, z: numpy.cos(x * 7) + numpy.cos(z * 7 + 1) + numpy.cos(y * 6 - 3) > 1.55, "#fff4dc"),
             (band(-2, 0), None), glossy=True)
    cap.ball((0, 0, 0), (22, 3.4, 21), "#e8c8a0")
    for side in body.sides():
        side.ball((6.5, 2.5, 3), (4.4, 3, 5.6), "#b07848")
        side.ball((13.5, 14 + wave, 2), (4.6, 2.8, 2.8), "#fcecc8", roll=-30 + 20 * wave)
    return body


def herb(motion):
    root = Joint()
    root.ball((0, 0, 0), (12, 3.5, 11), "#7c5838")
    plant = root.at(roll=4 * math.sin(motion.phase))
    for number in range(9):
        leaf = plant.at(yaw=number * 137, pitch=66 - 4.5 * number)
        leaf.ball((0, 12, 0), (4.4, 12, 1), darker(GREEN, 0.3 - 0.035 * number),
                  (lambda x, y, z: abs(x) < 0.12, lighter(GREEN, 0.5)))
    plant.limb([(0, 0, 0), (0, 29, 0)], (1.2, 0.9), GREEN)
    for number in range(6):
        plant.at(0, 29, 0, yaw=60 * number, pitch=52).ball((0, 5.5, 0), (3.2, 6, 1.2), "#78b8ff", (band(-2, 0), WHITE))
    plant.ball((0, 31.5, 0), 2.8, GOLD, glossy=True)
    return root


def chest(motion):
    root = Joint()
    straps = (lambda x, y, z: abs(abs(x) - 0.55) < 0.1), GOLD
    root.cone((0, 0, 0), (0, 17, 0), 18, 20, "#b03828", straps, (band(-2, -0.7), GOLD), flat=0.7)
    lid = root.at(0, 17, -13, pitch=-5 * max(0, math.sin(motion.phase)))
    lid.ball((0, 0, 13), (20.6, 11, 14.6), "#c8442c", straps, (band(0, 0.22), GOLD), (band(-2, -0.05), None),
             glossy=True)
    root.ball((0, 15, 14.4), (4.2, 4.8, 1.6), GOLD, (spot(0, 0, 0.22, 0.45), INK), glossy=True)
    return root
