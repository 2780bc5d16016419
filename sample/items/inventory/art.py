"""The cells of the bag and the storage."""

from kit import *

sheet = Sheet("packageui")
sheet["packageui_iconrect"] = cell(58)
sheet["packageui_block"] = Picture(52, 52).fill(rect(0, 0, 52, 52, 4), alpha(INK, 0.45)).put(
    glyph("lock", GREY, 26), opacity=0.7)
