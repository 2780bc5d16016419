#include "combat/death/RolePlayeDeathUi.h"

// TODO(combat): the dialog.
Ref<RolePlayeDeathUi> RolePlayeDeathUi::create(const std::string&) {
    return nullptr;
}

RolePlayeDeathUiLayer* RolePlayeDeathUi::getUiLayer() const {
    return nullptr;
}
