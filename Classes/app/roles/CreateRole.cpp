#include "app/roles/CreateRole.h"

CreateRole* CreateRole::getInstance() {
    return &singleton<CreateRole>();
}

// TODO(roles): the creation screen and its request.
void CreateRole::close() {}

Scene* CreateRole::getScene() const {
    return nullptr;
}
