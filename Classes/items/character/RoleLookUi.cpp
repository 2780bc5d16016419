#include "items/character/RoleLookUi.h"

// TODO(items): the window.
Ref<Node> RoleLookUi::openUi() {
    return nullptr;
}
void RoleLookUi::setPlayerId(RoleId) {}
void RoleLookUi::updataEquip(RoleId) {}
void RoleLookUi::updataAttr(RoleId) {}
