"""The effects and marks that the map and the roles show by themselves."""

import math
import random

from kit import *


def layered(*animations):
    """Animations of equal length, one over the other, about their common centre."""
    width, height = max(a[0].width for a in animations), max(a[0].height for a in animations)
    pictures = [Picture(width, height, density=1) for _ in animations[0]]
    for animation in animations:
        for picture, layer in zip(pictures, animation, strict=True):
            picture.put(layer)
    return pictures


def flame(size):
    def draw(picture, t):
        picture.put(glow(ORANGE, 3 * size), 0, -size / 3, opacity=0.45 + 0.1 * math.sin(4 * math.pi * t))
        for share, color in ((1, "#e8481c"), (0.74, "#ffa028"), (0.44, "#fff0a0")):
            for tongue, (x, height) in enumerate(((-0.2, 0.7), (0.2, 0.8), (0, 1.15))):
                phase = 2 * math.pi * t + 2.1 * tongue
                sway, top = 0.14 * math.sin(phase), -height * (1 + 0.16 * math.cos(phase))
                shape = path(f"M0 .1C-.42 .1-.3-.4 {sway:.2f} {top:.2f}C.2-.45 .45 .1 0 .1Z")
                picture.fill(shape.placed(x * size * share, 0, size * share), color)
        for ember in range(3):
            age = (t + ember / 3) % 1
            picture.fill(circle(size * 0.3 * math.sin(ember * 2 + age * 4), -size * (0.8 + 0.8 * age), 1.2),
                         alpha(YELLOW, 1 - age))

    return animate(3 * size, 4 * size, 6, draw)


def smoke(color, size):
    def draw(picture, t):
        chance = random.Random(3)
        for turn in range(0, 360, 36):
            x, y = polar(0, 0, size * (0.08 + 0.24 * t) * chance.uniform(0.6, 1), turn)
            picture.fill(circle(x, y * 0.7 - size * (0.12 + 0.12 * t), size * chance.uniform(0.1, 0.17)),
                         radial((0.5, alpha(color, 0.8 * (1 - t))), alpha(color, 0)))

    return animate(size, size * 1.4, 8, draw)


def portal_glow(picture, t):
    for half in (46, 34):
        picture.fill(f"M-{half}-84V0C-{half} {half * 0.66} {half} {half * 0.66} {half} 0V-84Z",
                     vertical(alpha(CYAN, 0), alpha(lighter(CYAN), 0.26 + 0.06 * math.sin(2 * math.pi * t))))


save_effect("chuansongzhen", layered(aura(BLUE, 128), animate(96, 172, 8, portal_glow), rising(sparkle(CYAN, 16), 90)))
save_effect("dianjixiaoguo", ripple(YELLOW, 56))
save_effect("wenhao", bobbing(glyph("question", size=40), lift=36))
save_effect("siwang", smoke("#e4dcec", 100))
save_effect("levelUp", layered(aura(GOLD, 120, 12), pillar(GOLD, 160, 12), bobbing(lettering("升级", 28), 112, 12)))
save_effect("emoef", layered(smoke("#582878", 170), pillar(PURPLE)))
save_effect("tianshen", layered(pillar(WHITE, 180), lightning(GOLD, 180, 8)))
save_effect("shuangxiu", layered(aura(PINK, 140), rising("heart", 110)))
save_effect("fire", flame(30))
save_effect("huoju", flame(22))
for number, color in enumerate((JADE, BLUE, GOLD), 1):
    save_effect(f"guanghuan{number}", aura(color, 88))

marker = Picture(84, 48)
with marker.transform(42, 24, (1, 0.5)):
    marker.stroke(circle(0, 0, 30), lighter(GOLD), 2.5)
    for turn in range(45, 360, 90):
        marker.fill(path("M30 0L42-7V7Z").placed(rotate=turn), lighter(GOLD))
save_picture(UI + "select.png", marker.glowing(ORANGE, 2))

remains = Picture(64, 40).fill(ellipse(32, 20, 30, 17), radial(alpha(INK, 0.6), alpha(INK, 0)))
bone = rect(-11, -1.5, 22, 3) + (circle(11, -2, 2.6) + circle(11, 2, 2.6)).mirrored()
for x, y, turn in ((28, 21, 24), (33, 20, -32), (47, 24, 70)):
    remains.fill(bone.placed(x, y, 0.9 if x < 40 else 0.5, turn), PAPER, darker(PAPER, 0.7), 0.7)
save_picture(UI + "death.png", remains)
