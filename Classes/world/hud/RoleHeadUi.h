// The local player's portrait, bars and battle mode.
#pragma once

#include "foundation/EngineNames.h"
#include "foundation/Signal.h"
#include "scene/Layer.h"
#include "world/roles/RoleTypes.h"

// Declared but not defined here, which is enough for the pointer that addObtainGoodsItem() takes;
// code that looks inside an item needs the full class.
class f_item;

class RoleHeadUi : public engine::Layer {
public:
    static Ref<RoleHeadUi> create() { return make<RoleHeadUi>(); }
    // Public, so other classes reach the signal through the layer itself and not through an
    // accessor.
    c_signal<void> showStateSignal;
    void setLevel(int level);
    void setRoleName(const std::string& name);
    void onBattleBtnPressed(eBattleMode mode);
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
