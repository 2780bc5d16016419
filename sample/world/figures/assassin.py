"""The assassin. Each class is a recipe of its own, so that they are rendered side by side."""

from puppets.animations import save_class

save_class("cinan1", "cinv1")
