"""The resource pack: a header, a table ordered by the hash of each path, and zlib-compressed bodies."""

import struct
import zlib

from assets.errors import SourceError

HEADER = struct.Struct("<4s4I")
ENTRY = struct.Struct("<3I32s")
VERSION = 1
ALREADY_COMPRESSED = (".png", ".jpg", ".ogg", ".bsprite")
MASK = 0xFFFFFFFF


def path_key(path):
    """SuperFastHash of the path in UTF-16, whose length is always even."""
    data = path.encode("utf-16-le")
    value = len(data)
    for low, high in struct.iter_unpack("<2H", data[:len(data) & ~3]):
        value = (value + low) & MASK
        value = ((value << 16) ^ (high << 11) ^ value) & MASK
        value = (value + (value >> 11)) & MASK
    if len(data) & 3:
        value = (value + int.from_bytes(data[-2:], "little")) & MASK
        value = (value ^ (value << 11)) & MASK
        value = (value + (value >> 17)) & MASK
    for left, right in ((3, 5), (4, 17), (25, 6)):
        value = (value ^ (value << left)) & MASK
        value = (value + (value >> right)) & MASK
    return value


def encode(files):
    paths = {}
    for path, file in files.items():
        other = paths.setdefault(path_key(path), path)
        if other != path:
            raise SourceError(file.place, f'"{path}" has the same hash as "{other}": rename one')

    offset = HEADER.size + ENTRY.size * len(paths)
    table = [HEADER.pack(b"OPK2", VERSION, len(paths), HEADER.size, offset)]
    bodies = []
    for key, path in sorted(paths.items()):
        data = files[path].data
        stored = zlib.compress(data, 0 if path.endswith(ALREADY_COMPRESSED) else 6)
        table.append(ENTRY.pack(key, offset, len(stored), path.rpartition("/")[2].encode()))
        bodies.append(struct.pack("<I", len(data)) + stored)
        offset += len(bodies[-1])
    return b"".join(table + bodies)
