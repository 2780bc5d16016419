// What the actions that move a role call when they arrive. A role stops its actions before it goes away.
#pragma once

#include "actions/Actions.h"
#include "world/roles/LocalPlayer.h"

class Role::RoleActionCallBack {
public:
    static RoleActionCallBack* getInstance() { return &singleton<RoleActionCallBack>(); }

    void moveCallback(Node*, Role* role) { role->stopMove(); }
    void standCallBack(Node*, Role* role) { role->standCallback(); }
    void runToCallBack(Node*, Role* role) { role->runToCallabck(); }
};

class LocalPlayerActionCallBack {
public:
    static LocalPlayerActionCallBack* getInstance() { return &singleton<LocalPlayerActionCallBack>(); }

    void runPathCallBack(Node*, LocalPlayer* player) {
        if (ensure(player))
            player->runPathCallback();
    }
};

/// A straight move to `target`, and then the call of `arrive` for the role.
template <class CallBack, class Mover>
engine::ActionRef moveAndCall(float seconds, Vec2 target, void (CallBack::*arrive)(Node*, Mover*), Mover* role) {
    return engine::moveToAndCall(seconds, target,
                                 [arrive, role](Node* node) { (CallBack::getInstance()->*arrive)(node, role); });
}
