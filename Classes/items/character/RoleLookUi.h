// Another player's equipment and attributes.
#pragma once

#include "foundation/EngineNames.h"
#include "foundation/GameTypes.h"
#include "ui/windows/UiInterface.h"

class RoleLookUi : public UiInterface {
public:
    static constexpr eWroldChildTag kTag = kUiRoleLook;

    Ref<Node> openUi() override;
    void setPlayerId(RoleId roleId);
    void updataEquip(RoleId roleId);
    void updataAttr(RoleId roleId);
};
