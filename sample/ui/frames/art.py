"""The pictures of the tabbed frame, the pop-up frame and the joystick."""

from kit import *


def frame_tab(chosen, outermost):
    color = RED if chosen else TEAL
    corner = 20 if outermost else 8
    outline = f"M1.5 64V{corner}Q1.5 2 {corner} 2H72Q78.5 2 78.5 8V64Z"
    ground = vertical(color, darker(color, 0.55)) if chosen else vertical(darker(color, 0.35), darker(color, 0.75))
    picture = Picture(80, 62).fill(outline, ground)
    return gild(picture, outline, 1.5) if chosen else picture.stroke(outline, BRONZE, 1)


tabs = Sheet("backgroundui")
for state, chosen in (("n", False), ("h", True)):
    tabs[f"util_{state}menuleft"] = frame_tab(chosen, True)
    tabs[f"util_{state}menucenter"] = frame_tab(chosen, False)
for name, symbol in dict(iconback="back", menurole="person", iconproperty="scroll", iconskill="book", iconguild="banner",
                         iconfriend="people", iconconsolid="hammer", menucloak="wing", menuauction="scales",
                         iconsystem="gear").items():
    tabs["util_" + name] = glyph(symbol, size=34)

popup = Sheet("util2")
clouds = Picture(692, 32)
for x, y, size in ((50, 14, 1.5), (150, 20, 1), (270, 12, 1.2), (400, 19, 1.6), (520, 12, 1), (630, 18, 1.3)):
    clouds.fill(CLOUD.placed(x, y, size), alpha(JADE, 0.22))
popup["util2_clouds"] = clouds
popup["util2_lantern"] = glyph("lantern", RED, 36)

hud = Sheet("mainui")
base = Picture(132, 132).fill(circle(66, 66, 62), alpha(NIGHT, 0.45)).stroke(circle(66, 66, 62), alpha(GOLD, 0.7), 2)
for direction, x, y in (("up", 66, 17), ("down", 66, 115), ("left", 17, 66), ("right", 115, 66)):
    base.put(arrow(direction, size=20).faded(0.8), x, y)
hud["mainui_joystickback"] = base
hud["mainui_joystick"] = round_button("taiji", size=68).faded(0.85)
hud["mainui_waik"] = highlight(color=WHITE)
