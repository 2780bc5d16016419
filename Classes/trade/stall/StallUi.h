// The window of one stall: the own one, to stock and run, or another player's, to buy from.
#pragma once

#include "foundation/GameTypes.h"
#include "ui/windows/Window.h"

class StallUiLayer;

class StallUi : public Window<kUiStall, StallUiLayer> {
public:
    Ref<Node> openUi() override;
    /// Null while the window is closed.
    static StallUiLayer* getUiLayer();

    /// Shows that player's stall.
    void setRoleId(RoleId roleId);
    void updateData();
};
