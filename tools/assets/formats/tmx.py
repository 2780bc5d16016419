"""Tiled maps, written as the editor saves them."""

import base64
import zlib
from xml.etree import ElementTree

TILE = 32


def _element(parent, tag, **attributes):
    return ElementTree.SubElement(parent, tag, {name: str(value) for name, value in attributes.items()})


def encode(image_name, image_size, layers, groups, hidden=()):
    """One tile set, `layers` as {name: array of tile ids, top row first} and `groups` as {name: objects}.

    An object is a dict of its name, its bottom left corner and size in map points, and any further properties.
    """
    rows, columns = next(iter(layers.values())).shape
    width, height = image_size
    root = ElementTree.Element("map", version="1.10", orientation="orthogonal", renderorder="right-down",
                               width=str(columns), height=str(rows), tilewidth=str(TILE), tileheight=str(TILE))
    tile_set = _element(root, "tileset", firstgid=1, name="ground", tilewidth=TILE, tileheight=TILE,
                        tilecount=(width // TILE) * (height // TILE), columns=width // TILE)
    _element(tile_set, "image", source=image_name, width=width, height=height)

    for name, tiles in layers.items():
        layer = _element(root, "layer", name=name, width=columns, height=rows, visible=int(name not in hidden))
        data = _element(layer, "data", encoding="base64", compression="zlib")
        data.text = base64.b64encode(zlib.compress(tiles.astype("<u4").tobytes())).decode()

    for name, objects in groups.items():
        group = _element(root, "objectgroup", name=name)
        for values in objects:
            values = {"width": 0, "height": 0, **values}
            box = {key: values.pop(key) for key in ("name", "x", "y", "width", "height")}
            box["y"] = rows * TILE - box["y"] - box["height"]
            properties = _element(_element(group, "object", **box), "properties")
            for key, value in values.items():
                _element(properties, "property", name=key, value=value)

    ElementTree.indent(root, " ")
    return ElementTree.tostring(root, "UTF-8", xml_declaration=True)
