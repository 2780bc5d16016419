"""Arranges many small images on one large one."""

import io
import math
import struct
import zlib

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


# Rows are written without a PNG filter: a filter makes the file hardly smaller for drawn pictures with wide even areas,
# while undoing it (above all the Paeth filter that an encoder's adaptive choice favours) more than doubles the time
# that the game spends decoding a large sheet. Level 6 then keeps the files as small as before.
_COMPRESS_LEVEL = 6
_NO_FILTER = b"\0"
# A picture's rows go in strips of about this many bytes, each compressed from a fresh start into a data chunk of its
# own, so that the game can inflate the strips on several threads at once; the private chunk "spLT" gives the rows of
# a strip. A smaller picture is one strip, which the game then still inflates with its own decoder, two to four times
# faster than the general one for the small sheets and icons that a window shows. Any other reader sees an ordinary
# PNG.
_STRIP_BYTES = 1 << 18
_STRIP_CHUNK = b"spLT"
_COLOUR_TYPES = {"RGBA": 6, "RGB": 2}
_BIT_DEPTH = 8


def _chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))


def png(image, density=1):
    """A PNG of the picture; its density, when not 1, in a text chunk named "density"."""
    if image.mode not in _COLOUR_TYPES:
        notes = PngInfo()
        if density != 1:
            notes.add_text("density", str(density))
        data = io.BytesIO()
        image.save(data, "PNG", compress_level=3, pnginfo=notes)
        return data.getvalue()
    width, height = image.size
    row = width * len(image.mode)
    pixels = image.tobytes()
    rows = b"".join(_NO_FILTER + pixels[y * row:(y + 1) * row] for y in range(height))
    header = struct.pack(">IIBBBBB", width, height, _BIT_DEPTH, _COLOUR_TYPES[image.mode], 0, 0, 0)
    text = _chunk(b"tEXt", b"density\0" + str(density).encode()) if density != 1 else b""
    return b"\x89PNG\r\n\x1a\n" + _chunk(b"IHDR", header) + text + _data_chunks(rows, 1 + row, height) + _chunk(b"IEND", b"")


def _data_chunks(rows, stride, height):
    strip_rows = min(height, max(1, _STRIP_BYTES // stride))
    compressor = zlib.compressobj(_COMPRESS_LEVEL)
    chunks = [_chunk(_STRIP_CHUNK, struct.pack(">I", strip_rows))]
    for top in range(0, height, strip_rows):
        last = top + strip_rows >= height
        data = compressor.compress(rows[top * stride:(top + strip_rows) * stride])
        chunks.append(_chunk(b"IDAT", data + compressor.flush(zlib.Z_FINISH if last else zlib.Z_FULL_FLUSH)))
    return b"".join(chunks)
