"""The skills' icons: round for those of the bar, square for the others. Each class has a sheet of what its players are
shown, so that a role reads only its own, and the passives that every class shares have a sheet of theirs."""

from kit import *

CLASSES = {1: "warrior", 2: "mage", 3: "assassin"}
ON_THE_BAR = {
    10101: ("sword", GOLD), 10102: ("flame", RED), 10103: ("swirl", CYAN), 10104: ("horse", ORANGE), 10105: ("hammer", YELLOW),
    10201: ("staff", BLUE), 10202: ("bolt", PURPLE), 10203: ("crystal", CYAN), 10204: ("flame", RED), 10205: ("snowflake", BLUE),
    10301: ("dagger", JADE), 10302: ("star", CYAN), 10303: ("drop", GREEN), 10304: ("swirl", PURPLE), 10305: ("skull", RED),
}
# By class: the skill off the bar, and the passives.
OTHERS = {
    1: {1010601: ("armor", STEEL), 1010701: ("swords", RED), 1010801: ("heart", ORANGE)},
    2: {10207: ("shield", GOLD), 1020601: ("taiji", BLUE), 1020801: ("book", PURPLE)},
    3: {1030601: ("eye", GOLD), 1030701: ("gourd", GREEN), 1030801: ("wing", CYAN)},
}
SHARED = {6000101: ("taiji", JADE), 6000201: ("scroll", GOLD)}
MASTERIES = {1: (6000300, "焚风势崩"), 2: (6000400, "雷冰星雪"), 3: (6000500, "镖毒影杀")}

for roleClass, name in CLASSES.items():
    sheet = Sheet(f"skillicons_{name}", ICON)
    for base, (shape, color) in ON_THE_BAR.items():
        if base // 100 % 100 == roleClass:
            sheet[f"skill_{base}"] = skill_icon(shape, color, 64, round_shape=True)
    for skill, (shape, color) in OTHERS[roleClass].items():
        sheet[f"skill_{skill}"] = skill_icon(shape, color, 64)
    group, characters = MASTERIES[roleClass]
    for number, character in enumerate(characters, 1):
        color = ON_THE_BAR[10001 + 100 * roleClass + number][1]
        sheet[f"skill_{group + number}"] = skill_icon(character, color, 64, round_shape=True)
shared = Sheet("skillicons_shared", ICON)
for skill, (shape, color) in SHARED.items():
    shared[f"skill_{skill}"] = skill_icon(shape, color, 64)
save_picture(ICON + "buff_shield.png", skill_icon("shield", GOLD, 22))
