// Plays the effects of skills and buffs on the roles.
#pragma once

#include "foundation/GameTypes.h"

#include <cstdint>
#include <string>

/// The two body actions of a skill and their sounds. An action type above 2 means none.
struct SkillInfo {
    int actionTypeA = 0;
    int actionTypeB = 0;
    std::string soundA;
    std::string soundB;
};

class SkillAnimManager {
public:
    static SkillAnimManager* getInstance();

    void update(float seconds);
    void clearAll();
    void removeAllRemoteRoleSkill();
    void useAnims(uint32_t skillId, RoleId casterId, RoleId targetId, bool isBuffer, int variant);
    void stopAnims(RoleId roleId, uint32_t skillId);
    void useBuffer(uint32_t buffId, RoleId casterId, RoleId targetId);
    void continueBufferAnims(uint32_t buffId, RoleId casterId, RoleId targetId);
    void stopBuffer(RoleId roleId, uint32_t buffId);
    SkillInfo getSkillInfoFromDB(uint32_t skillId);
};
