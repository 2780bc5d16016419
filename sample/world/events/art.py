"""What the world's own effects show and play."""

from kit import *

sheet = Sheet("mainui")
sheet["mainui_HCT_CRIT"] = lettering("暴击", 18, ORANGE)

save_font("Art/Scene/font.fnt", font_glyphs("连斩0123456789", 28, WHITE), overlap=4)
save_effect("kaifuhuodong", aura(GOLD, 72))

save_sound("SkillSound/relive", bell("C5") + bell("G5").after(0.12) + bell("C6").after(0.24))
save_sound("SkillSound/aquest", pluck("G4") + pluck("D5").after(0.1))
save_sound("SkillSound/cquest", pluck("G4") + pluck("D5").after(0.1) + bell("G5").after(0.2))
for beats, name in enumerate(("dashatesha", "wurennengdang", "chaoshen"), 1):
    save_sound("NPCTalk/" + name, drum(90) + bell("D5").after(0.1) + drum(90 + 20 * beats).after(0.25))
