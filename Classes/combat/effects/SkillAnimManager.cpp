#include "combat/effects/SkillAnimManager.h"

#include "foundation/EngineNames.h"

SkillAnimManager* SkillAnimManager::getInstance() {
    return &singleton<SkillAnimManager>();
}

// TODO(skills): the effects and their table.
void SkillAnimManager::update(float) {}
void SkillAnimManager::clearAll() {}
void SkillAnimManager::removeAllRemoteRoleSkill() {}
void SkillAnimManager::useAnims(uint32_t, RoleId, RoleId, bool, int) {}
void SkillAnimManager::stopAnims(RoleId, uint32_t) {}
void SkillAnimManager::useBuffer(uint32_t, RoleId, RoleId) {}
void SkillAnimManager::continueBufferAnims(uint32_t, RoleId, RoleId) {}
void SkillAnimManager::stopBuffer(RoleId, uint32_t) {}
SkillInfo SkillAnimManager::getSkillInfoFromDB(uint32_t) {
    return {};
}
