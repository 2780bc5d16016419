"""Checks that every layout is well-formed and that the frames and files it names exist."""

import posixpath
from typing import NamedTuple
from xml.parsers import expat

from assets.errors import Place, SourceError

PATTERNS = ("*.ccbi", "*styles.xml")
FRAME_ATTRIBUTES = ("frame", "normal", "pressed", "disabled", "signSprite")
FILE_ATTRIBUTES = ("styles", "sheets", "src", "image")


class Element(NamedTuple):
    name: str
    attributes: dict
    place: Place
    repeats: list  # The attributes of the enclosing repeats, innermost last.


def check(content):
    layouts = {path: _parse(file) for path, file in content.files.items()
               if path.endswith(tuple(pattern[1:] for pattern in PATTERNS))}
    for path, elements in layouts.items():
        for element in elements:
            for name in _files_named(path, element):
                if name not in content.files:
                    raise SourceError(element.place, f'no source makes the file "{name}"')
    for path, elements in layouts.items():
        loaded = _files_loaded(path, layouts, set())
        for element in elements:
            for name in _frames_named(element):
                _check_frame(content, loaded, name, element.place)


def _check_frame(content, loaded, name, place):
    if name not in content.frames:
        raise SourceError(place, f'no sheet has the frame "{name}"')
    sheet = content.frames[name].sheet + ".plist"
    if sheet not in loaded:
        raise SourceError(place, f'the frame "{name}" is in {sheet}, which "sheets" does not list')


def _parse(file):
    elements = []
    open_elements = []
    parser = expat.ParserCreate()

    def start(name, attributes):
        repeats = [element.attributes for element in open_elements if element.name == "repeat"]
        elements.append(Element(name, attributes, file.place._replace(line=parser.CurrentLineNumber), repeats))
        open_elements.append(elements[-1])

    parser.StartElementHandler = start
    parser.EndElementHandler = lambda name: open_elements.pop()
    try:
        parser.Parse(file.data, True)
    except expat.ExpatError as error:
        raise SourceError(file.place._replace(line=error.lineno), expat.ErrorString(error.code)) from None
    return elements


def _expanded(text, element):
    """What an attribute's text becomes in each copy of the innermost repeat."""
    if "{" not in text or not element.repeats:
        return [text] if text else []
    repeat = element.repeats[-1]
    values = repeat.get("values", "").split("|")
    count = int(repeat["count"]) if repeat.get("count", "").isdigit() else len(values)
    copies = (text.replace("{i}", str(i)).replace("{n}", str(i + 1)).replace("{value}", values[i % len(values)])
              for i in range(count))
    return [copy for copy in copies if copy]


def _frames_named(element):
    if element.name == "track":
        keys = element.attributes.get("frame", "").split(";")
        return [word for key in keys for word in key.partition(":")[2].split()[:1]]
    return [name for key in FRAME_ATTRIBUTES for name in _expanded(element.attributes.get(key, ""), element)]


def _files_named(path, element):
    keys = FILE_ATTRIBUTES + (("font",) if element.name == "bitmaptext" else ())
    names = [name for key in keys for word in element.attributes.get(key, "").split()
             for name in _expanded(word, element)]
    return [posixpath.normpath(posixpath.join(posixpath.dirname(path), name)) for name in names]


def _files_loaded(path, layouts, found):
    """The files that reading a layout reads, through its style files and includes too."""
    if path not in found:
        found.add(path)
        for element in layouts.get(path, []):
            for name in _files_named(path, element):
                _files_loaded(name, layouts, found)
    return found
