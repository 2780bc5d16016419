"""The sounds of skills."""

from assets.recipe import save_sound
from assets.synth import bell, drum, melody, noise, tone

SOUNDS = {
    "fire": noise(0.55, 500, attack=0.1) + drum(90, 0.3).after(0.15) + noise(0.3, 2600).after(0.15) * 0.3,
    "wind": noise(0.3, 1100, attack=0.15) + noise(0.3, 1900, attack=0.12).after(0.15) * 0.8,
    "quake": drum(55, 0.6).after(0.1) + noise(0.7, 220).after(0.1) + drum(80, 0.3).after(0.25) * 0.5,
    "thunder": noise(0.12, 4200) + noise(0.8, 260).after(0.04) + drum(60, 0.5).after(0.05),
    "ice": melody("E7 B6 G7 D7", 0.05, bell) * 0.5 + noise(0.4, 5200, attack=0.05) * 0.5,
    "magic": tone(520, 0.3, 1250, attack=0.08, vibrato=0.04) * 0.5 + bell("E6", 0.4).after(0.15) * 0.3,
    "venom": tone(300, 0.25, 130, vibrato=0.3) * 0.6 + noise(0.35, 3200, attack=0.1) * 0.4,
    "bite": noise(0.1, 900) + drum(130, 0.12).after(0.04),
}

for name, sound in SOUNDS.items():
    save_sound("SkillSound/" + name, sound)
