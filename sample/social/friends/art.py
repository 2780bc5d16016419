"""The wedding ring's icon."""

from kit import *

save_picture(f"{ICON}item_wedding_ring.png", item_icon("ring", PINK))
