// The local player's skills: which it has, their cool-downs, the choice of the next one, and the requests.
#pragma once

#include "combat/skills/SkillData.h"
#include "combat/skills/SkillMessages.h"
#include "foundation/net/MessageHandlers.h"
#include "world/roles/RoleHooks.h"

#include <array>
#include <map>
#include <vector>

class Role;

/// The client only asks: a cool-down starts when the server confirms the cast.
class SkillManager {
public:
    static SkillManager* getInstance();

    /// Lists what the local player's class can learn, and asks the server what it has learned.
    void init();
    void destroy();
    void update(float seconds);

    // The rows. An id without one gives the invalid record; references stay valid for the life of the process.

    const SkillData& getSkillData(int id);
    std::string getSkillNameByID(int id) { return getSkillData(id).skillName; }
    static bool isSerachSkill(int id) { return isSearchSkill(id); }
    bool needSelectRole(int id);

    // The player's entries, in the order ready, cooling, passive, closed, and by id within each.

    /// The first entry with that id or, `byBase`, that base id; else the invalid record. Good until the next change.
    const SkillDataEx& getSkillDataEx(int id, bool byBase = false) const;
    std::vector<SkillDataEx> getSkills() const;
    /// Index 0 is the basic attack, and the bar's skills follow.
    SkillDataEx getSkillDataByIndex(int index) const;
    std::string getSkillIcon(int index) const { return getSkillDataByIndex(index).data.ICON; }
    int getSkillId(int index) const { return getSkillDataByIndex(index).data.ID; }
    int getBasicAttackId() const { return getSkillId(0); }
    int getSkillIdOfBase(int baseId) const { return getSkillDataEx(baseId, true).data.ID; }
    /// Whether the player has opened the skill.
    bool isSkillExist(int id) const;

    // Casting: SkillCasting.cpp.

    /// Has querySkill() serve this skill before any automatic choice. Always true.
    bool planUseSkill(int id);
    /// The skill to cast now, or kNoSkill. A planned skill is also named while it cannot run; with `consume` it leaves
    /// the plan once it can.
    int querySkill(eSkillQueryState& state, bool consume);
    static eSkillQueryState canSkillRun(const SkillDataEx& skill, float mana, float distance, const Role* target);
    void sendUseSkill(int id);
    void interruptSkill(int id);
    void runSkillCd(int id);
    /// The skill whose cool-down was started last.
    int getLastSkill() const { return lastSkill_; }

    void sendSkillLevelUp(int id, ItemTypeId materialTypeId, ItemSerial materialSerial);

private:
    using Skills = std::map<int, SkillDataEx>;

    std::array<const Skills*, 4> allSkills() const;
    template <class Test>
    const SkillDataEx& findFirst(Test test) const;

    void listClassSkills();
    bool addSkill(int id, bool opened);
    void addSkill(const SkillDataEx& skill);
    void openLinkedSkill(const SkillData& row);
    void removeSkill(int id);
    void learn(const WireSkill& skill);
    void storeValue(int id, uint32_t value);

    int queryPlannedSearch(eSkillQueryState& state, bool consume);
    int queryPlannedSkill(eSkillQueryState& state, bool consume);
    int chooseSkill(eSkillQueryState& state) const;
    void sendCmdUseSkill();
    void sendCmdTishiChanged(bool state) { askBeforeSearch_ = !state; }

    unsigned onRoleInitSkill(const NET_SIS_get_role_init_state_skill& msg, MessageReader& tail);
    unsigned onAddSkill(const NET_SIS_add_skill& msg);
    unsigned onSkillUpdate(const NET_SIS_update_skill& msg);
    unsigned onSkillLevelUp(const NET_SIS_level_up_skill& msg);

    std::map<int, SkillData> skillDataCache_;
    Skills readySkills_;
    Skills coolingSkills_;
    Skills passiveSkills_;
    Skills closedSkills_;
    float globalCdLeft_ = 0;
    int plannedSkill_ = kNoSkill;
    int lastSkill_ = kNoSkill;
    /// What the next request names.
    int pendingSkill_ = kNoSkill;
    bool askBeforeSearch_ = true;
    MessageHandlers handlers_;
};
