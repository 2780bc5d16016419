"""The send-flowers dialog's frame."""

from kit import *

Sheet("songhuaui")["songhuaui_frame"] = window().stretched(380, 270)
