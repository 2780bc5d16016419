#include "combat/skills/SkillManager.h"

#include "foundation/EngineNames.h"

SkillManager* SkillManager::getInstance() {
    return &singleton<SkillManager>();
}

// TODO(skills): the learned skills, their table, cool-downs and requests.
void SkillManager::init() {}
void SkillManager::destroy() {}
void SkillManager::update(float) {}
SkillData SkillManager::getSkillData(int) {
    return {};
}
std::string SkillManager::getSkillNameByID(int) {
    return {};
}
std::string SkillManager::getSkillIcon(int) {
    return {};
}
int SkillManager::getSkillId(int) {
    return -1;
}
bool SkillManager::isSerachSkill(int) const {
    return false;
}
bool SkillManager::needSelectRole(int) {
    return false;
}
bool SkillManager::planUseSkill(int) {
    return true;
}
int SkillManager::querySkill(SkillQuery& state, bool) {
    state = SkillQuery::Nothing;
    return -1;
}
void SkillManager::runSkillCd(int) {}
void SkillManager::interruptSkill(int) {}
void SkillManager::sendUseSkill(int) {}
