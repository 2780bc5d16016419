// Shows where a boss's skill will strike.
#pragma once

#include "foundation/EngineNames.h"

enum class eFourDirEx;

class BossSkillManager {
public:
    static BossSkillManager* getInstance();

    void runSkillAnimation(int skillId, Vec2 position, eFourDirEx facing);
};
