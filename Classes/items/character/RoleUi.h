// The character window: worn equipment, bag and money.
#pragma once

#include "foundation/EngineNames.h"
#include "foundation/GameTypes.h"
#include "ui/windows/UiInterface.h"

class RoleUi : public UiInterface {
public:
    static constexpr eWroldChildTag kTag = kUiRole;

    Ref<Node> openUi() override;
    RoleId getPlayerId() const;
    void setPlayerId(RoleId roleId);
    void updateEquipment();
    void updateMoney();
};
