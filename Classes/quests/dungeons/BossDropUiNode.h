// The panel above a boss that shows what it may drop.
#pragma once

#include "foundation/EngineNames.h"
#include "foundation/GameTypes.h"
#include "quests/dungeons/InstanceMgr.h"

class BossDropUiNode {
public:
    static Ref<Node> createWidthData(const BossDrops& drops, RoleId roleId);
};
