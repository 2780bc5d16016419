"""Arranges many small images on one large one."""

import io
import math

import numpy
from PIL import Image
from PIL.PngImagePlugin import PngInfo

MAX_SIDE = 2048  # What every phone's GPU takes.


def arrange(images, border):
    """The atlas and each image's top left corner on it. Equal images share a place.

    Each image's edge is repeated into its border, so that filtering neither fades it nor mixes in a neighbour.
    """
    keys = [(image.size, image.tobytes()) for image in images]
    unique = sorted(dict(zip(keys, images)).items(), key=lambda item: (-item[1].height, -item[1].width))
    sizes = [(image.width + 2 * border, image.height + 2 * border) for _, image in unique]
    square = math.isqrt(sum(w * h for w, h in sizes) * 5 // 4) & ~3
    width = max(min(square, MAX_SIDE), *(w for w, _ in sizes))
    corners = _shelve(sizes, width)
    height = max(y + h for (_, y), (_, h) in zip(corners, sizes))
    if max(width, height) > MAX_SIDE:
        raise ValueError(f"the pictures need {width} x {height} pixels, and a texture holds {MAX_SIDE} x {MAX_SIDE}")

    atlas = Image.new("RGBA", (width, height))
    places = {}
    for (key, image), (x, y) in zip(unique, corners):
        places[key] = x + border, y + border
        atlas.paste(Image.fromarray(numpy.pad(image, ((border, border), (border, border), (0, 0)), "edge")), (x, y))
    return atlas, [places[key] for key in keys]


def _shelve(sizes, width):
    """Puts each rectangle, tallest first, on the first shelf with room for it."""
    shelves = []  # [top, used width]
    bottom = 0
    corners = []
    for w, h in sizes:
        shelf = next((shelf for shelf in shelves if shelf[1] + w <= width), None)
        if not shelf:
            shelf = [bottom, 0]
            shelves.append(shelf)
            bottom += h
        corners.append((shelf[1], shelf[0]))
        shelf[1] += w
    return corners


def png(image, density=1):
    notes = PngInfo()
    if density != 1:
        notes.add_text("density", str(density))
    data = io.BytesIO()
    image.save(data, "PNG", compress_level=3, pnginfo=notes)
    return data.getvalue()
