"""The ground of a map, painted pixel by pixel. Shapes are in map points, with y upward."""

import random

import numpy
from PIL import Image, ImageFilter

from assets.draw.paint import alpha, darker, lighter, linear, mix, rgba
from assets.draw.picture import Picture
from assets.draw.shapes import circle, ellipse, rect


def ramp(values, low, high):
    """0 below low, 1 above high, and a smooth step between."""
    share = numpy.clip((values - low) / (high - low), 0, 1)
    return share * share * (3 - 2 * share)


def blur(mask, radius):
    image = Image.fromarray((mask * 255).astype(numpy.uint8)).filter(ImageFilter.GaussianBlur(radius))
    return numpy.asarray(image, numpy.float32) / 255


def lowered(mask, distance):
    return numpy.concatenate([numpy.repeat(mask[:1], distance, axis=0), mask[:-distance]])


class Terrain:
    """A mask is an array of shares from 0 to 1, one for each pixel, top row first."""

    def __init__(self, width, height, seed):
        self.width, self.height = width, height
        self.picture = Picture(width, height, density=1).fill(rect(0, 0, width, height), "#000")
        self.chance = random.Random(seed)
        self.generator = numpy.random.default_rng(seed)
        self.everywhere = numpy.ones((height, width), numpy.float32)
        self.blocked = self.everywhere * 0
        self.bare = self.everywhere * 0  # Roads, paving and water: nothing grows there.
        self.roughness = 0.6 * self.noise(44) + 0.4 * self.noise(11)
        self.patches = 0.55 * self.noise(230) + 0.3 * self.noise(70) + 0.15 * self.noise(18)
        self.grain = self.noise(3, 2)

    def noise(self, cell_width, cell_height=None):
        shape = self.height // (cell_height or cell_width) + 2, self.width // cell_width + 2
        coarse = Image.fromarray(self.generator.random(shape, numpy.float32))
        return numpy.asarray(coarse.resize((self.width, self.height), Image.BICUBIC))

    def upright(self):
        """While this lasts, the picture is drawn on in map points."""
        return self.picture.transform(0, self.height, (1, -1))

    def mask(self, shape, width=0, ragged=0):
        """The inside of a shape, or a band of that width along it, with its edge frayed by about `ragged` points."""
        picture = self.picture.blank()
        with picture.transform(0, self.height, (1, -1)):
            picture.stroke(shape, "#fff", width) if width else picture.fill(shape, "#fff")
        mask = picture.pixels()[..., 3] / numpy.float32(255)
        return ramp(blur(mask, ragged) + (self.roughness - 0.5) * 0.85, 0.47, 0.53) if ragged else mask

    def paint(self, mask, color, other=None, share=None):
        """Covers the mask with a colour, or with two that mingle by `share` (by default in broad patches)."""
        where = numpy.nonzero(mask > 0.004)
        tone = numpy.float32(rgba(color)[2::-1]) * 255
        if other:
            share = (ramp(self.patches[where], 0.28, 0.72) if share is None else share[where])[:, None]
            tone = tone + (numpy.float32(rgba(other)[2::-1]) * 255 - tone) * share
            tone *= (0.955 + 0.08 * self.grain[where])[:, None]
        pixels = self.picture.pixels()[..., :3]
        old = pixels[where]
        pixels[where] = numpy.clip(old + (tone - old) * (mask[where] * rgba(color)[3])[:, None], 0, 255)
        self.picture.surface.mark_dirty()

    def spots(self, count, mask):
        """Up to `count` random points of the picture (y downward), kept as often as the mask says."""
        points = ((self.chance.randrange(self.width), self.chance.randrange(self.height)) for _ in range(count))
        return [(x, y) for x, y in points if self.chance.random() < mask[y, x]]

    def road(self, shape, width=0, colors=("#c9a86c", "#dfc48c")):
        mask = self.mask(shape, width, ragged=16)
        self.paint(blur(mask, 12), alpha(colors[1], 0.55))
        self.paint(mask, *colors)
        self.paint(mask * (1 - lowered(mask, 3)), alpha(darker(colors[0], 0.5), 0.45))
        self.paint(mask * ramp(self.roughness, 0.6, 0.8), alpha(darker(colors[0], 0.2), 0.3))
        self.pebbles(9000, mask, colors[0])
        self.bare = numpy.maximum(self.bare, mask)

    def pebbles(self, count, mask, color):
        for x, y in self.spots(count, mask):
            size = self.chance.uniform(1, 3.4)
            self.picture.fill(ellipse(x, y + 1, size * 1.1, size * 0.7), alpha(darker(color, 0.6), 0.5))
            self.picture.fill(ellipse(x, y, size, size * 0.65), lighter(color, self.chance.uniform(0.05, 0.4)))

    def pave(self, shape, color="#b9b4a4"):
        """Flagstones within a kerb. Give overlapping shapes the same direction."""
        mask = self.mask(shape)
        with self.upright():
            self.picture.stroke(shape, alpha("#23301c", 0.3), 20).stroke(shape, darker(color, 0.45), 15)
            self.picture.stroke(shape, lighter(color, 0.3), 12).fill(shape, darker(color, 0.3), darker(color, 0.4))
            with self.picture.clip(shape):
                for y in range(0, self.height, 22):
                    x = -self.chance.randrange(40)
                    while x < self.width:
                        length = self.chance.choice((30, 38, 46, 58))
                        tone = mix(color, self.chance.choice(("#8f9ca0", "#dccfae", "#a59c8c")),
                                   self.chance.uniform(0, 0.45))
                        self.picture.fill(rect(x + 0.7, y + 0.7, length - 1.4, 20.6, 3), lighter(tone, 0.3))
                        self.picture.fill(rect(x + 1.5, y + 0.7, length - 2.2, 19.4, 3), tone)
                        x += length
        self.paint(mask * self.grain, alpha("#4a4438", 0.1))
        self.paint(mask * ramp(1 - blur(mask, 22) + self.roughness * 0.6, 0.45, 0.95), alpha("#5f8040", 0.45))
        self.bare = numpy.maximum(self.bare, ramp(blur(mask, 6), 0.02, 0.1))

    def medallion(self, x, y, radius, color="#c9c2ae"):
        """A carved round slab: a lotus within the eight trigrams."""
        groove = darker(color, 0.42)
        picture = self.picture
        with picture.transform(x, self.height - y, (radius / 100, radius / 150)):
            for ring, tone in ((100, darker(color, 0.12)), (92, color), (62, mix(color, "#5f9c90", 0.55))):
                picture.fill(circle(0, 0, ring), linear(lighter(tone, 0.15), darker(tone, 0.08)), groove, 1.2)
            for turn in range(8):
                with picture.transform(rotate=45 * turn + 22.5):
                    picture.fill("M0 0C-20-24-14-44 0-55C14-44 20-24 0 0Z", color, groove, 0.8)
                    picture.stroke("M0-63V-99", groove, 1)
            for turn in range(8):
                with picture.transform(rotate=45 * turn):
                    picture.fill("M0 0C-18-20-12-38 0-48C12-38 18-20 0 0Z", lighter(color, 0.35), groove, 0.8)
                    for bit in range(3):
                        level = -70 - 7 * bit
                        picture.stroke(f"M-14 {level}H14" if turn >> bit & 1 else f"M-14 {level}H-4M4 {level}H14",
                                       groove, 3)
            picture.fill(circle(0, 0, 14), "#d8b860", groove, 1)

    def water(self, shape, width=0, colors=("#6cc8c0", "#2a7c9c"), shore="#cdb988"):
        """Returns the mask of open water."""
        mask = self.mask(shape, width, ragged=18)
        self.paint(ramp(blur(mask, 11) + (self.roughness - 0.5) * 0.25, 0.14, 0.24), shore, darker(shore, 0.12))
        self.paint(mask, darker(shore, 0.35), darker(shore, 0.55), self.noise(5, 24))
        surface = mask * lowered(mask, 9)
        depth = ramp(blur(surface, 34), 0.45, 1)
        self.paint(surface, *colors, depth)
        self.paint(surface * ramp(abs(self.noise(34, 13) - 0.5), 0.05, 0), alpha("#e8fff8", 0.16))
        self.paint(surface * (1 - lowered(blur(surface, 5), 9)), alpha("#103040", 0.35))
        self.paint(surface * ramp(blur(surface, 2.5), 0.9, 0.6), alpha("#f4fff8", 0.7))
        for x, y in self.spots(2600, depth * surface):
            self.picture.stroke(f"M{x} {y}q4 2.5 8 0q4 2.5 8 0", alpha("#fff", self.chance.uniform(0.15, 0.5)), 1.1)
        self.blocked = numpy.maximum(self.blocked, mask)
        self.bare = numpy.maximum(self.bare, ramp(blur(mask, 11), 0.1, 0.2))
        return ramp(depth, 0.15, 0.3) * surface

    def cliff(self, top, height, rock, colors):
        """Raises the mask's ground; the rock face hangs `height` points below its lower edges."""
        depth = numpy.zeros_like(top)
        body = top.copy()
        for distance in range(2, height, 2):
            step = lowered(top, distance)
            depth += 1 - body
            body = numpy.maximum(body, step)
        depth /= height / 2
        self.paint(blur(lowered(body, 6), 12), alpha("#101828", 0.6))
        columns = self.noise(17, 70) * 0.7 + self.noise(7, 16) * 0.3
        facets = numpy.floor(columns * 6) / 6
        self.paint(body, lighter(rock, 0.22), darker(rock, 0.62), numpy.clip(depth * 0.55 + facets - 0.3, 0, 1))
        self.paint(body * ramp(abs(facets - numpy.roll(facets, 1, axis=1)), 0.01, 0.1), alpha(darker(rock, 0.8), 0.4))
        self.paint(body * ramp(blur(body, 1.5), 0.85, 0.55), alpha(darker(rock, 0.8), 0.8))
        self.paint(lowered(top, 5), alpha(darker(rock, 0.8), 0.55))
        self.paint(top, *colors)
        self.paint(top * ramp(blur(top, 4), 0.95, 0.5), alpha(lighter(colors[1], 0.3), 0.7))
        self.blocked = numpy.maximum(self.blocked, body)
        self.bare = numpy.maximum(self.bare * (1 - top), body - top)

    def grass(self, count=16000, color="#5c9c3c"):
        for x, y in self.spots(count, (1 - self.bare) * ramp(self.roughness + self.patches, 1.35, 0.7)):
            tone = self.chance.choice((darker(color, 0.2), color, color, lighter(color, 0.4)))
            with self.picture.transform(x, y, self.chance.uniform(0.6, 1.2)):
                self.picture.fill("M-3 0Q-3-4-6-6Q-2-5-1-2Q-1-7 1-9Q1-5 1.5-2Q3-5 6-6Q3-3 3 0Z", alpha(tone, 0.8))

    def flowers(self, count=9000):
        for x, y in self.spots(count, (1 - self.bare) * ramp(self.noise(90), 0.66, 0.9)):
            color = ("#fff", "#ffd84a", "#ff9ec4", "#b8a4ff")[(x // 260 + y // 210) % 4]
            self.picture.stroke(f"M{x} {y}v6", "#3c7430", 1)
            self.picture.fill(
                circle(x - 2, y, 1.7) + circle(x + 2, y, 1.7) + circle(x, y - 1.7, 1.7) + circle(x, y + 1.7, 1.7),
                color)
            self.picture.fill(circle(x, y, 1.1), "#e89020")

    def lilies(self, count, mask):
        for x, y in self.spots(count, mask * ramp(self.noise(70), 0.45, 0.7)):
            with self.picture.transform(x, y, self.chance.uniform(0.7, 1.2)):
                self.picture.fill("M0 0L9 3C2 9-11 6-11 0C-11-8 11-8 11 0Z", linear("#8fd060", "#3f9048"), "#1f5a48",
                                  0.7)
                if self.chance.random() < 0.3:
                    self.picture.fill("M0 0Q-8-1-8-7Q-4-7-3-5Q-3-10 0-12Q3-10 3-5Q4-7 8-7Q8-1 0 0Z",
                                      linear("#fff", "#f070a0", end=(0, 1)), "#a03868", 0.5)
