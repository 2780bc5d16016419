"""What stands on a map."""

from typing import NamedTuple

from assets.draw.picture import Picture


class Prop(NamedTuple):
    picture: Picture
    foot: tuple  # The point of the picture that is put on the prop's place.
    footprints: tuple = ()  # The blocked ground: (centre x, width, depth) of boxes that reach back from the foot.


def prop(width, height, draw, *footprints, below=14):
    """Calls draw(picture) with (0, 0) at the foot, so that what stands on the ground has a negative y."""
    picture = Picture(width, height + below)
    with picture.transform(width / 2, height):
        draw(picture)
    return Prop(picture, (width / 2, height), footprints)
