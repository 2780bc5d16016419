#include "combat/effects/BossSkillManager.h"

BossSkillManager* BossSkillManager::getInstance() {
    return &singleton<BossSkillManager>();
}

// TODO(skills): the area patterns.
void BossSkillManager::runSkillAnimation(int, Vec2, eFourDirEx) {}
