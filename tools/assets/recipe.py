"""What a recipe, a Python file in a feature's folder, uses to put things into the resource pack."""

import sys
from pathlib import Path

from assets.content import Content, File, Frame
from assets.errors import Place
from assets.formats import bitmap_font as font_format
from assets.formats import bsprite
from assets.formats.bsprite import Step

__all__ = ["UI", "ICON", "SCENE", "EFFECT", "Step", "Sheet", "beside", "save_file", "save_picture", "save_animations",
           "save_effect", "save_font", "save_sound", "save_music"]

UI = "Art/UI/"
ICON = "Art/ICON/"
SCENE = "Art/Scene2/"
EFFECT = "Art/Effect/"

_content = _script = _script_name = None


def begin(script, name):
    """Called by the builder before it runs a recipe. Returns the content that the recipe will fill."""
    global _content, _script, _script_name
    _content, _script, _script_name = Content(), str(script), name
    return _content


def _calling_line():
    frame = sys._getframe()
    while frame.f_code.co_filename != _script:
        frame = frame.f_back
    return Place(_script_name, frame.f_lineno)


def beside(name):
    """The path of an SVG file in the recipe's folder."""
    return Path(_script).with_name(name)


class Sheet:
    """A sprite sheet, filled by `sheet["frame"] = picture`. Several recipes may add frames to one sheet."""

    def __init__(self, name, folder=UI + "ccbResources/", density=2):
        self.path, self.density = folder + name, density

    def __setitem__(self, name, picture):
        png = picture.at_density(self.density).png()
        _content.add_frame(name, Frame(self.path, png, self.density, picture.insets, _calling_line()))


def save_file(path, data):
    _content.add_file(path, File(data.encode() if isinstance(data, str) else data, _calling_line()))


def save_picture(path, picture):
    """A .png file, which keeps the picture's density, or a .jpg file."""
    save_file(path, picture.jpeg() if path.endswith(".jpg") else picture.png())


def save_animations(path, animations, origin=None):
    """PATH.bsprite from lists of pictures (a tenth of a second each) or Steps. The origin defaults to the centre."""
    animations = [[step if isinstance(step, Step) else Step(step) for step in steps] for steps in animations]
    first = animations[0][0].picture
    save_file(path + ".bsprite", bsprite.encode(animations, origin or (first.width / 2, first.height / 2)))


def save_effect(name, pictures, origin=None):
    save_animations(EFFECT + name, [pictures], origin)


def save_font(path, glyphs, overlap=0):
    """PATH, which ends in .fnt, and its picture from {character: picture}."""
    picture_path = path.removesuffix(".fnt") + ".png"
    description, picture = font_format.encode(picture_path.rpartition("/")[2], glyphs, overlap)
    save_file(path, description)
    save_file(picture_path, picture)


def save_sound(name, sound, volume=0.3):
    """`name` is what the game plays, such as "UISound/check"; the loudest sample is brought to the volume."""
    save_file(f"Audio/{name}.ogg", sound.ogg(volume))


def save_music(name, sound, volume=0.3):
    save_sound("Background/" + name, sound, volume)
