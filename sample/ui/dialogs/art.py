"""The pictures of the dialogs and of the tooltip strip."""

from kit import *

sheet = Sheet("dialogs")
sheet["messagebox_checkback"] = check_box(24)
sheet["messagebox_checksign"] = tick(24)
sheet["inlove_heart"] = glyph("heart", PINK, 56)

# The strip is drawn over its text, so its ground has to let the text through.
rim = notched(2, 7, 456, 40, 8)
ground = vertical(*(alpha(INK, opacity) for opacity in (1, 0.7, 0.14, 0.1, 0.14, 0.7, 1)))
save_picture(UI + "ui_tip_back.png", gild(Picture(460, 54).fill(rim, ground), rim, 2))
