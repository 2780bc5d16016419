// The skills that the stand-in server's player has learned, and raising them. SampleCombat casts them.
#pragma once

#include "combat/skills/SkillMessages.h"
#include "foundation/net/InitialState.h"
#include "server/Answers.h"

#include <map>
#include <set>

class SampleWorld;

class SampleSkills : public Answers {
public:
    explicit SampleSkills(StandInServer& server);

    bool knows(int skillId) { return known().contains(skillId); }
    /// Opens a skill and tells the client; nothing when the player has it at any level.
    void teach(int skillId);
    /// What the passive skills add to the player's damage.
    int bonusPercent();

    /// Opens the skills that the player's level allows.
    void tick(float elapsed) override;

private:
    std::set<int>& known();
    /// The player's level of the same skill, as an id; kNoSkill when it has none.
    int findKnown(int skillId);
    std::vector<int> skillsOpenAtLevel() const;
    int raise(uint32_t baseId);

    void onStateRequest(const NET_SIC_get_role_init_state& request);
    void onLevelUp(const NET_SIC_level_up_skill& request);

    SampleWorld& world_;
    std::map<RoleId, std::set<int>> knownByRole_;
    /// The role's level for which skills were last opened; 0 until the client has asked for its list.
    int taughtLevel_ = 0;
};
