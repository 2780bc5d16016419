"""Hairdos, hats and armour: what a Costume lists as its extras."""

from assets.draw.paint import darker, lighter
from kit.palette import CYAN, GOLD, INK, PAPER, PINK, RED, STEEL, WHITE
from puppets.model import band, spot


def topknot(skeleton, costume):
    skeleton.head.ball((0, 20.5, -3), (5.5, 5.5, 5.5), costume.hair)
    skeleton.head.cone((0, 15, -2.5), (0, 19.5, -3), 5.6, 6, GOLD, (spot(0, 0, 0.35, 0.6), costume.sash), glossy=True)
    skeleton.head.limb([(-10, 20, -3), (10, 21, -3)], (0.7, 1.4), GOLD)


def ponytail(skeleton, costume):
    tail = skeleton.head.at(0, 14, -10, pitch=skeleton.pose.flutter)
    tail.ball((0, 0.5, -0.5), 4.4, costume.sash)
    tail.limb([(0, 3, -3), (0, 2, -9), (1, -9, -12.5), (3, -26, -9)], (3.6, 5.4, 5, 0.8), costume.hair)


def buns(skeleton, costume):
    for side in skeleton.head.sides():
        side.ball((12.5, 14.5, -2), 6.4, costume.hair)
        for x, y, z in ((13, 11.5, 6), (16, 10, 4), (13.5, 8.5, 7)):
            side.ball((x, y, z), 2, PINK)
        side.at(17, 11, -3, pitch=skeleton.pose.flutter, roll=14).ball((0, -10, 0), (1.5, 10, 1), costume.sash)


def long_hair(skeleton, costume):
    skeleton.head.at(0, 2, -7, pitch=12 + skeleton.pose.flutter * 0.7).ball((0, -13, -1), (13.5, 19, 7), costume.hair)


def side_locks(skeleton, costume):
    for side in skeleton.head.sides():
        side.ball((14, -7, 5.5), (2.4, 11, 2.6), costume.hair)


def spikes(skeleton, costume):
    for x, y, z in ((0, 25, 3), (9, 23, -3), (-9, 23, -1), (3, 23, -13), (18, 15, -7), (-18, 15, -6), (-8, 14, -20),
                    (8, 8, -22)):
        skeleton.head.cone((x * 0.45, y * 0.45, z * 0.45), (x, y, z), 6.5, 0.1, costume.hair)


def headband(skeleton, costume):
    skeleton.head.cone((0, 7, -0.6), (0, 10.5, -0.6), 16.6, 14.8, costume.sash, flat=0.97)
    skeleton.head.ball((0, 9, 14.8), (2.8, 2.6, 1.2), GOLD, glossy=True)
    for side in skeleton.head.sides():
        side.at(1, 8, -16, pitch=25 + skeleton.pose.flutter, roll=18).ball((0, -8, 0), (2, 9, 0.9), costume.sash)


def mask(skeleton, costume):
    skeleton.head.ball((0, 0, 0), (16.1, 14.8, 14.9), darker(costume.robe, 0.2),
                       (lambda x, y, z: y > -0.4 - 0.12 * abs(x), None))


def scarf(skeleton, costume):
    skeleton.chest.ball((0, 19.5, 0.5), (9.8, 3.8, 8.8), costume.sash)
    for side in skeleton.chest.sides():
        side.at(3, 19, -8, pitch=18 + 1.3 * skeleton.pose.flutter, roll=14).ball((0, -12, 0), (3.4, 14, 1),
                                                                                 costume.sash)


def cape(skeleton, costume):
    cloth = skeleton.chest.at(0, 20, -1.5, pitch=7 + skeleton.pose.flutter * 0.8,
                              scale=(costume.girth, 1, costume.girth))
    cloth.cone((0, -33, -2), (0, 0, 0), 15, 8, costume.sash, (band(-2, -0.86), GOLD), (lambda x, y, z: z > -0.15, None),
               flat=0.7)


def armor(skeleton, costume):
    size = costume.girth
    for shoulder in skeleton.shoulders:
        for x, y, radius in ((1.8, -2.6, 5.2), (1, 0.6, 6)):
            shoulder.ball((x, y, 0), (radius * size, 4.4 * size, radius * size), STEEL, (band(-2, 0.1), GOLD),
                          glossy=True)
    skeleton.chest.ball((0, 11.5, 3 * size), (7.6 * size, 6.4, 5.6 * size), STEEL, (spot(0, 0, 0.45, 0.52), GOLD),
                        (spot(0, 0, 0.22, 0.26), RED), glossy=True)


def stole(skeleton, costume):
    """The ribbon that floats about an immortal's shoulders."""
    drift = skeleton.pose.flutter * 0.2
    for side in skeleton.chest.sides():
        points = [(0, 17, -10), (10, 20, -9), (17, 17, -7), (20, 10, -5), (18, 3, -4), (17, -4, -4), (20, -11, -5),
                  (25, -14, -7)]
        side.limb([(x, y, z - drift * (1 + n / 7)) for n, (x, y, z) in enumerate(points)],
                  (1.5, 1.8, 1.8, 1.4, 1.6, 2, 1.6, 0.4), costume.sash)


def mantle(skeleton, costume):
    skeleton.chest.ball((0, 14, 0), (15, 9, 10), costume.trim, (band(0, 0.26), GOLD), (band(-2, 0.08), None))
    skeleton.chest.ball((0, 15.5, 9.6), 2, CYAN, glossy=True)


def beard(skeleton, costume):
    skeleton.head.limb([(0, -13, 9), (0, -26, 14)], (5, 0.6), costume.hair)
    moustache(skeleton, costume)


def moustache(skeleton, costume):
    for side in skeleton.head.sides():
        side.limb([(1.4, -6.4, 13), (5, -7.6, 12.4), (8, -11, 11)], (1, 1.4, 0.3), costume.hair or INK)


def round_cap(skeleton, costume):
    skeleton.head.ball((0, 7, -0.5), (17.4, 13, 16.8), darker(costume.robe, 0.3), (band(0, 0.3), GOLD),
                       (band(-2, 0.04), None))
    skeleton.head.ball((0, 21, -0.5), 3, RED, glossy=True)


def official_hat(skeleton, costume):
    felt = "#34304c"
    skeleton.head.ball((0, 7, -0.5), (17.4, 11.5, 16.8), felt, (spot(0, 0.35, 0.14, 0.2), CYAN), (band(-2, 0.04), None))
    skeleton.head.ball((0, 17, -5), (10.5, 9, 8), felt)
    for side in skeleton.head.sides():
        side.ball((21, 12, -8), (9, 3.2, 1), felt)


def helmet(skeleton, costume):
    skeleton.head.ball((0, 3, -0.5), (18, 16.5, 17.5), STEEL, (band(0.15, 0.36), GOLD),
                       (lambda x, y, z: (y < 0.17) & (z > 0.25) | (y < -0.6), None), glossy=True)
    skeleton.head.cone((0, 18, 0), (0, 30, 0), 2.2, 0.1, GOLD)
    skeleton.head.cone((0, 18, 0), (0, 24, 0), 7, 1.5, RED)


def apron(skeleton, costume):
    skeleton.chest.ball((0, 1, 7 * costume.girth), (8.5, 15, 4), lighter(costume.boots, 0.12))


def eye_patch(skeleton, costume):
    skeleton.head.ball((6, -2.4, 12.4), (4.4, 4.4, 1.8), INK, yaw=24)


def bull_head(skeleton, costume):
    head = skeleton.head.at(0, -2, 3, scale=0.85)
    head.ball((0, 0, 0), (15.5, 14.5, 14), costume.skin, (spot(0.44, 0.14, 0.26, 0.17, 0.5), INK),
              (spot(0.44, 0.11, 0.19, 0.1, 0.5), "#ffe040"), (spot(0.42, 0.11, 0.06, 0.09), RED))
    head.ball((0, -7, 10), (10, 7, 8), lighter(costume.skin, 0.4), (spot(0.4, 0.2, 0.14, 0.2), INK))
    head.limb([(-2.5, -7, 17.6), (-3.4, -11, 18.4), (0, -13.6, 18.6), (3.4, -11, 18.4), (2.5, -7, 17.6)], (1, ) * 5,
              GOLD)
    for z in (6, 0, -6, -11):
        head.cone((0, 9, z), (0, 21 + z / 3, z - 6), 6, 0.1, costume.hair)
    for side in head.sides():
        side.limb([(11, 8, 0), (22, 11, 1), (27, 20, 3), (24, 31, 5)], (4.8, 4.2, 2.8, 0.3), PAPER, glossy=True)
        side.ball((18, 1, -1), (6, 3, 2), costume.skin, roll=-15)
        side.cone((6.5, -10, 14), (8.5, -3, 16.5), 1.5, 0.1, WHITE)
