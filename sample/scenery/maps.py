"""A map: its painting, cut into tiles, and the layers and objects that the game reads. y is upward throughout."""

import math

import cairo
import numpy

from assets.draw.paint import alpha, radial
from assets.draw.shapes import ellipse, rect
from assets.formats import tmx
from assets.formats.tmx import TILE
from assets.recipe import SCENE, save_file, save_picture
from scenery import buildings
from scenery.terrain import Terrain

TRIGGER_SIZE = 96
SHADOW = cairo.Matrix(1, 0, -0.5, 0.5)  # Falls to the upper right, as the game draws the shadows of roles.


def save_tiles(name, image_name, image_size, ground, blocked, covered, groups):
    layers = {"ground": ground, "block": blocked, "alpha": covered}
    save_file(f"{SCENE}{name}.tmx", tmx.encode(image_name, image_size, layers, groups, hidden=("block", "alpha")))


class Map(Terrain):
    def __init__(self, name, columns, rows, seed):
        super().__init__(columns * TILE, rows * TILE, seed)
        self.name, self.columns, self.rows = name, columns, rows
        self.props = []
        self.lights = []
        self.kept_clear = []
        self.groups = {"area": [], "effect": [], "trigger": []}

    def add(self, prop, *places):
        self.props += ((prop, x, y) for x, y in places)

    def keep_clear(self, *places, radius=70):
        """Places that nothing is scattered on, and that must be reachable from the first of them."""
        self.kept_clear += ((x, y, radius) for x, y in places)

    def scatter(self, props, count, mask, spacing):
        for x, row in self.spots(count, mask * (1 - self.bare)):
            y = self.height - row
            crowded = any(math.hypot(x - px, (y - py) * 1.3) < spacing or self._stands_on(other, x - px, y - py)
                          for other, px, py in self.props)
            hides = self.bare[max(0, row - 70), x] > 0.5 and not self.blocked[max(0, row - 70), x]
            if not crowded and not hides and all(
                    math.hypot(x - px, y + 40 - py) > r + 20 for px, py, r in self.kept_clear):
                self.add(self.chance.choice(props), (x, y))

    @staticmethod
    def _stands_on(prop, dx, dy):
        return any(width > 60 and abs(dx - middle) < width / 2 + 36 and -100 < dy < depth
                   for middle, width, depth in prop.footprints)

    def edge(self, width):
        """A mask of the band along the map's border."""
        return 1 - self.mask(rect(width, width * 0.6, self.width - 2 * width, self.height - 1.8 * width, 2 * width))

    def bridge(self, x, y, length):
        deck = buildings.bridge(length)
        self.picture.draw(deck.picture, x - deck.foot[0], self.height - y - deck.foot[1])
        walkway = self.mask(rect(x - length / 2 - TILE, y - TILE, length + 2 * TILE, 3 * TILE))
        self.blocked *= 1 - walkway
        self.bare = numpy.maximum(self.bare, walkway)

    def torches(self, *places):
        self.add(buildings.brazier(), *places)
        for x, y in places:
            self.effect("huoju", x, y + 40)
            self.lights.append((x, y, "#ffb050"))

    def effect(self, name, x, y, **properties):
        self.groups["effect"].append({"name": name, "x": x, "y": y, **properties})

    def area(self, kind, x, y, width, height):
        self.groups["area"].append({"name": "", "type": kind, "x": x, "y": y, "width": width, "height": height})

    def trigger(self, target, x, y):
        """Triggers are numbered from 1 in the order of these calls."""
        self.keep_clear((x, y))
        self.groups["trigger"].append({
            "name": len(self.groups["trigger"]) + 1, "x": x - TRIGGER_SIZE // 2, "y": y - TRIGGER_SIZE // 2,
            "width": TRIGGER_SIZE, "height": TRIGGER_SIZE, "MapName": target, "ZEffectFile": ""})

    def save(self):
        """Returns the tile ids and the blocked cells."""
        standing = self._draw_props()
        blocked = self._blocked_cells()
        covered = (self._per_cell(standing.pixels()[..., 3] / 255) > 0.7) & ~blocked
        ground = numpy.arange(1, self.rows * self.columns + 1).reshape(self.rows, self.columns)
        save_picture(f"{SCENE}{self.name}.jpg", self.picture)
        save_tiles(self.name, f"{self.name}.jpg", (self.width, self.height), ground, blocked, covered, self.groups)
        return ground, blocked

    def _per_cell(self, mask):
        return mask.reshape(self.rows, TILE, self.columns, TILE).mean(axis=(1, 3))

    def _cell(self, x, y):
        return self.rows - 1 - int(y // TILE), int(x // TILE)

    def _draw_props(self):
        shadows, standing = self.picture.blank(), self.picture.blank()
        flattened = {id(prop): prop for prop, _, _ in self.props}
        flattened = {key: prop.picture.at_density(1) for key, prop in flattened.items()}
        for prop, x, y in sorted(self.props, key=lambda placed: -placed[2]):
            picture, (left, top) = flattened[id(prop)], prop.foot
            standing.draw(picture, round(x - left), round(self.height - y - top))
            with shadows.transform(x, self.height - y):
                for middle, width, _ in prop.footprints or [(0, picture.width * 0.7, 0)]:
                    shadows.fill(rect(middle - width / 2 - 3, -12, width + 8, 19, 9), "#000")
                shadows.context.transform(SHADOW)
                shadows.draw(picture, -left, -top)
        self.picture.draw(shadows.tinted("#0c1c30").blurred(2.5), opacity=0.36).draw(standing)
        with self.upright(), self.picture.blend(cairo.OPERATOR_ADD):
            for x, y, color in self.lights:
                self.picture.fill(ellipse(x, y + 10, 130, 90), radial(alpha(color, 0.26), alpha(color, 0)))
        return standing

    def _blocked_cells(self):
        """Whatever cannot be reached counts as blocked, so that no touch starts a hopeless search."""
        free = self._per_cell(self.blocked) < 0.3
        for prop, x, y in self.props:
            for middle, width, depth in prop.footprints:
                reach = max(0, width / 2 - TILE / 3)
                top, left = self._cell(x + middle - reach, y + max(depth - TILE / 2, 4))
                bottom, right = self._cell(x + middle + reach, y + 4)
                free[max(top, 0):bottom + 1, max(left, 0):right + 1] = False
        free[[0, 1, -1], :] = free[:, [0, -1]] = False

        reached = numpy.zeros_like(free)
        waiting = [self._cell(*self.kept_clear[0][:2])]
        while waiting:
            row, column = cell = waiting.pop()
            if free[cell] and not reached[cell]:
                reached[cell] = True
                waiting += (row - 1, column), (row + 1, column), (row, column - 1), (row, column + 1)
        for x, y, _ in self.kept_clear:
            if not reached[self._cell(x, y)]:
                raise ValueError(f"({x}, {y}) cannot be reached")
        return ~reached
