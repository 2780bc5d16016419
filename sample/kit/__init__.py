"""The sample game's look. `from kit import *` gives a recipe all it needs; see docs/sample-assets.md."""

from assets.draw.paint import *
from assets.draw.picture import *
from assets.draw.shapes import *
from assets.recipe import *
from assets.synth import *
from kit.controls import *
from kit.effects import *
from kit.frames import *
from kit.glyphs import *
from kit.icons import *
from kit.lettering import *
from kit.ornaments import *
from kit.palette import *
from kit.panels import *
