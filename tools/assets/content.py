"""What the sources amount to: files for the pack, and frames that are yet to be gathered into sheets."""

from dataclasses import dataclass, field
from typing import NamedTuple

from assets.errors import Place, SourceError


class File(NamedTuple):
    data: bytes
    place: Place


class Frame(NamedTuple):
    sheet: str  # The path in the pack, without extension.
    png: bytes
    density: int
    insets: tuple | None  # Left, top, right and bottom, in points.
    place: Place


@dataclass
class Content:
    files: dict[str, File] = field(default_factory=dict)
    frames: dict[str, Frame] = field(default_factory=dict)

    def add_file(self, path, file):
        _add(self.files, "file", path, file)

    def add_frame(self, name, frame):
        """Frame names are unique across sheets, because the game looks frames up by name alone."""
        _add(self.frames, "frame", name, frame)

    def merge(self, other):
        for path, file in other.files.items():
            self.add_file(path, file)
        for name, frame in other.frames.items():
            self.add_frame(name, frame)


def _add(table, kind, name, item):
    if name in table:
        raise SourceError(item.place, f'the {kind} "{name}" is already made at {table[name].place}')
    table[name] = item
