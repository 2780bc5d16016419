// The character window: worn equipment, bag and money.
#pragma once

#include "foundation/GameTypes.h"
#include "ui/windows/Window.h"

class RoleUiLayer;

class RoleUi : public Window<kUiRole, RoleUiLayer> {
public:
    Ref<Node> openUi() override;

    /// Whose equipment is shown; kNoId while the window is closed.
    RoleId getPlayerId() const;
    void setPlayerId(RoleId roleId);
    void updateEquipment();
    void updateMoney();
};

/// "12.3k" above 1000.
std::string shortMoneyText(int64_t amount);
