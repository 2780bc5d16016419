"""The effects of skills. Each has its origin at the feet of the role that it plays on."""

import math
import random

from kit import *

CHEST = -36
SQUASH = 0.55
ICE, VENOM, EMBER, SHADE = "#9fe4ff", "#7ddc3c", "#ff7a22", "#b070ff"

# Clockwise from the right, for the five drawn facings: up, up-left, left, down-left, down.
FACINGS = (270, 225, 180, 135, 90)


def effect(width, height, steps, draw, halo=None):
    pictures = animate(width, height, steps, draw)
    return [picture.glowing(halo, 3, 1) for picture in pictures] if halo else pictures


def lifted(animation, y=CHEST):
    first, steps = animation[0], len(animation)
    return animate(first.width, first.height - 2 * y, steps, lambda p, t: p.put(animation[round(t * steps)], 0, y))


def phase(t, start, end):
    """How far t has come between two moments; None outside them."""
    return (t - start) / (end - start) if start <= t < end else None


def on_ground(radius, angle):
    x, y = polar(0, 0, radius, angle)
    return x, y * SQUASH


def crescent(picture, radius, start, end, width, color, strength=1):
    """A blade's trail, thickest near its leading end."""
    shares = [n / 20 for n in range(21)]
    for depth, tone in ((1, alpha(color, 0.55 * strength)), (0.55, alpha(lighter(color, 0.5), 0.8 * strength)),
                        (0.2, alpha(WHITE, strength))):
        outer = [polar(0, 0, radius, start + (end - start) * s) for s in shares]
        inner = [polar(0, 0, radius - width * depth * math.sin(math.pi * s * s), start + (end - start) * s) for s in shares]
        picture.fill(polygon(*outer, *reversed(inner)), tone)


def streak(picture, x, y, length, angle, width, color, strength=1):
    with picture.transform(x, y, rotate=angle):
        for share, tone in ((1, color), (0.4, WHITE)):
            picture.fill(polygon((-length / 2, 0), (length / 6, -width * share), (length / 2, 0), (length / 6, width * share)),
                         alpha(tone, strength))


def shockwave(picture, radius, t, color):
    reach = radius * (0.25 + 0.75 * math.sqrt(t))
    with picture.transform(scale=(1, SQUASH)):
        picture.fill(circle(0, 0, reach), radial((0.5, alpha(color, 0)), alpha(color, 0.6 * (1 - t))))
        picture.stroke(circle(0, 0, reach), alpha(lighter(color, 0.6), 1 - t), 1 + 5 * (1 - t))


def flames(picture, x, y, size, t, seed=0):
    """Tongues that shoot up and die away."""
    grown = math.sin(math.pi * (0.15 + 0.85 * t)) ** 0.7
    picture.put(glow(EMBER, round(1.6 * size)), x, y - size / 4, opacity=0.7 * grown)
    for share, color in ((1, "#e8401a"), (0.72, "#ffa028"), (0.42, "#fff4b8")):
        for tongue, (offset, height) in enumerate(((-0.24, 0.65), (0.24, 0.75), (0, 1.1))):
            sway = 0.16 * math.sin(9 * t + 2.1 * tongue + seed)
            shape = path(f"M0 .08C-.34 .08-.26-.35 {sway:.2f} {-height * grown:.2f}C.18-.4 .36 .08 0 .08Z")
            picture.fill(shape.placed(x + offset * size * share, y, size * share), alpha(color, min(1, 2.2 * (1 - t))))


def debris(picture, reach, t, color, count=12, size=3.0):
    chance = random.Random(count)
    for _ in range(count):
        x, y = on_ground(reach * t * chance.uniform(0.4, 1), chance.uniform(0, 360))
        y -= chance.uniform(30, 80) * math.sin(math.pi * t)
        picture.fill(star(x, y, size * chance.uniform(0.8, 1.7), size * 0.7, 3), alpha(color, 1 - t**3))


def shard(picture, x, y, height, lean, strength):
    with picture.transform(x, y, rotate=lean):
        picture.fill(polygon((0, 3), (-height / 5, -height / 4), (0, -height), (height / 5, -height / 4)),
                     vertical(alpha(WHITE, strength), alpha("#48a8f0", 0.85 * strength)))
        picture.fill(polygon((0, 3), (0, -height), (height / 5, -height / 4)), alpha("#1c68c8", 0.35 * strength))


def save_directed(name, size, steps, draw, halo):
    """draw(picture, t) paints what points to the right; it is turned to each facing and laid at chest height."""

    def turned(angle):
        def paint(picture, t):
            with picture.transform(0, CHEST, (1, 0.75)), picture.transform(rotate=angle):
                draw(picture, t)

        return effect(size, size - CHEST, steps, paint, halo)

    save_animations(EFFECT + name, [turned(angle) for angle in FACINGS])


def cut(picture, t):
    if t > 0:
        crescent(picture, 66, -110 + 130 * t * t, -20 + 130 * t, 26, GOLD, min(1, 2.4 * (1 - t)))


def stab(picture, t):
    for y, late in ((-9, 0.15), (9, 0.3), (0, 0.45)):
        if (age := phase(t, late, late + 0.5)) is not None:
            streak(picture, 34 + 30 * age, y, 62, y, 4, JADE, 1 - age * age)


def charge(picture, t):
    for radius in (44, 30):
        crescent(picture, radius + 4 * t, -80, 80, 12, EMBER)
    for n in range(7):
        streak(picture, -24 - 50 * ((t + n * 0.37) % 1), 9 * n - 27, 56, 0, 2, ORANGE, 0.8)


def flame_cut(picture, t):
    if (age := phase(t, 0.1, 0.6)) is not None:
        with picture.transform(-34, CHEST - 6, rotate=10):
            crescent(picture, 68, -100 + 70 * age, 10 + 90 * age, 30, EMBER, 1 - age**3)
    if (age := phase(t, 0.25, 1)) is not None:
        shockwave(picture, 62, age, EMBER)
        flames(picture, 0, 2, 74, age)
        debris(picture, 64, age, YELLOW, size=2)


def whirlwind(picture, t):
    strength = min(1, 3 * (1 - t))
    shockwave(picture, 128, t, CYAN)
    for y, radius, turn in ((-14, 116, 0), (-34, 96, 120), (-54, 72, 240)):
        with picture.transform(0, y, (1, 0.45)):
            for half in (0, 180):
                head = turn + half + 560 * t
                crescent(picture, radius * (0.65 + 0.35 * math.sqrt(t)), head - 130, head, 26, CYAN, strength)


def quake(picture, t):
    if (age := phase(t, 0.2, 1)) is None:
        return
    chance = random.Random(5)
    for angle in range(0, 360, 40):
        reach = 128 * min(1, 0.45 + 2 * age) * chance.uniform(0.7, 1)
        crack = line((0, 0), *(on_ground(reach * n / 4, angle + chance.uniform(-13, 13)) for n in range(1, 5)))
        picture.stroke(crack, alpha("#301808", 1 - age * age), 6).stroke(crack, alpha(YELLOW, 1 - age), 2.5)
    picture.put(glow(GOLD, 150), 0, -10, (1, 0.7), opacity=(1 - age) ** 2)
    shockwave(picture, 138, age, ORANGE)
    debris(picture, 120, age, "#8a6440", 18, 5)


def thunder(picture, t):
    chance = random.Random(t)
    shockwave(picture, 66, t, SHADE)
    picture.put(glow(SHADE, 130), 0, -20, opacity=1 - t)
    for width in (9, 4, 3)[: 3 if t < 0.5 else 1]:
        bolt = line((0, -4), *((chance.uniform(-20, 20) * min(1, n / 2), -24 * n) for n in range(1, 9)))
        picture.stroke(bolt, alpha(SHADE, 1 - t * t), width * (1 - t)).stroke(bolt, alpha(WHITE, 1 - t * t), width * (1 - t) / 2)
    debris(picture, 60, t, WHITE, size=1.6)


def frost_ring(picture, t):
    shockwave(picture, 132, t, ICE)
    for radius, late, count in ((58, 0, 10), (104, 0.2, 16)):
        if (age := phase(t, late, late + 0.8)) is None:
            continue
        for n in range(count):
            x, y = on_ground(radius, 360 * n / count + late * 50)
            shard(picture, x, y, (30 + 7 * (n % 3)) * min(1, 0.4 + 3 * age), x / 4, min(1, 2.5 * (1 - age)))


def meteor(picture, t):
    if (age := phase(t, 0, 0.4)) is not None:
        x, y = 96 * (1 - age), -176 * (1 - age)
        picture.stroke(ellipse(0, 0, 70 - 30 * age, (70 - 30 * age) * SQUASH), alpha(EMBER, 0.4 + 0.5 * age), 2)
        with picture.transform(x, y, rotate=29):
            flames(picture, 0, 14, 66, 0.4, age * 9)
        picture.fill(circle(x, y, 14), radial("#fff4b8", "#b8300c"))
    if (age := phase(t, 0.4, 1)) is not None:
        shockwave(picture, 112, age, EMBER)
        for n in range(6):
            flames(picture, *on_ground(40 + 34 * age, 60 * n + 200), 40, age, n)
        flames(picture, 0, 6, 92, age)
        debris(picture, 104, age, YELLOW, 16, 2.4)


def blizzard(picture, t):
    chance = random.Random(2)
    with picture.transform(scale=(1, SQUASH)):
        picture.fill(circle(0, 0, 134), radial((0.6, alpha(ICE, 0.45 * math.sin(math.pi * (t + 0.05)))), alpha(ICE, 0)))
    for n in range(26):
        x, y = on_ground(116 * math.sqrt(chance.random()), chance.uniform(0, 360))
        late = n / 26 * 0.5 - 0.05
        if (age := phase(t, late, late + 0.3)) is not None:
            shard(picture, x + 36 * (1 - age), y - 30 - 110 * (1 - age), 36, 198, 1)
        if (age := phase(t, late + 0.3, late + 0.55)) is not None:
            picture.put(sparkle(ICE, 40), x, y - 4, 0.6 + age, opacity=1 - age)
            shard(picture, x, y, 22, x / 6, 1 - age)


def bubble(picture, t, size=1.0):
    with picture.transform(0, -42, size):
        picture.fill(ellipse(0, 0, 44, 54), radial((0.6, alpha(GOLD, 0.04)), alpha(GOLD, 0.42 + 0.1 * math.sin(2 * math.pi * t))))
        picture.stroke(ellipse(0, 0, 44, 54), alpha(lighter(GOLD, 0.6), 0.8), 1.4)
        picture.stroke(arc(0, -8, 36, 215, 255), alpha(WHITE, 0.7), 3)
        for n in range(3):
            x, y = polar(0, 0, 45, 120 * (n + t))
            picture.put(sparkle(GOLD, 16), x, 8 + y / 3)


def dart(picture, t):
    with picture.transform(0, CHEST, (1, 0.7)):
        for half in (0, 180):
            crescent(picture, 22, half + 180 * t - 120, half + 180 * t, 8, CYAN)
        picture.fill(star(0, 0, 17, 5, 4).placed(rotate=90 * t), vertical(WHITE, STEEL), INK, 0.8)


def spore(picture, t):
    picture.put(glow(VENOM, 40), 0, -30)
    picture.fill(circle(0, -30, 7), radial(lighter(VENOM, 0.7), darker(VENOM, 0.2)))
    for n in range(3):
        x, y = polar(0, -30, 12, 120 * (n + t))
        picture.fill(circle(x, y, 2.4), lighter(VENOM))


def venom(picture, t):
    chance = random.Random(4)
    for angle, late in ((35, 0.1), (145, 0.2)):
        if (age := phase(t, late, late + 0.4)) is not None:
            streak(picture, 0, CHEST, 80 + 40 * age, angle, 6, VENOM, 1 - age * age)
    if (age := phase(t, 0.25, 1)) is not None:
        for _ in range(10):
            x, y = polar(0, CHEST + 10 - 26 * age, 14 + 26 * age * chance.random(), chance.uniform(0, 360))
            picture.fill(circle(x, y, chance.uniform(10, 19)), radial((0.3, alpha(VENOM, 0.6 * (1 - age))), alpha(VENOM, 0)))
        picture.put(glyph("skull", lighter(VENOM), 28), 0, CHEST - 20 - 30 * age, opacity=math.sin(math.pi * (0.1 + 0.9 * age)))


def shadow_dance(picture, t):
    shockwave(picture, 128, t, SHADE)
    for n in range(12):
        if (age := phase(t, n / 20 - 0.05, n / 20 + 0.35)) is not None:
            x, y = on_ground(72, 150 * n)
            streak(picture, x, y - 26, 90 + 40 * age, 150 * n + 100, 6, SHADE, 1 - age * age)
    with picture.transform(0, -24, (1, 0.5)):
        crescent(picture, 112, 700 * t - 150, 700 * t, 20, SHADE, 1 - t * t)


def execute(picture, t):
    if (age := phase(t, 0, 0.35)) is not None:
        picture.stroke(circle(0, CHEST, 60 - 44 * age), alpha(RED, 0.4 + 0.6 * age), 3)
    if (age := phase(t, 0.3, 1)) is not None:
        picture.put(glow(RED, 150), 0, CHEST, opacity=1 - age)
        for angle in (42, 138, 90)[: 2 if age < 0.15 else 3]:
            streak(picture, 0, CHEST, 150 + 40 * age, angle, 11 * (1 - age), RED, 1 - age**3)
        debris(picture, 70, age, RED, size=2.4)


def eruption(picture, t):
    if (age := phase(t, 0, 0.4)) is not None:
        picture.fill(ellipse(0, 0, 40, 40 * SQUASH), alpha(RED, 0.25 + 0.4 * age), alpha(YELLOW, 0.9), 1.5)
    if (age := phase(t, 0.4, 1)) is not None:
        shockwave(picture, 50, age, EMBER)
        flames(picture, 0, 4, 84, age)


def claw(picture, t):
    for x in (-10, 0, 10):
        streak(picture, x, CHEST - 6 + 14 * t, 44, 115, 2.6, RED, 1 - t * t)


save_directed("skill_cut", 170, 5, cut, GOLD)
save_directed("skill_stab", 210, 5, stab, JADE)
save_directed("skill_charge", 230, 3, charge, ORANGE)
save_effect("skill_flame_cut", effect(190, 250, 8, flame_cut))
save_effect("skill_whirlwind", effect(280, 210, 7, whirlwind, CYAN))
save_effect("skill_quake", effect(300, 240, 9, quake))
save_effect("skill_thunder", effect(150, 400, 5, thunder, SHADE))
save_effect("skill_frost_ring", effect(290, 220, 8, frost_ring))
save_effect("skill_meteor", effect(290, 460, 10, meteor))
save_effect("skill_blizzard", effect(310, 430, 12, blizzard))
save_effect("skill_dart", effect(56, 116, 3, dart, CYAN))
save_effect("skill_spore", effect(44, 104, 3, spore))
save_effect("skill_venom", effect(130, 220, 8, venom))
save_effect("skill_shadow_dance", effect(280, 230, 8, shadow_dance, SHADE))
save_effect("skill_execute", effect(190, 270, 8, execute))
save_effect("boss_eruption", effect(140, 200, 10, eruption))

shield = effect(110, 204, 8, bubble)
save_animations(EFFECT + "skill_shield", [shield, effect(110, 204, 3, lambda p, t: bubble(p, t, 0.4 + 0.7 * t)), shield[:1]])

for name, color, size in (("spark", YELLOW, 64), ("heavy", ORANGE, 104), ("fire", EMBER, 76), ("ice", ICE, 72),
                          ("arcane", SHADE, 76), ("venom", VENOM, 60)):
    save_effect("hit_" + name, lifted(burst(color, size, 3)))
save_effect("hit_claw", effect(56, 132, 3, claw))

save_picture(EFFECT + "mote.png", Picture(32, 32).put(glow(WHITE, 32)))
beam = Picture(210, 28)
for half, tone, strength in ((11, SHADE, 0.3), (6, CYAN, 0.7), (2.2, WHITE, 1)):
    beam.fill(rect(0, 14 - half, 210, 2 * half, half), horizontal(alpha(tone, strength), (0.8, alpha(tone, strength)), alpha(tone, 0)))
save_picture(EFFECT + "beam.png", beam.blurred(1))
