// Asks where a contact is and walks there.
#pragma once

#include "foundation/GameTypes.h"

class RemoteRolePosMgr {
public:
    static RemoteRolePosMgr* getInstance();

    void init();
    void Destroy();

    void onSendCmdRRoleIDfoPos(RoleId roleId);
};
