// A role's profile card.
#pragma once

#include "foundation/EngineNames.h"
#include "foundation/GameTypes.h"
#include "ui/windows/UiInterface.h"

class RoleInfoUi : public UiInterface {
public:
    static constexpr eWroldChildTag kTag = kUiRoleInfo;

    Ref<Node> openUi() override;
    void updateData(RoleId roleId);
};
