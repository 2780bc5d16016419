"""Animation files: one image, rectangles of it, and numbered animations made of timed steps."""

import struct
from typing import NamedTuple

from assets.formats import atlas

FIRST_ANIMATION = 0x3000
PNG = 0


class Step(NamedTuple):
    picture: object
    tenths: int = 1  # How long the step shows.
    in_front: bool = True  # For weapons and wings: whether the step is drawn over the body.


def encode(animations, origin):
    """origin is the point of the pictures, from their top left corner, that is put on the owner's position."""
    steps = [step for animation in animations for step in animation]
    images = [step.picture.at_density(1).image() for step in steps]
    boxes = [image.getbbox() or (0, 0, 1, 1) for image in images]
    boxes = [(left - 1, top - 1, right + 1, bottom + 1) for left, top, right, bottom in boxes]
    sheet, corners = atlas.arrange([image.crop(box) for image, box in zip(images, boxes)], border=0)

    count = struct.Struct("<H").pack
    data = [count(len(steps))]
    for index, ((left, top, right, bottom), (x, y)) in enumerate(zip(boxes, corners)):
        data.append(struct.pack("<HB5H", index, 0, 0, x, y, right - left, bottom - top))
    data.append(count(len(steps)))
    for index, (left, top, _, _) in enumerate(boxes):
        data.append(struct.pack("<3H2hB", index, 1, index, left - round(origin[0]), top - round(origin[1]), 0))
    data.append(count(len(animations)))
    frame_ids = iter(range(len(steps)))
    for number, animation in enumerate(animations):
        data.append(struct.pack("<2H", FIRST_ANIMATION + number, len(animation)))
        data += (struct.pack("<2H2hB", next(frame_ids), step.tenths, 0, 0, step.in_front) for step in animation)
    image = atlas.png(sheet)
    data += count(1), struct.pack("<HBI", 0, PNG, len(image)), image
    return b"".join(data)
