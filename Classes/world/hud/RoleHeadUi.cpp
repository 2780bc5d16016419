/*
 * Gives the portrait layer its method bodies. The battle mode it reports is the constant
 * kBattlePeace, which depends on no earlier call.
 */
#include "world/hud/RoleHeadUi.h"

// TODO(hud): the portrait, its bars and the battle-mode button.
void RoleHeadUi::showUi(bool) {}
void RoleHeadUi::onHpChanged(int, int) {}
void RoleHeadUi::onMpChanged(int, int) {}
void RoleHeadUi::setZhandouli(int) {}
void RoleHeadUi::setVIPLevel(int) {}
void RoleHeadUi::setupEquipStarLevel(int) {}
void RoleHeadUi::setBuffCD(uint32_t, float, float) {}

eBattleMode RoleHeadUi::getCurrentBattleMode() const {
    return kBattlePeace;
}
void RoleHeadUi::addObtainGoodsItem(const f_item*) {}
void RoleHeadUi::show_Ti_Shi() {}
void RoleHeadUi::setLevel(int) {}
void RoleHeadUi::setRoleName(const std::string&) {}
void RoleHeadUi::onBattleBtnPressed(eBattleMode) {}
