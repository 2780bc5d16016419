"""Who is who, and still pictures of them."""

from functools import partial

from assets.draw.paint import darker, lighter, radial
from assets.draw.picture import Picture
from assets.draw.shapes import circle
from kit.palette import CYAN, GOLD, ORANGE, PAPER, PURPLE, RED, TEAL, WHITE
from puppets import arms, beasts, poses
from puppets import wardrobe as wear
from puppets.camera import render
from puppets.people import Costume, Skeleton, dress

PLAYERS = {
    "zhannan1": Costume("#b83830", sash="#d84830", extras=(wear.topknot, wear.headband, wear.armor, wear.cape),
                        girth=1.1),
    "zhannv1": Costume("#e05040", sash="#b02838", trousers=PAPER, boots="#a83030", hair="#6c3828", female=True,
                       extras=(wear.ponytail, wear.side_locks, wear.armor, wear.cape)),
    "fanan1": Costume("#3870c8", WHITE, "#24407c", hair="#dce0f0", eyes="#3888d8", hem=19, sleeve=6.4,
                      extras=(wear.topknot, wear.long_hair, wear.mantle)),
    "fanv1": Costume("#8cd0ec", WHITE, "#f08cb4", boots=WHITE, hair="#38386c", eyes="#4898e0", female=True, hem=20,
                     sleeve=6.6,
                     extras=(wear.buns, wear.long_hair, wear.side_locks, wear.stole)),
    "cinan1": Costume("#3c4060", "#98a8c0", "#30b090", boots="#282838", hair="#505878", eyes="#30a888", hem=6,
                      extras=(wear.spikes, wear.mask, wear.scarf)),
    "cinv1": Costume("#7040a0", GOLD, "#e8507c", boots="#382850", hair="#583070", eyes="#c048a0", female=True, hem=6,
                     extras=(wear.ponytail, wear.side_locks, wear.scarf)),
}

WEAPONS = {
    "jian1": arms.sword(), "jian2": arms.sword(ORANGE, 32, 4.4),
    "zhang1": arms.staff(), "zhang2": arms.staff(RED),
    "bishou1": arms.daggers(), "bishou2": arms.daggers(lighter(PURPLE)),
}
WEAPON_OF_CLASS = {"zhan": "jian", "fa": "zhang", "ci": "bishou"}

PEOPLE = {
    "npc_cunzhang": Costume("#b89860", PAPER, "#587048", hair="#f0f0f0", hem=19, sleeve=6,
                            extras=(wear.topknot, wear.beard, arms.cane)),
    "npc_shangren": Costume("#d88828", sash=RED, hem=18, sleeve=5, girth=1.3,
                            extras=(wear.round_cap, wear.moustache, arms.ingot)),
    "npc_cangku": Costume("#2c8878", PAPER, "#34304c", hem=19, sleeve=6, extras=(wear.official_hat, wear.moustache)),
    "npc_tiejiang": Costume("#78889c", "#586070", RED, skin="#e8b080", girth=1.25, hem=6,
                            extras=(wear.spikes, wear.headband, wear.apron, arms.hammer)),
    "npc_shouwei": Costume("#385898", girth=1.1, extras=(wear.helmet, wear.armor, arms.spear)),
    "npc_xianzi": Costume("#ffc0d4", WHITE, CYAN, boots=WHITE, female=True, hem=21, sleeve=7,
                          extras=(wear.topknot, wear.long_hair, wear.side_locks, wear.stole)),
    "shanzei": Costume("#7c6840", "#4c3c28", "#c8a030", skin="#e8b888", girth=1.15, hem=6,
                       extras=(wear.spikes, wear.headband, wear.eye_patch, arms.sword("#98a0a0", 19, 4.4))),
    "niumowang": Costume("#3c3044", sash="#b82828", trousers="#584038", hair="#e05020", skin="#80503c", girth=1.5,
                         scale=1.65, head=wear.bull_head, extras=(wear.armor, wear.cape, arms.axe)),
}
COSTUMES = PLAYERS | PEOPLE

# name: (puppet for a motion, the point that a portrait is centred on, the portrait's zoom)
BEASTS = {
    "yezhu": (beasts.boar, (-9, 21), 1.4),
    "yelang": (beasts.wolf, (-9, 36), 1.5),
    "xuelang": (partial(beasts.wolf, fur="#a8c8ec", eyes=CYAN), (-9, 36), 1.5),
    "mogu": (beasts.mushroom, (0, 24), 1.2),
    "npc_caoyao": (beasts.herb, (0, 19), 1.3),
    "npc_baoxiang": (beasts.chest, (0, 13), 1.25),
}


def weapon_of(body):
    """The stem of the names of the weapons that a player body carries."""
    return WEAPON_OF_CLASS[body.removesuffix("nan1").removesuffix("nv1")]


def person(name, pose):
    costume = COSTUMES[name]
    return dress(Skeleton(pose, costume.girth, costume.scale), costume)


def portrait(name, size=64, ground=TEAL):
    """A round picture of a player body, a monster or an NPC."""
    if name in BEASTS:
        make, (x, y), zoom = BEASTS[name]
        puppet = make(beasts.Motion())
    else:
        scale = COSTUMES[name].scale
        puppet, x, y, zoom = person(name, poses.Pose()), 0, 60 * scale, 1.3 / scale
    zoom *= size / 64
    likeness = render(puppet, (size, size), (size / 2 - x * zoom, size / 2 + y * zoom), -24, 10, zoom, density=2)
    picture = Picture(size, size)
    disc = circle(size / 2, size / 2, size / 2 - 0.5)
    with picture.clip(disc):
        return picture.fill(disc, radial(lighter(ground, 0.45), darker(ground, 0.3))).draw(likeness)


def full_figure(name, width=240, height=300):
    """A player body with its weapon, or an NPC; the feet are 8% of the height above the lower edge."""
    costume = COSTUMES[name]
    pose = poses.Pose(twist=8, arms=((14, 28, 44), (-4, 30, 26)), legs=((-6, 4), (10, 8)), flutter=14)
    skeleton = Skeleton(pose, costume.girth)
    if name in PLAYERS:
        WEAPONS[weapon_of(name) + "1"](skeleton)
    feet = width / 2, height * 0.92
    return render(dress(skeleton, costume), (width, height), feet, -5, 10, height / 100, density=2)
