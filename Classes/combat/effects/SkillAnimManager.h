// The registry of the effects that skills and buffs show: at most one for each role and skill.
#pragma once

#include "combat/effects/SkillInfo.h"
#include "foundation/GameTypes.h"

#include <map>
#include <memory>

class SkillEffect;

class SkillAnimManager {
public:
    static SkillAnimManager* getInstance();

    SkillAnimManager();
    ~SkillAnimManager();

    /// Drops the effects of roles that have left, and moves the others.
    void update(float seconds);
    /// Also ends the bosses' patterns. Due before the map closes.
    void clearAll();
    void removeAllRemoteRoleSkill();

    /// Plays a skill's sound and its effect, or with `resume` takes a lasting effect up again. `variant` is that of the
    /// attack which the caster's body plays.
    void useAnims(uint32_t skillId, RoleId casterId, RoleId targetId, bool resume, int variant);
    void stopAnims(RoleId roleId, uint32_t skillId);
    SkillEffect* findSkillAnim(RoleId roleId, uint32_t skillId) const;
    bool isSkillStoped(uint32_t skillId, RoleId roleId) const;

    // A buff shows the effect of the skill that its row names.
    void useBuffer(uint32_t buffId, RoleId roleId, RoleId targetId);
    void continueBufferAnims(uint32_t buffId, RoleId roleId, RoleId targetId);
    void stopBuffer(RoleId roleId, uint32_t buffId);
    static int converBufferIdToSkillId(uint32_t buffId);

    /// Empty for a skill without a row.
    SkillInfo getSkillInfoFromDB(uint32_t skillId);

private:
    std::map<uint32_t, SkillInfo> infos_;
    /// By role, then by skill.
    std::map<RoleId, std::map<uint32_t, std::unique_ptr<SkillEffect>>> effects_;
};
