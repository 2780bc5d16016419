// Another player's equipment and attributes.
#pragma once

#include "foundation/GameTypes.h"
#include "ui/windows/Window.h"

class RoleLookUiLayer;

/// Open it, give it the player's id, and have RemoteRoleStateMgr fetch that player.
class RoleLookUi : public Window<kUiRoleLook, RoleLookUiLayer> {
public:
    Ref<Node> openUi() override;

    /// 0 until the open window has been given a player, whom it then keeps until it closes.
    RoleId getPlayerId() const;
    void setPlayerId(RoleId roleId);
    /// Each ignores any player but the shown one.
    void updataEquip(RoleId roleId);
    void updataAttr(RoleId roleId);
    /// All three in turn.
    void setPlayerId_2(RoleId roleId);
};
