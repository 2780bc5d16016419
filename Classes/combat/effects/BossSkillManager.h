// The patterns that some monsters' attacks show on the ground around them.
#pragma once

#include "combat/effects/BossSkillAnim.h"

#include <list>
#include <map>

class BossSkillManager {
public:
    static BossSkillManager* getInstance();

    BossSkillManager();

    /// Nothing for a skill without a pattern, and while other roles' effects are hidden.
    void runSkillAnimation(int skillId, Vec2 centre, eFourDirEx facing);
    /// The default record for an id without a row.
    const BossSkillData& getBossSkillData(int skillId) const;

    void removeSkillAnim(const BossSkillAnim* anim);
    /// Patterns whose map has closed would never finish.
    void clearAll() { playing_.clear(); }
    size_t playingCount() const { return playing_.size(); }

private:
    std::map<int, BossSkillData> rows_;
    BossSkillData defaultRow_;
    std::list<BossSkillAnim> playing_;
};
