"""The skills' icons, gathered in one sheet: round for those of the bar, square for the others."""

from kit import *

ON_THE_BAR = {
    10101: ("sword", GOLD), 10102: ("flame", RED), 10103: ("swirl", CYAN), 10104: ("horse", ORANGE), 10105: ("hammer", YELLOW),
    10201: ("staff", BLUE), 10202: ("bolt", PURPLE), 10203: ("crystal", CYAN), 10204: ("flame", RED), 10205: ("snowflake", BLUE),
    10301: ("dagger", JADE), 10302: ("star", CYAN), 10303: ("drop", GREEN), 10304: ("swirl", PURPLE), 10305: ("skull", RED),
}
OTHERS = {
    10207: ("shield", GOLD), 1010601: ("armor", STEEL), 1010701: ("swords", RED), 1010801: ("heart", ORANGE),
    1020601: ("taiji", BLUE), 1020801: ("book", PURPLE), 1030601: ("eye", GOLD), 1030701: ("gourd", GREEN),
    1030801: ("wing", CYAN), 6000101: ("taiji", JADE), 6000201: ("scroll", GOLD),
}
MASTERIES = {6000300: "焚风势崩", 6000400: "雷冰星雪", 6000500: "镖毒影杀"}

sheet = Sheet("skillicons", ICON)
for base, (name, color) in ON_THE_BAR.items():
    sheet[f"skill_{base}"] = skill_icon(name, color, 64, round_shape=True)
for skill, (name, color) in OTHERS.items():
    sheet[f"skill_{skill}"] = skill_icon(name, color, 64)
for roleClass, (group, characters) in enumerate(MASTERIES.items(), 1):
    for number, character in enumerate(characters, 1):
        color = ON_THE_BAR[10001 + 100 * roleClass + number][1]
        sheet[f"skill_{group + number}"] = skill_icon(character, color, 64, round_shape=True)
save_picture(ICON + "buff_shield.png", skill_icon("shield", GOLD, 22))
