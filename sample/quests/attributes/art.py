"""The titles as they are shown above a head."""

from kit import *

TITLES = (("初入江湖", GREEN), ("桃源新秀", CYAN), ("除魔卫道", GOLD), ("一代剑圣", ORANGE), ("通天法神", BLUE),
          ("无影杀神", PURPLE))
for number, (name, color) in enumerate(TITLES, 1):
    save_picture(f"{ICON}title_{number}.png", lettering(name, 16, color))
