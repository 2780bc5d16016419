"""The sounds of roles that the code and the role tables name."""

from assets.recipe import save_sound
from assets.synth import bell, drum, melody, noise, pluck, tone

VOICE = (1, 1), (2, 0.7), (3, 0.5), (4, 0.2)

SOUNDS = {
    "swing": noise(0.2, 1800, attack=0.08),
    "hit": drum(170, 0.14) + noise(0.08, 2400) * 0.6,
    "mdeath": tone(190, 0.5, 90, VOICE, attack=0.03) + drum(90).after(0.35),
    "fdeath": tone(440, 0.5, 240, VOICE, attack=0.03) + drum(110).after(0.35),
    "monsterdeath": tone(260, 0.35, 70, VOICE, vibrato=0.2) + noise(0.4, 600, attack=0.1) * 0.5,
    "emoef": tone(60, 0.9, 130, VOICE, attack=0.2) + noise(0.9, 400, attack=0.3),
    "tianshen": bell("D4", 1.2) + melody("A5 D6 F#6 A6", 0.08).echoing() * 0.5,
    "baofengxue": (noise(2, 900, attack=0.8, decay=1) + noise(2, 1500, attack=0.8, decay=1).after(1)).looped(2),
    "levelupfx": melody("G4 C5 E5 G5 C6 - E6 -", 0.08, pluck) + bell("C7", 0.8).after(0.5) * 0.4,
}

for name, sound in SOUNDS.items():
    save_sound("SkillSound/" + name, sound)
