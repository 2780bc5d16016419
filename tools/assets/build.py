"""The build from end to end."""

import contextlib
import io
import multiprocessing
import os
import runpy
import sys
import traceback
import zipfile
from collections import defaultdict
from functools import partial
from pathlib import Path

from assets import database, layouts, recipe
from assets.cache import digest
from assets.content import Content, File
from assets.draw.picture import svg
from assets.errors import SourceError
from assets.files import replace_file
from assets.formats import cipher, pack, sheet
from assets.sources import BUILDER

FONT = Path("/usr/share/fonts/truetype/wqy/wqy-microhei.ttc")


def build(sources, cache, output, key):
    """Writes the application package and the resource pack into the output folder, and returns the content."""
    content = Content()
    for made in _run_steps(cache, _recipe_steps(sources)):
        content.merge(made)
    for made in _run_steps(cache, _sheet_steps(sources, content)):
        content.merge(made)
    _add_plain_files(sources, content)
    layouts.check(content)

    package = {name: path.read_bytes() for path, name in sources.below("package")}
    package["DF41.db"] = cipher.encrypt(database.build(sources), key)
    package["yuan.zip"] = cache.get(digest("yuan.zip", FONT.stat().st_size), _font_archive)

    replace_file(output / "brworld.opk", pack.encode(content.files))
    for name, data in package.items():
        replace_file(output / "assets" / name, data)
    for path in (output / "assets").rglob("*"):
        if path.is_file() and str(path.relative_to(output / "assets")) not in package:
            path.unlink()
    cache.drop_unused()
    return content


def _run_steps(cache, steps):
    """The results of (key, make) pairs. Those that the cache lacks are made side by side, each in a fresh process."""
    missing = [step for step in steps if not cache.holds(step[0])]
    if missing:
        with multiprocessing.Pool(min(len(missing), _workers()), maxtasksperchild=1) as pool:
            printed = pool.starmap(partial(_make_quietly, cache), missing, chunksize=1)
        # Written here, step by step: what the workers print at once would mix within a line.
        sys.stdout.writelines(text if text.endswith("\n") else text + "\n" for text in printed if text)
        sys.stdout.flush()
    return [cache.get(key, make) for key, make in steps]


def _make_quietly(cache, key, make):
    """Makes one step in a worker, and returns what it printed instead of printing it."""
    printed = io.StringIO()
    try:
        with contextlib.redirect_stdout(printed):
            cache.get(key, make)
    except BaseException:
        sys.stdout.write(printed.getvalue())  # It may tell what went wrong.
        raise
    return printed.getvalue()


def _workers():
    """As many as the build may use: QIVO_JOBS, like the compilers and the tests, or else one a processor."""
    jobs = os.environ.get("QIVO_JOBS", "")
    return int(jobs) if jobs.isdigit() and int(jobs) > 0 else multiprocessing.cpu_count()


def _recipe_steps(sources):
    keys = {path: _recipe_key(sources, path) for path in sources.recipes()}
    return [(key, partial(_run_recipe, sources, path, key)) for path, key in keys.items()]


def _recipe_key(sources, path):
    return digest(sources.place(path), *sources.inputs(path))


def _run_recipe(sources, path, key):
    sys.dont_write_bytecode = True  # Bytecode is trusted by date and size, which can miss a quick edit.
    sys.path.insert(0, str(sources.folder))
    content = recipe.begin(path, sources.place(path).file)
    try:
        runpy.run_path(str(path))
    except SourceError:
        raise
    except Exception as error:
        lines = [frame.lineno for frame in traceback.extract_tb(error.__traceback__) if frame.filename == str(path)]
        line = lines[-1] if lines else getattr(error, "lineno", 1)
        detail = "".join(traceback.format_tb(error.__traceback__, limit=-2)).rstrip()
        raise SourceError(sources.place(path, line), f"{type(error).__name__}: {error}\n{detail}") from None
    if _recipe_key(sources, path) != key:
        raise SourceError(sources.place(path), "its sources changed while it ran; build again")
    return content


def _sheet_steps(sources, content):
    sheets = defaultdict(dict)
    for name, frame in content.frames.items():
        sheets[frame.sheet][name] = frame
    code = sources.inputs(BUILDER / "formats/sheet.py")
    return [(digest(frames, *code), partial(sheet.encode, path, frames)) for path, frames in sheets.items()]


def _add_plain_files(sources, content):
    layout_files = [(path, recipe.UI + path.name) for pattern in layouts.PATTERNS for path in sources.matching(pattern)]
    for path, name in [*layout_files, *sources.below("pack")]:
        place = sources.place(path)
        if path.suffix == ".svg":
            try:
                content.add_file(name.removesuffix(".svg") + ".png", File(svg(path).png(), place))
            except ValueError as error:
                raise SourceError(place, str(error)) from None
        else:
            content.add_file(name, File(path.read_bytes(), place))


def _font_archive():
    data = io.BytesIO()
    with zipfile.ZipFile(data, "w") as archive:
        archive.writestr(zipfile.ZipInfo("yuan.ttf"), FONT.read_bytes(), zipfile.ZIP_DEFLATED)
    return data.getvalue()
