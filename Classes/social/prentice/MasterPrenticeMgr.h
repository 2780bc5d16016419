// Masters and their prentices.
#pragma once

#include "foundation/GameTypes.h"

class MasterPrenticeMgr {
public:
    static MasterPrenticeMgr* getInstance();

    void Init();
    void Destroy();

    /// Whether the role is among the master, the fellow prentices and the own prentices.
    bool Is_XiaoHuoBan(RoleId id) const;
    /// The local player's own id if it is a master; kNoId for none.
    RoleId masterId() const;
    /// Whether the role is the local player's master or prentice, whose coming and going nobody else need report.
    bool announces(RoleId id) const;
};
