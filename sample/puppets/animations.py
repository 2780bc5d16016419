"""Saves figures as animation files, with their actions and facings in the order that the game expects."""

from functools import partial

from assets.recipe import EFFECT, UI, Sheet, Step, save_animations, save_picture
from puppets import arms, beasts, cast, poses
from puppets.camera import render
from puppets.people import Skeleton

SIZE, ORIGIN = (300, 260), (150, 200)
PLAYER_FACINGS = 180, -135, -90, -45, 0  # Up, up-left, left, down-left, down; the game mirrors the rest.
MONSTER_FACINGS = -130, -50
NPC_FACING = -18


def _save(path, puppet, actions, facings, in_front=lambda yaw: True):
    animations = []
    for states, durations in actions:
        puppets = [puppet(state) for state in states]
        animations += ([
            Step(render(posed, SIZE, ORIGIN, yaw), tenths, in_front(yaw)) for posed, tenths in zip(puppets, durations)
        ] for yaw in facings)
    save_animations(path, animations, ORIGIN)


def _save_portrait(name):
    # One sheet, since the mercenaries' window shows a page of them.
    Sheet("portraits", "Art/MonsterIcon/")[name] = cast.portrait(name)


def _worn(add, girth, pose, covered=True):
    skeleton = Skeleton(pose, girth)
    if covered:
        skeleton.hide_behind_body()
    add(skeleton)
    return skeleton.root


def save_class(*bodies):
    """The bodies of one class, and its weapons."""
    for name in bodies:
        _save("Art/Role/" + name, partial(cast.person, name), poses.PLAYER_ACTIONS, PLAYER_FACINGS)
        _save_portrait(name)
        save_picture(f"{UI}figures/{name}.png", cast.full_figure(name))
    girth = sum(cast.PLAYERS[name].girth for name in bodies) / len(bodies)
    for name, weapon in cast.WEAPONS.items():
        if name[:-1] == cast.weapon_of(bodies[0]):
            _save("Art/Weapon/" + name, partial(_worn, weapon, girth), poses.PLAYER_ACTIONS, PLAYER_FACINGS)


def save_wings(name):
    _save("Art/Weapon/" + name, partial(_worn, arms.wings, 1, covered=False), poses.PLAYER_ACTIONS, PLAYER_FACINGS,
          in_front=lambda yaw: abs(yaw) > 90)


def save_creature(name):
    if name in cast.BEASTS:
        puppet, actions = cast.BEASTS[name][0], (beasts.ATTACK, beasts.RUN, beasts.STAND)
    else:
        puppet, actions = partial(cast.person, name), (poses.BLOW, poses.RUN, poses.STAND)
    if name.startswith("npc_"):
        _save(EFFECT + name, puppet, actions[-1:], [NPC_FACING])
    else:
        _save("Art/Monster/" + name, puppet, actions, MONSTER_FACINGS)
    _save_portrait(name)
