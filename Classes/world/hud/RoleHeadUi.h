// The local player's portrait, bars and battle mode.
#pragma once

#include "scene/Layer.h"
#include "world/roles/RoleTypes.h"

class f_item;

class RoleHeadUi : public engine::Layer {
public:
    void onHpChanged(int hp, int maxHp);
    void onMpChanged(int mp, int maxMp);
    void setZhandouli(int fightPower);
    void setVIPLevel(int level);
    void setupEquipStarLevel(int fightPower);
    void setBuffCD(uint32_t buffId, float first, float second);
    void addObtainGoodsItem(const f_item* item);
    void show_Ti_Shi();
    eBattleMode getCurrentBattleMode() const;
    void showUi(bool show);
};
