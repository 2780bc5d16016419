"""A contact sheet, for looking at what the recipes drew."""

import io
import re
import textwrap

from PIL import Image, ImageDraw

WIDTH = 1600
GAP = 8
LINE_HEIGHT = 11
LETTER_WIDTH = 6
LEAST_CELL_WIDTH = 72
PNG_MAGIC = b"\x89PNG"


def _images(content, pattern):
    for name, frame in content.frames.items():
        if re.search(pattern, f"{frame.sheet}/{name}"):
            yield name, frame.png
    sheets = {frame.sheet + ".png" for frame in content.frames.values()}
    for path, file in content.files.items():
        if re.search(pattern, path) and path.endswith((".png", ".jpg", ".bsprite")) and path not in sheets:
            yield path, file.data[file.data.index(PNG_MAGIC):] if path.endswith(".bsprite") else file.data


def contact_sheet(content, pattern, path):
    cells = []
    x = y = bottom = GAP
    for name, data in _images(content, pattern):
        image = Image.open(io.BytesIO(data)).convert("RGBA")
        image.thumbnail((WIDTH - 2 * GAP, WIDTH))
        width = max(image.width, LEAST_CELL_WIDTH)
        if x + width > WIDTH:
            x, y = GAP, bottom
        caption = textwrap.wrap(name.encode("ascii", "replace").decode(), width // LETTER_WIDTH)
        cells.append((image, x, y, caption))
        x += width + GAP
        bottom = max(bottom, y + image.height + LINE_HEIGHT * len(caption) + GAP)

    sheet = Image.new("RGBA", (WIDTH, bottom), "#46505a")
    for image, x, y, caption in cells:
        sheet.alpha_composite(image, (x, y))
        ImageDraw.Draw(sheet).text((x, y + image.height), "\n".join(caption), spacing=0)
    sheet.save(path)
    print(f"{len(cells)} pictures in {path}")
