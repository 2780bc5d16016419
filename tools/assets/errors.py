"""How a fault in a source reaches its author."""

from typing import NamedTuple


class Place(NamedTuple):
    """A line of a source file, whose path is relative to the project's folder."""

    file: str
    line: int = 1

    def __str__(self):
        return f"{self.file}:{self.line}"


class SourceError(Exception):
    """A fault in a source. It reads like a compiler's message."""

    def __init__(self, place, message):
        super().__init__(place, message)

    def __str__(self):
        return "{}: error: {}".format(*self.args)
