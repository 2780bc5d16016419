"""Shapes. Wherever one is expected, SVG path data (M, L, H, V, C, Q and Z, in either case) will do as well."""

import functools
import math
import re

__all__ = ["path", "rect", "circle", "ellipse", "arc", "polygon", "line", "blob", "curve", "star", "polar"]

OPERANDS = {"M": 2, "L": 2, "H": 1, "V": 1, "C": 6, "Q": 4, "Z": 0}


class Shape:
    """An outline that traces itself on a cairo context. Shapes add up with +."""

    def __init__(self, trace):
        self.trace = trace

    def __add__(self, other):
        return Shape(lambda context: (self.trace(context), path(other).trace(context)))

    def placed(self, x=0, y=0, scale=1, rotate=0):
        """Scaled (by a number or a pair) and turned clockwise about the origin, then moved."""

        def trace(context):
            context.save()
            apply_transform(context, x, y, scale, rotate)
            self.trace(context)
            context.restore()

        return Shape(trace)

    def mirrored(self, axis=0):
        """Together with its mirror image about the vertical line x = axis."""
        return self + self.placed(2 * axis, 0, (-1, 1))


def apply_transform(context, x, y, scale, rotate):
    context.translate(x, y)
    context.rotate(math.radians(rotate))
    context.scale(*(scale if isinstance(scale, tuple) else (scale, scale)))


def polar(x, y, distance, degrees):
    """The point that far from (x, y), clockwise from the right."""
    return x + distance * math.cos(math.radians(degrees)), y + distance * math.sin(math.radians(degrees))


@functools.cache
def _parse(data):
    calls = []
    x = y = 0
    start = x, y
    for letter, operands in re.findall(r"([A-Za-z])([^A-Za-z]*)", data):
        command = letter.upper()
        numbers = [float(number) for number in re.findall(r"-?(?:\d+\.?\d*|\.\d+)", operands)]
        if command == "Z":
            calls.append(("close_path",))
            x, y = start
            continue
        if command not in OPERANDS or len(numbers) % OPERANDS[command]:
            raise ValueError(f'bad path data at "{letter}{operands}"')
        for first in range(0, len(numbers), OPERANDS[command]):
            values = numbers[first:first + OPERANDS[command]]
            if letter.islower():
                values = [value + (y if command == "V" or index % 2 else x) for index, value in enumerate(values)]
            if command in "HV":
                values = [values[0], y] if command == "H" else [x, values[0]]
            if command == "Q":
                cx, cy, ex, ey = values
                values = [(x + 2 * cx) / 3, (y + 2 * cy) / 3, (ex + 2 * cx) / 3, (ey + 2 * cy) / 3, ex, ey]
            x, y = values[-2:]
            if command == "M" and first == 0:
                start = x, y
                calls.append(("move_to", x, y))
            else:
                calls.append(("curve_to" if len(values) == 6 else "line_to", *values))
    return calls


def _replay(calls):
    def trace(context):
        for name, *operands in calls:
            getattr(context, name)(*operands)

    return Shape(trace)


def path(data):
    return data if isinstance(data, Shape) else _replay(_parse(data))


def arc(x, y, radius, start, end):
    """An open arc, clockwise between two angles in degrees."""
    return _replay([("new_sub_path",), ("arc", x, y, radius, math.radians(start), math.radians(end))])


def circle(x, y, radius):
    return arc(x, y, radius, 0, 360) + "Z"


def ellipse(x, y, radius_x, radius_y):
    return circle(0, 0, 1).placed(x, y, (max(radius_x, 0.01), max(radius_y, 0.01)))


def rect(x, y, width, height, radius=0):
    radius = min(radius, width / 2, height / 2)
    left, top, right, bottom = x + radius, y + radius, x + width - radius, y + height - radius
    corners = (right, bottom), (left, bottom), (left, top), (right, top)
    arcs = [("arc", *corner, radius, turn * math.pi / 2, (turn + 1) * math.pi / 2)
            for turn, corner in enumerate(corners)]
    return _replay([("new_sub_path",), *arcs, ("close_path",)])


def line(*points):
    return _replay([("move_to", *points[0]), *(("line_to", *point) for point in points[1:])])


def polygon(*points):
    return line(*points) + "Z"


def star(x, y, outer, inner, points=5):
    return polygon(*(polar(x, y, inner if i % 2 else outer, 180 * i / points - 90) for i in range(2 * points)))


def _spline(points):
    calls = [("move_to", *points[1])]
    for (ax, ay), (bx, by), (cx, cy), (dx, dy) in zip(points, points[1:], points[2:], points[3:]):
        calls.append(("curve_to", bx + (cx - ax) / 6, by + (cy - ay) / 6, cx - (dx - bx) / 6, cy - (dy - by) / 6,
                      cx, cy))
    return _replay(calls)


def curve(*points):
    """A smooth open line through the points."""
    return _spline([points[0], *points, points[-1]])


def blob(*points):
    """A smooth closed outline through the points."""
    return _spline([points[-1], *points, *points[:2]]) + "Z"
