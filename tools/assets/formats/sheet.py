"""Sprite sheets, as docs/formats/sheets-and-maps.md describes them."""

import io
import plistlib

from PIL import Image

from assets.content import Content, File
from assets.errors import SourceError
from assets.formats import atlas


def encode(path, frames):
    """PATH.plist and PATH.png for {name: Frame}."""
    first = next(iter(frames.values()))
    for frame in frames.values():
        if frame.density != first.density:
            raise SourceError(frame.place, f"the sheet has the density {first.density} at {first.place}")

    images = [Image.open(io.BytesIO(frame.png)) for frame in frames.values()]
    try:
        picture, corners = atlas.arrange(images, border=first.density)
    except ValueError as error:
        raise SourceError(first.place, f"{path}: {error}") from None

    entries = {}
    for (name, frame), image, (x, y) in zip(frames.items(), images, corners):
        entries[name] = {"rect": f"{x} {y} {image.width} {image.height}"}
        if frame.insets:
            entries[name]["insets"] = " ".join(str(round(inset * frame.density)) for inset in frame.insets)
    description = {"texture": path.rpartition("/")[2] + ".png", "density": float(first.density), "frames": entries}
    return Content({path + ".plist": File(plistlib.dumps(description), first.place),
                    path + ".png": File(atlas.png(picture, first.density), first.place)})
