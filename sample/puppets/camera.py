"""Renders a puppet by casting parallel rays at its solids, with cartoon shading and outlines."""

import itertools

import numpy

from assets.draw.paint import rgba
from assets.draw.picture import Picture
from puppets.model import transform

GAME_TILT = 26
SAMPLES = 2  # Rays for each pixel, across and down.
LIGHT = numpy.float32([-0.45, 0.5, 0.74])
HIGHLIGHT = numpy.float32([-0.3, 0.5, 0.81])
SHADE = numpy.float32([0.68, 0.61, 0.72])  # Blue, green, red: shade is a little rosy.
OUTLINE = numpy.float32([0.3, 0.22, 0.28])
CORNERS = numpy.array([(*corner, 1) for corner in itertools.product((-1, 1), repeat=3)]).T
FAR = -1e4
CREASE = 3.2  # A step in depth of this many units gets an outline.


def render(puppet, size, origin, yaw, tilt=GAME_TILT, zoom=1, density=1):
    """A picture of that size with the puppet's origin at that point; yaw 0 faces the viewer and -90 the left."""
    scale = zoom * density * SAMPLES
    pen = max(1, round(SAMPLES * density * 0.75 * zoom**0.45))
    view = transform(origin[0] / zoom, origin[1] / zoom, scale=(1, -1, 1)) @ transform(pitch=tilt) @ transform(yaw=yaw)
    placed = [(solid, view @ solid.matrix) for solid in puppet.solids]
    boxes = [_bounds(solid, matrix) * scale for solid, matrix in placed]

    picture = Picture(*size, density)
    drawn = numpy.array([box for box, solid in zip(boxes, puppet.solids) if solid.color])
    left, top = numpy.maximum((drawn[:, :2].min(axis=0) - pen) // SAMPLES, 0).astype(int)
    right, bottom = numpy.minimum((drawn[:, 2:].max(axis=0) + pen) // SAMPLES + 1, numpy.multiply(size,
                                                                                                  density)).astype(int)
    film = _Film((left * SAMPLES, top * SAMPLES), ((bottom - top) * SAMPLES, (right - left) * SAMPLES), scale)
    for (solid, matrix), box in zip(placed, boxes):
        film.expose(solid, matrix, box)
    fine = film.develop(pen)
    coarse = sum(fine[y::SAMPLES, x::SAMPLES] for y in range(SAMPLES) for x in range(SAMPLES))
    picture.pixels()[top:bottom, left:right] = coarse * (255 / SAMPLES**2)
    picture.surface.mark_dirty()
    return picture


def _bounds(solid, matrix):
    if solid.taper is None:
        reach = numpy.linalg.norm(matrix[:2, :3], axis=1)
        return numpy.concatenate([matrix[:2, 3] - reach, matrix[:2, 3] + reach])
    widest = max(solid.taper, 1)
    points = (matrix * (widest, 1, widest, 1) @ CORNERS)[:2]
    return numpy.concatenate([points.min(axis=1), points.max(axis=1)])


def _ramp(values, low, high):
    return numpy.clip((values - low) / (high - low), 0, 1)[..., None]


class _Film:
    def __init__(self, corner, shape, scale):
        self.corner, self.scale = corner, scale
        self.depth = numpy.full(shape, FAR, numpy.float32)
        self.color = numpy.zeros((*shape, 4), numpy.float32)  # Blue, green, red, alpha.
        self.normal = numpy.zeros((*shape, 3), numpy.float32)
        self.glossy = numpy.zeros(shape, bool)

    def expose(self, solid, matrix, box):
        left, top, right, bottom = numpy.clip(box - self.corner * 2 + (0, 0, 1, 1), 0,
                                              self.depth.shape[::-1] * 2).astype(int)
        xs = (numpy.arange(left, right) + self.corner[0] + 0.5) / self.scale
        ys = (numpy.arange(top, bottom)[:, None] + self.corner[1] + 0.5) / self.scale
        inverse = numpy.linalg.inv(matrix)
        start = [row[0] * xs + row[1] * ys + row[3] for row in inverse[:3]]
        ray = inverse[:3, 2]

        # Both shapes are x² + z² + square·y² + 2·slope·y + constant = 0.
        if solid.taper is None:
            square, slope, constant = 1, 0, -1
        else:
            middle, growth = (1 + solid.taper) / 2, (solid.taper - 1) / 2
            square, slope, constant = -growth**2, -middle * growth, -middle**2
        a = ray[0] ** 2 + ray[2] ** 2 + square * ray[1] ** 2 or 1e-9
        b = start[0] * ray[0] + start[2] * ray[2] + (square * start[1] + slope) * ray[1]
        c = start[0] ** 2 + start[2] ** 2 + (square * start[1] + 2 * slope) * start[1] + constant
        discriminant = b * b - a * c
        hit = numpy.nonzero(discriminant > 0)
        root, b, start = numpy.sqrt(discriminant[hit]), b[hit], numpy.array([axis[hit] for axis in start])
        rows, columns = hit[0] + top, hit[1] + left

        closed = solid.taper is None and all(color for _, color in solid.marks)
        for side in (1,) if closed else (1, -1):
            depth = (side * root - b) / a
            points = start + ray[:, None] * depth
            seen = numpy.nonzero((abs(points[1]) <= 1) & (depth > self.depth[rows, columns]))[0]
            colors, solid_there = self._paint(solid, points[:, seen])
            seen, colors = seen[solid_there], colors[solid_there]
            x, y, z = points[:, seen]
            where = rows[seen], columns[seen]
            self.depth[where], self.color[where], self.glossy[where] = depth[seen], colors, solid.glossy
            self.normal[where] = numpy.column_stack([x, square * y + slope, z]) @ inverse[:3, :3] * (side, -side, side)

    @staticmethod
    def _paint(solid, points):
        def channels(color):
            return (*rgba(color)[2::-1], 1) if color else (0, 0, 0, 0)

        colors = numpy.empty((points.shape[1], 4), numpy.float32)
        colors[:] = channels(solid.color)
        solid_there = numpy.ones(len(colors), bool)
        for test, color in solid.marks:
            marked = test(*points)
            colors[marked], solid_there[marked] = channels(color), bool(color)
        return colors, solid_there

    def develop(self, pen):
        """Premultiplied colours, shaded, with each outline drawn just outside the nearer surface."""
        painted = numpy.nonzero(self.color[..., 3])
        normal = self.normal[painted]
        normal /= numpy.linalg.norm(normal, axis=1, keepdims=True) + 1e-9
        light = normal @ LIGHT
        tones = self.color[painted][:, :3] * (SHADE + (1 - SHADE) *
                                              (0.62 * _ramp(light, 0.05, 0.3) + 0.45 * _ramp(light, -0.2, 1)))
        tones += 0.42 * _ramp(normal @ HIGHLIGHT, 0.9, 0.97) * self.glossy[painted][:, None]
        tones += 0.13 * _ramp(normal[:, 0] - normal[:, 2], 0.3, 0.8)
        result = self.color.copy()
        result[(*painted, slice(3))] = numpy.minimum(tones, 1)

        nearest = self.depth + CREASE
        drawn_depth = numpy.where(self.color[..., 3] > 0, self.depth, FAR)
        height, width = self.depth.shape
        padded = numpy.pad(drawn_depth, pen, constant_values=FAR)
        slanted = round(pen * 0.7)
        for dy, dx in ((0, pen), (0, -pen), (pen, 0), (-pen, 0), *itertools.product((slanted, -slanted), repeat=2)):
            neighbour = padded[pen + dy:pen + dy + height, pen + dx:pen + dx + width]
            rows, columns = numpy.nonzero(neighbour > nearest)
            nearest[rows, columns] = neighbour[rows, columns]
            result[rows, columns] = self.color[rows + dy, columns + dx] * (*OUTLINE, 1)
        return result
