#include "social/profile/RoleInfoUi.h"

// TODO(profile): the window.
Ref<Node> RoleInfoUi::openUi() {
    return nullptr;
}
void RoleInfoUi::updateData(RoleId) {}
