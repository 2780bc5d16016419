// Shows where a boss's skill will strike.
#pragma once

#include "foundation/EngineNames.h"

#include "world/animation/Direction.h"

class BossSkillManager {
public:
    static BossSkillManager* getInstance();

    void runSkillAnimation(int skillId, Vec2 position, eFourDirEx facing);
};
