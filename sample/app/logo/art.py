"""The logo screen's own small sheet, so that the first screen need not wait for the whole kit to be read."""

from kit import *

sheet = Sheet("logo")
sheet["logo_glow"] = kit_frame("kit_glow")
sheet["logo_divider"] = kit_frame("kit_divider")
