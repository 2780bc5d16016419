"""The human puppet: one skeleton, dressed by a Costume."""

from typing import NamedTuple

import numpy

from assets.draw.paint import darker, lighter, mix
from kit.palette import GOLD, INK, WHITE
from puppets.model import Joint, band, spot

SKIN = "#ffdab4"
HIP_HEIGHT = 25


class Costume(NamedTuple):
    robe: str
    trim: str = GOLD
    sash: str = "#8c2c28"
    trousers: str = "#3c3448"
    boots: str = "#4c3430"
    hair: str | None = "#3c3040"
    eyes: str = "#6c4028"
    skin: str = SKIN
    female: bool = False
    hem: float = 10  # How far the skirt hangs below the hips.
    sleeve: float = 3.6  # The radius of the cuffs.
    girth: float = 1
    scale: float = 1
    extras: tuple = ()  # Functions of (skeleton, costume) that add hairdos, hats and armour.
    head: object = None  # Such a function, in place of the human head.


class Skeleton:
    def __init__(self, pose, girth=1, scale=1):
        self.pose = pose
        self.root = Joint().at(scale=scale)
        self.hips = self.root.at(0, pose.lift, pose.advance, pitch=-pose.fall).at(0, HIP_HEIGHT, 0)
        self.chest = self.hips.at(pitch=pose.lean).at(yaw=pose.twist)
        self.head = self.chest.at(0, 21, 0, yaw=-0.7 * pose.twist).at(pitch=-9 - 0.7 * pose.lean).at(0, 13, 0)
        self.shoulders, self.elbows, self.hands, self.thighs, self.knees = [], [], [], [], []
        for chest, (swing, spread, bend) in zip(self.chest.sides(), pose.arms):
            self.shoulders.append(chest.at(8.5 * girth, 16.5, 0, pitch=-swing, roll=spread))
            self.elbows.append(self.shoulders[-1].at(0, -8.5, 0, pitch=-bend))
            self.hands.append(self.elbows[-1].at(0, -9.5, 0))
        for hips, (swing, bend) in zip(self.hips.sides(), pose.legs):
            self.thighs.append(hips.at(4.4 * girth, -1, 0, pitch=-swing, roll=4))
            self.knees.append(self.thighs[-1].at(0, -11, 0, pitch=bend))

    def grip(self, side, carried):
        """The joint of a held thing, which points along its y."""
        swing, spread, bend = self.pose.arms[side]
        blade = carried if self.pose.blade is None or side else self.pose.blade
        outward = 24 if self.pose.blade is None else 10  # A carried weapon stays clear of the face.
        return self.hands[side].at(pitch=bend).at(roll=-spread).at(pitch=swing + blade, roll=-outward)

    def hide_behind_body(self):
        """Makes an unseen body, so that a weapon drawn alone is covered where its bearer covers it."""
        self.head.ball((0, 1, 0), 16.5, None)
        self.chest.ball((0, 6, 0), (9.5, 17, 7.5), None)
        for hand in self.hands:
            hand.ball((0, 0, 0), 3.2, None)
            hand.ball((0, 7, 0), (3.4, 6, 3.4), None)


def dress(skeleton, costume):
    _torso(skeleton, costume)
    _limbs(skeleton, costume)
    for add in (costume.head or _head, *costume.extras):
        add(skeleton, costume)
    return skeleton.root


def _torso(skeleton, costume):
    width = costume.girth * (0.92 if costume.female else 1)
    chest = skeleton.chest.at(scale=(width, 1, width))
    lapel = (lambda x, y, z:
             (z > 0) & (y > -0.3) & (abs(y - 0.15 - 1.1 * numpy.where(y > 0.2, abs(x), x)) < 0.16)), costume.trim
    chest.ball((0, 10.5, 0), (9.6, 11.5, 7.4), costume.robe, (lambda x, y, z:
                                                              (z > 0) & (y > 0.2 + 1.1 * abs(x)), WHITE), lapel)
    chest.cone((0, 1.5, 0), (0, 6.5, 0), 8.8, 9.2, costume.sash, flat=0.82)
    chest.ball((0, 4, 7.2), (2.8, 2.8, 1.4), GOLD, glossy=True)
    skirt = skeleton.hips.at(0, 3, 0, pitch=skeleton.pose.flutter * 0.25, scale=(width, 1, width))
    border = -1 + 5 / (costume.hem + 3)
    skirt.cone((0, -costume.hem - 3, 0), (0, 0, 0), 10.5 + costume.hem * 0.22, 8.4, costume.robe,
               (lambda x, y, z: numpy.sin(numpy.arctan2(x, z) * 9) > 0.85, darker(costume.robe, 0.18)),
               (lambda x, y, z: (z > 0) & (abs(x) < 0.26), costume.trim),
               (lambda x, y, z: (z > 0) & (abs(x) < 0.17), costume.sash), (band(-2, border), costume.trim), flat=0.88)


def _limbs(skeleton, costume):
    thick = costume.girth
    gowned = costume.hem > HIP_HEIGHT / 2  # A raised knee then lifts the cloth.
    for shoulder, elbow, hand in zip(skeleton.shoulders, skeleton.elbows, skeleton.hands):
        shoulder.limb([(0, 0, 0), (0, -8.5, 0)], (3.9 * thick, 3.4 * thick), costume.robe)
        elbow.cone((0, -7.5, 0), (0, 0, 0), costume.sleeve * thick, 3.4 * thick, costume.robe,
                   (band(-2, -0.35), costume.trim))
        hand.ball((0, 0, 0), 3.2 * thick, costume.skin)
    for thigh, knee in zip(skeleton.thighs, skeleton.knees):
        thigh.limb([(0, 0, 0), (0, -11, 0)], (4.2 * thick, 3.9 * thick), costume.robe if gowned else costume.trousers)
        knee.cone((0, -11, 0), (0, -1.5, 0), 3.1 * thick, 4 * thick, costume.boots, (band(0.5, 2), costume.trim))
        knee.ball((0, -10.5, 1.6), (3.6 * thick, 2.8, 5.4 * thick), costume.boots)


def face(costume, eyes_shut):
    """The marks of a face on a ball."""
    tall = 0.235 if costume.female else 0.2
    brow = darker(costume.hair or INK, 0.1)
    marks = [(spot(0.6, -0.44, 0.15, 0.08), mix(costume.skin, "#ff7880", 0.5 if costume.female else 0.22)),
             (lambda x, y, z: spot(0, -0.56, 0.1, 0.07)(x, y, z) & (y < -0.56), "#c04848"),
             (spot(0.4, 0.17, 0.17, 0.022 if costume.female else 0.04, 0.05 if costume.female else 0.3), brow)]
    if eyes_shut:
        return *marks, (spot(0.4, -0.2, 0.18, 0.035), INK)
    lashes, white = spot(0.41, -0.13, 0.205, tall, 0.12), spot(0.41, -0.2, 0.18, tall - 0.02)
    iris, lower_iris = spot(0.38, -0.17, 0.135, tall - 0.005), spot(0.38, -0.26, 0.105, 0.1)
    pupil = spot(0.38, -0.15, 0.06, 0.09)
    
    def glint(x, y, z):
        return (z > 0) & ((abs(x + 0.05) - 0.38) ** 2 + (y + 0.08) ** 2 < 0.0028)
    
    return (*marks, (lashes, INK), (white, WHITE), (iris, darker(costume.eyes, 0.45)),
            (lower_iris, lighter(costume.eyes, 0.15)), (pupil, INK), (glint, WHITE))


def _head(skeleton, costume):
    head = skeleton.head
    head.ball((0, 0, 0), (15.5, 14.2, 14.2), costume.skin, *face(costume, skeleton.pose.eyes_shut))
    for side in head.sides():
        side.ball((15, -3, 0), (2, 3.2, 2.4), costume.skin)
    if not costume.hair:
        return

    def bare(x, y, z):
        around = numpy.arctan2(x, z)
        fringe = 0.44 - 0.26 * abs((around * 2.3 + 0.8) % 1 * 2 - 1) - 0.2 * around**2
        return ((abs(around) < 1.12) & (y < fringe)) | (y < -0.28 - 0.2 * abs(around)**1.1 + 0.25 *
                                                        (abs(abs(around) - 1.6) < 0.25))

    def sheen(x, y, z):
        return abs(y - 0.62 + 0.04 * numpy.sin(numpy.arctan2(x, z) * 14)) < 0.05

    head.ball((0, 1.4, -0.6), (17, 15.8, 16.2), costume.hair,
              (lambda x, y, z: numpy.sin(numpy.arctan2(x, z) * 14.4 + 0.4) > 0.93, darker(costume.hair, 0.25)),
              (sheen, lighter(costume.hair, 0.25)), (bare, None))
