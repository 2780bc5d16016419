"""The shared sheet. styles.xml loads it, so every layout can use its frames."""

from kit import *

sheet = Sheet("kit")
for name, make in KIT_FRAMES.items():
    sheet[name] = make()

# Frames that the code of several features names.
add_states(sheet, "util_{}btn", button())
sheet["util_checkback"] = check_box()
sheet["util_checkbackh"] = check_box().put(tick())
sheet["util_checksign"] = tick()
sheet["util_icon_frame"] = cell()
sheet["util_icon_frameh"] = cell(selected=True)
sheet["util2_item_frame_bcak"] = cell()
sheet["util_icon_lock"] = glyph("lock", BRONZE, 32)
sheet["util_tishi"] = dot()
sheet["util_shuijing"] = kit_frame("kit_crystal")
sheet["util_zuanshi"] = kit_frame("kit_diamond")
