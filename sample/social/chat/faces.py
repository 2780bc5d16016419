"""The chat's animated faces: two pictures and a layout for each, and the picker's grid of them."""

from kit import *

SIZE = 32
SHOWN_SIZE = 24
CELL = 45
COLUMNS = 4
FOLDER = "Art/face/"
FEATURE = "#4a2408"
EYES = (11, 21)


def head(color=YELLOW):
    skin = radial(lighter(color, 0.55), (0.6, color), mix(color, ORANGE, 0.7), centre=(0.4, 0.3), radius=0.75)
    return Picture(SIZE, SIZE).fill(circle(16, 16, 14), skin, darker(ORANGE, 0.5), 1)


def pen(face, data, width=1.7):
    return face.stroke(data, FEATURE, width)


def open_eye(face, x):
    face.fill(ellipse(x, 13, 1.8, 2.6), FEATURE).fill(circle(x - 0.5, 12, 0.7), WHITE)


def closed_eye(face, x, bend=-4):
    pen(face, f"M{x - 3} 14 q3 {bend} 6 0")


def eyes(face, closed=False, bend=-4):
    for x in EYES:
        closed_eye(face, x, bend) if closed else open_eye(face, x)
    return face


def drop(face, x, y):
    return face.fill(f"M{x} {y} q5 7 0 8 q-5 -1 0 -8", CYAN, darker(BLUE), 0.6)


def smile(beat):
    return pen(eyes(head(), beat), "M10 20 q6 6 12 0")


def laugh(beat):
    gape = 11 + 2 * beat
    face = eyes(head(), True).fill(f"M8 18 h16 c0 {gape} -16 {gape} -16 0", FEATURE)
    return face.fill(rect(10, 18.5, 12, 2.2), WHITE).fill(ellipse(16, 24 + 2 * beat, 3.5, 1.6), PINK)


def cry(beat):
    face = head()
    for x in EYES:
        face.fill(rect(x - 2, 15, 4, 7 + 5 * beat, 2), CYAN)
    return pen(eyes(face, True, 2), "M13 24 q3 -5 6 0")


def angry(beat):
    face = eyes(head(mix(YELLOW, RED, 0.5 + 0.35 * beat)))
    return pen(pen(face, "M7 8 l7 3.5 M25 8 l-7 3.5", 2), "M11 24 q5 -5 10 0")


def love(beat):
    face = pen(head(), "M11 21 q5 6 10 0")
    for x in (10, 22):
        face.put(glyph("heart", RED, 12 + 3 * beat), x, 13)
    return face


def cool(beat):
    face = head().fill("M3 10 h26 l-2 6 q-4 4 -9 0 l-2 -3 l-2 3 q-5 4 -9 0 z", INK)
    return pen(face.put(sparkle(WHITE, 9), 9 + 14 * beat, 13), "M12 23 q6 2 10 -2")


def shock(beat):
    face = head().fill(ellipse(16, 23, 2.5 + beat, 3 + beat), FEATURE)
    for x in EYES:
        face.fill(circle(x, 12, 3.8 + 0.6 * beat), WHITE, FEATURE, 0.8).fill(circle(x, 12, 1.4), FEATURE)
    return face


def sweat(beat):
    return drop(pen(eyes(head(), True, 0), "M10 22 q3 -2 6 0 q3 2 6 0"), 26, 4 + 5 * beat)


def sleep(beat):
    face = eyes(head(), True, 4).fill(circle(16, 23, 1.6 + beat), FEATURE)
    return face.text("Z", 25 + beat, 8 - 2 * beat, 10 + 3 * beat, WHITE, BLUE, 1)


def dizzy(beat):
    face = pen(head(), "M10 23 q2 -3 4 0 q2 3 4 0 q2 -3 4 0")
    for x in (10, 22):
        with face.transform(x, 13, rotate=180 * beat):
            pen(face, "M0 0 c0 -1.4 2 -1.4 2 0 c0 3 -4.4 3 -4.4 0 c0 -4.6 6.8 -4.6 6.8 0", 1.1)
    return face


def shy(beat):
    face = pen(eyes(head(), beat, 3), "M13 22 q3 3 6 0")
    for x in (7.5, 24.5):
        face.fill(ellipse(x, 19, 3.6, 2.4), alpha(PINK, 0.7 + 0.3 * beat))
    return face


def cheeky(beat):
    face = head().fill(rect(14, 21, 7, 5 + 2 * beat, 3), PINK, FEATURE, 0.8)
    open_eye(face, EYES[0])
    closed_eye(face, EYES[1]) if beat else open_eye(face, EYES[1])
    return pen(face, "M9 20 q7 3 14 0")


def layout(name):
    return f"""<layout sheets="../UI/ccbResources/chatui.plist">
  <node size="{SHOWN_SIZE} {SHOWN_SIZE}">
    <sprite id="face" frame="face_{name}0" pos="50% 50%" scale="{SHOWN_SIZE / SIZE}"/>
  </node>
  <timeline name="anim" loop="true" length="1">
    <track node="face" frame="0: face_{name}0; 0.55: face_{name}1" offset="0: 0 0; 0.55: 0 0; 0.7: 0 1; 1: 0 0"/>
  </timeline>
</layout>
"""


def cell(name):
    picture = f'<img src="{FOLDER}{name}.png"/>'
    return f'<td width="{CELL}" height="{CELL}" align="center" valign="middle">{picture}</td>'


sheet = Sheet("chatui")
cells = []
for draw in (smile, laugh, cry, angry, love, cool, shock, sweat, sleep, dizzy, shy, cheeky):
    name = draw.__name__
    for beat in (0, 1):
        sheet[f"face_{name}{beat}"] = draw(beat)
    save_picture(f"{FOLDER}{name}.png", draw(0))
    save_file(f"{FOLDER}{name}.ccbi", layout(name))
    cells.append(cell(name))

rows = "".join(f"<tr>{''.join(cells[first : first + COLUMNS])}</tr>\n" for first in range(0, len(cells), COLUMNS))
save_file(FOLDER + "facetable", f'<table cellpadding="0" cellspacing="0">\n{rows}</table>')
