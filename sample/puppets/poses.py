"""How people stand, run, fall and strike. Angles are in degrees, and pairs are (weapon side, other side)."""

import math
from typing import NamedTuple


class Pose(NamedTuple):
    lift: float = 0
    advance: float = 0
    fall: float = 0  # The whole body tips backward.
    lean: float = 0
    twist: float = 0  # Positive draws the weapon's shoulder back.
    arms: tuple = ((8, 24, 30), (0, 22, 18))  # Swing forward, spread outward, bend of the elbow.
    legs: tuple = ((0, 0), (0, 0))  # Swing forward, bend of the knee.
    blade: float | None = None  # From upright (0) through forward (90); None is how the weapon is usually carried.
    flutter: float = 0  # How far hair and cloth stream behind.
    eyes_shut: bool = False


def _stand(phase):
    breath = math.sin(phase)
    return Pose(lift=0.7 * breath, arms=((8, 26 + 2.5 * breath, 34), (0, 22 + 3 * breath, 18)), flutter=4
                + 4 * math.cos(phase))


def _run(phase):
    stride, passing = math.sin(phase), math.cos(phase)
    return Pose(lift=2.6 * abs(stride) - 0.5, lean=13, twist=10 * stride, flutter=36 + 9 * math.sin(2 * phase),
                arms=((-26 * stride, 28, 55), (48 * stride, 22, 60)),
                legs=((48 * stride + 8, 38 + 36 * passing), (-48 * stride + 8, 38 - 36 * passing)))


def _cycle(pose, steps):
    return [pose(2 * math.pi * step / steps) for step in range(steps)]


_BRACED = (-18, 14), (24, 22)
_LUNGING = (42, 40), (-34, 12)
_RECOVERED = Pose(advance=3, lean=5, arms=((30, 26, 30), (-8, 26, 25)), legs=((14, 14), (-12, 8)), blade=80, flutter=12)
_LIMP = (20, 70, 10), (20, 70, 10)

# An action is (poses, tenths of a second for each).
STAND = _cycle(_stand, 4), (3, 2, 3, 2)
RUN = _cycle(_run, 6), (1,) * 6
DIE = [Pose(fall=14, arms=((40, 40, 20), (40, 40, 20)), eyes_shut=True),
       Pose(fall=48, lift=5, arms=_LIMP, legs=((30, 20), (10, 30)), eyes_shut=True),
       Pose(fall=82, lift=9, advance=12, arms=_LIMP, legs=((24, 10), (14, 20)), blade=10, eyes_shut=True),
       Pose(fall=84, lift=6, advance=16, arms=_LIMP, blade=0, eyes_shut=True)], (1, 1, 1, 2)
SIT = [Pose(lift=-16, arms=((30, 15, 40), (30, 15, 40)), legs=((88, 10), (88, 10)), eyes_shut=True)], (5,)
CUT = [Pose(twist=50, arms=((60, 70, 50), (30, 30, 50)), legs=_BRACED, blade=-20, flutter=8),
       Pose(advance=5, lift=-2, lean=8, twist=5, arms=((85, 45, 10), (-10, 40, 30)), legs=_LUNGING, blade=95,
            flutter=30),
       Pose(advance=7, lift=-3, lean=14, twist=-58, arms=((72, 0, 8), (-35, 45, 30)), legs=_LUNGING, blade=100,
            flutter=40),
       _RECOVERED], (1, 1, 2, 1)
THRUST = [Pose(advance=-3, twist=42, arms=((-30, 30, 95), (55, 20, 30)), legs=_BRACED, blade=85, flutter=4),
          Pose(advance=7, lift=-2, lean=10, twist=-12, arms=((62, 18, 30), (-20, 35, 40)), legs=_LUNGING, blade=80,
               flutter=34),
          Pose(advance=12, lift=-4, lean=16, twist=-30, arms=((102, 26, 0), (-50, 40, 20)), legs=_LUNGING, blade=74,
               flutter=48),
          _RECOVERED], (1, 1, 2, 1)
BLOW = [Pose(lift=4, lean=-8, twist=20, arms=((140, 42, 20), (60, 50, 40)), legs=((30, 60), (0, 20)), blade=-35,
             flutter=0),
        Pose(lift=10, advance=4, arms=((135, 40, 5), (100, 50, 20)), legs=((40, 70), (-10, 60)), blade=20, flutter=18),
        Pose(lift=-5, advance=9, lean=24, twist=-20, arms=((70, 14, 5), (-25, 45, 20)), legs=_LUNGING, blade=88,
             flutter=52),
        _RECOVERED], (1, 1, 2, 1)

# In the order of a player's animation file.
PLAYER_ACTIONS = STAND, RUN, DIE, SIT, CUT, THRUST, BLOW
