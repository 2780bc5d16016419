// The local player's attributes and titles.
#pragma once

#include "foundation/EngineNames.h"
#include "ui/windows/UiInterface.h"

class RoleAttrUi : public UiInterface {
public:
    static constexpr eWroldChildTag kTag = kUiRoleAttr;

    Ref<Node> openUi() override;
    void updateAttr();
    void setupTitle();
};
