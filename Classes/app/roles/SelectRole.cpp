#include "app/roles/SelectRole.h"

SelectRole* SelectRole::getInstance() {
    return &singleton<SelectRole>();
}

// TODO(roles): the role list, its screen and the way into the world.
void SelectRole::close() {}
void SelectRole::clearRole() {}

Scene* SelectRole::getScene() const {
    return nullptr;
}
