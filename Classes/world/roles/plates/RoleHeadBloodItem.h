// The bars under a player's name: HP in five segments, MP, and the level.
#pragma once

#include "ui/layout/UiNode.h"

class RoleHeadBloodItem : public UiSprite {
public:
    void onNodeLoaded() override;

    void set_hp(int hp, int maxHp);
    void set_mp(int mp, int maxMp);
    void set_levels(int level);
};
