#include "app/roles/SelectRole.h"

SelectRole* SelectRole::getInstance() {
    return &singleton<SelectRole>();
}

// TODO(roles): the role list, its screen and the way into the world.
void SelectRole::close() {}
void SelectRole::clearRole() {}

bool SelectRole::updateListedName(RoleId, const std::string&) {
    return false;
}

Scene* SelectRole::getScene() const {
    return nullptr;
}
