"""The monsters, the NPCs and a pair of wings."""

from puppets import cast
from puppets.animations import save_creature, save_wings

for name in [*cast.PEOPLE, *cast.BEASTS]:
    save_creature(name)
save_wings("chibang1")
