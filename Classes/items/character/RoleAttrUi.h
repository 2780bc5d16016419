// The local player's attributes and titles.
#pragma once

#include "ui/windows/Window.h"

class RoleAttrUiLayer;

class RoleAttrUi : public Window<kUiRoleAttr, RoleAttrUiLayer> {
public:
    Ref<Node> openUi() override;
    void updateAttr();
    void setupTitle();
};
