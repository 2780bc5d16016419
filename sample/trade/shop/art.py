"""The picture of honour points, for the dialog that asks how many pieces to buy."""

from kit import *

Sheet("buysetui")["buysetui_rongyudian"] = glyph("trophy", GOLD, 22)
