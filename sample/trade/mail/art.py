"""The mailbox's pictures: a sealed letter for a mail not yet read, an opened one for a read mail."""

from kit import *


def letter(opened):
    paper = Picture(40, 32)
    paper.fill(rect(3, 6, 34, 22), vertical(PAPER, darker(PAPER)), BRONZE)
    if opened:
        paper.stroke("M3 6 L20 0 L37 6", BRONZE, 1.5)
        paper.fill(rect(8, 3, 24, 12), PAPER, GREY)
    else:
        paper.stroke("M3 6 L20 18 L37 6", BRONZE, 1.5)
        paper.fill(circle(20, 17, 5), vertical(RED, darker(RED)), darker(RED))
    return paper if opened else paper.glowing(GOLD)


sheet = Sheet("mailui")
sheet["mailui_new"] = letter(opened=False)
sheet["mailui_read"] = letter(opened=True).faded(0.8)
sheet["mailui_stamp"] = glyph("mail", GOLD, 22)
