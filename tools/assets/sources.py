"""Finds the sources under sample/ by their kind, so that there is no list of them to keep."""

import hashlib
import os
import re
from pathlib import Path

from assets.errors import Place, SourceError

BUILDER = Path(__file__).resolve().parent
IMPORT = re.compile(r"^\s*(?:from ([\w.]+) import (\([^)]*\)|.*)|import ([\w.]+))", re.MULTILINE)
SERVER_CODE = (".h", ".cpp")


def _walk(top):
    for folder, subfolders, names in os.walk(top):
        subfolders[:] = sorted(name for name in subfolders if name != "__pycache__")
        yield from (Path(folder, name) for name in sorted(names) if name[0] != "." and not name.endswith(SERVER_CODE))


class Sources:
    def __init__(self, root):
        self.root = root
        self.folder = root / "sample"
        self.files = list(_walk(self.folder))

    def state(self):
        """A digest that changes whenever a source or the builder itself is touched."""
        stats = ((path, path.stat()) for path in [*self.files, *_walk(BUILDER)])
        listing = "".join(f"{path} {stat.st_size} {stat.st_mtime_ns}\n" for path, stat in stats)
        return hashlib.sha256(listing.encode()).hexdigest()

    def place(self, path, line=1):
        return Place(str(path.relative_to(self.root)), line)

    def text(self, path):
        data = path.read_bytes()
        try:
            return data.decode("utf-8-sig")
        except UnicodeDecodeError as error:
            raise SourceError(self.place(path, data.count(b"\n", 0, error.start) + 1), "not UTF-8") from None

    def matching(self, pattern):
        """The files of that name, except those that go into the pack or the package as they are."""
        return [path for path in self.files
                if path.match(pattern) and not {"pack", "package"} & set(path.relative_to(self.folder).parts[:-1])]

    def below(self, folder_name):
        """(file, path within that folder) for the files below any folder of that name."""
        for path in self.files:
            parts = path.relative_to(self.folder).parts
            if folder_name in parts[:-1]:
                yield path, "/".join(parts[parts.index(folder_name) + 1:])

    def recipes(self):
        """The Python files to run. Those in packages are libraries for the others."""
        return [path for path in self.matching("*.py") if not (path.parent / "__init__.py").exists()]

    def inputs(self, script):
        """Every file that can change what a script makes: itself, what it imports, and the SVG files beside it."""
        found = {}
        waiting = [script]
        while waiting:
            path = waiting.pop()
            if path not in found:
                found[path] = path.read_bytes()
                waiting += self._imported_by(found[path].decode(errors="replace"))
        return [*found.values(), *(path.read_bytes() for path in sorted(script.parent.glob("*.svg")))]

    def _imported_by(self, code):
        for package, names, module in IMPORT.findall(code):
            for name in [module] if module else [package, *(f"{package}.{n}" for n in re.findall(r"\w+", names))]:
                for top in (self.folder, BUILDER.parent):
                    stem = top.joinpath(*name.split("."))
                    yield from (path for path in (stem.with_suffix(".py"), stem / "__init__.py") if path.exists())
