// The score and the clock of an arena fight.
#pragma once

#include "foundation/EngineNames.h"
#include "foundation/GameTypes.h"
#include "scene/Node.h"

class PVPCountUiNode : public Node {
public:
    static Ref<PVPCountUiNode> openUi();

    void set_Time_left(int minutes, int seconds);
    void add_battleRoleDeath(RoleId roleId, int side);
    void scheduleDeathTime();
};
