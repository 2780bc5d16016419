"""The body into which the demon buff turns a player. Each class has its own file of it; here they look alike."""

from assets.draw.paint import alpha
from assets.recipe import Step, save_animations
from kit.palette import PURPLE
from puppets import cast, poses
from puppets.animations import ORIGIN, PLAYER_FACINGS, SIZE
from puppets.camera import render

actions = [[Step(render(cast.person("shanzei", pose), SIZE, ORIGIN, yaw).tinted(alpha(PURPLE, 0.45)), tenths)
            for pose, tenths in zip(states, durations)]
           for states, durations in poses.PLAYER_ACTIONS for yaw in PLAYER_FACINGS]
for role_class in range(3):
    save_animations(f"Art/Role/emo{role_class}", actions, ORIGIN)
