"""Colours and gradients. A colour is "#rgb", "#rrggbb", "#rrggbbaa" or a tuple of four values from 0 to 1."""

import functools

import cairo

__all__ = ["rgba", "mix", "lighter", "darker", "alpha", "linear", "vertical", "horizontal", "radial"]


@functools.cache
def rgba(color):
    if isinstance(color, tuple):
        return color
    digits = color.removeprefix("#")
    if len(digits) in (3, 4):
        digits = "".join(digit * 2 for digit in digits)
    if len(digits) not in (6, 8):
        raise ValueError(f'"{color}" is no colour')
    return tuple(byte / 255 for byte in bytes.fromhex(digits.ljust(8, "f")))


def mix(first, second, share=0.5):
    return tuple(a + (b - a) * share for a, b in zip(rgba(first), rgba(second)))


def alpha(color, opacity):
    return (*rgba(color)[:3], opacity)


def lighter(color, share=0.3):
    """Towards warm light."""
    return mix(color, alpha("#fffbe8", rgba(color)[3]), share)


def darker(color, share=0.3):
    """Towards cool shade."""
    return mix(color, alpha("#120a1e", rgba(color)[3]), share)


class Gradient:
    """Lies over the bounds of whatever it paints. A stop is a colour, or (place from 0 to 1, colour)."""

    def __init__(self, kind, geometry, stops):
        self.kind, self.geometry, self.stops = kind, geometry, stops

    def pattern(self, left, top, right, bottom):
        pattern = self.kind(*self.geometry)
        for index, stop in enumerate(self.stops):
            place, color = stop if len(stop) == 2 else (index / (len(self.stops) - 1), stop)
            pattern.add_color_stop_rgba(place, *rgba(color))
        width, height = max(right - left, 0.01), max(bottom - top, 0.01)
        pattern.set_matrix(cairo.Matrix(1 / width, 0, 0, 1 / height, -left / width, -top / height))
        return pattern


def linear(*stops, start=(0, 0), end=(1, 1)):
    return Gradient(cairo.LinearGradient, (*start, *end), stops)


def vertical(*stops):
    return linear(*stops, end=(0, 1))


def horizontal(*stops):
    return linear(*stops, end=(1, 0))


def radial(*stops, centre=(0.5, 0.5), radius=0.5):
    return Gradient(cairo.RadialGradient, (*centre, 0, *centre, radius), stops)
