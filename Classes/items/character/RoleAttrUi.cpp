#include "items/character/RoleAttrUi.h"

// TODO(items): the window.
Ref<Node> RoleAttrUi::openUi() {
    return nullptr;
}
void RoleAttrUi::updateAttr() {}
void RoleAttrUi::setupTitle() {}
