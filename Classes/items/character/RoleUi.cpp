#include "items/character/RoleUi.h"

// TODO(items): the window.
Ref<Node> RoleUi::openUi() {
    return nullptr;
}
RoleId RoleUi::getPlayerId() const {
    return kNoId;
}
void RoleUi::setPlayerId(RoleId) {}
void RoleUi::updateEquipment() {}
void RoleUi::updateMoney() {}
