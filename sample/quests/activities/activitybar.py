"""The activity bar's three buttons, and the fireworks that their hidden orders set off."""

from kit import *

bar = Sheet("activitybtnui")
bar["activitybtnui_lantern"] = glyph("lantern", RED, 28)
bar["activitybtnui_flower"] = glyph("flower", PINK, 28)
bar["activitybtnui_drum"] = glyph("star", GOLD, 28)
save_effect("yanhua", burst(PINK, 160, 8))
