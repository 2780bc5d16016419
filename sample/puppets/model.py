"""Puppets are balls and cones hung on joints. A puppet stands at the origin, with y upward, and faces +z."""

import math
from typing import NamedTuple

import numpy


class Solid(NamedTuple):
    matrix: numpy.ndarray  # From the unit shape to the puppet.
    taper: float | None  # None: the unit ball. Else an open cone from radius 1 at y = -1 to this radius at y = 1.
    color: str | None  # None hides what is behind it without being drawn.
    marks: tuple  # (test, colour): where test(x, y, z) holds on the unit shape it has that colour, or a hole for None.
    glossy: bool


def transform(x=0, y=0, z=0, pitch=0, yaw=0, roll=0, scale=1):
    """Scales, then rolls (+x rises), pitches (+y leans to +z), yaws (+z turns to +x) and moves."""
    matrix = numpy.diag([*(scale if isinstance(scale, tuple) else (scale,) * 3), 1.0])
    for degrees, first, second in ((roll, 0, 1), (pitch, 1, 2), (yaw, 2, 0)):
        if degrees:
            turn = numpy.eye(4)
            turn[first, first] = turn[second, second] = math.cos(math.radians(degrees))
            turn[second, first] = math.sin(math.radians(degrees))
            turn[first, second] = -turn[second, first]
            matrix = turn @ matrix
    matrix[:3, 3] = x, y, z
    return matrix


class Joint:
    """A frame of reference. All the joints of a puppet add to one list of solids."""

    def __init__(self, matrix=None, solids=None):
        self.matrix = numpy.eye(4) if matrix is None else matrix
        self.solids = [] if solids is None else solids

    def at(self, *place, **turns):
        return Joint(self.matrix @ transform(*place, **turns), self.solids)

    def sides(self):
        """This joint and its mirror image."""
        return self, self.at(scale=(-1, 1, 1))

    def ball(self, centre, radii, color, *marks, glossy=False, **turns):
        self.solids.append(Solid(self.matrix @ transform(*centre, scale=radii, **turns), None, color, marks, glossy))

    def cone(self, start, end, radius, end_radius, color, *marks, flat=1, glossy=False):
        """Open at both ends; `flat` squeezes it from front to back."""
        axis = (numpy.array(end, float) - start) / 2
        along = axis / numpy.linalg.norm(axis)
        across = numpy.cross(along, (0, 0, 1)) if abs(along[2]) < 0.99 else numpy.array([1.0, 0, 0])
        across /= numpy.linalg.norm(across)
        local = numpy.eye(4)
        local[:3] = numpy.column_stack(
            [across * radius, axis, numpy.cross(across, along) * radius * flat, start + axis])
        self.solids.append(Solid(self.matrix @ local, end_radius / radius, color, marks, glossy))

    def limb(self, points, radii, color, glossy=False):
        """A rounded run through the points, with a radius at each."""
        for index, (point, radius) in enumerate(zip(points, radii)):
            self.ball(point, radius, color, glossy=glossy)
            if index:
                self.cone(points[index - 1], point, radii[index - 1], radius, color, glossy=glossy)


def spot(centre_x, centre_y, radius_x, radius_y=None, slant=0):
    """A test for an oval on a solid's front, and its mirror image."""
    return lambda x, y, z: (z > 0) & (((abs(x) - centre_x) / radius_x)**2 +
                                      ((y - centre_y - slant * (abs(x) - centre_x)) / (radius_y or radius_x))**2 < 1)


def band(low, high):
    return lambda x, y, z: (y > low) & (y < high)
