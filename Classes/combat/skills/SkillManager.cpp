// The rows, the player's entries and the server's changes to them. SkillCasting.cpp chooses and requests skills.
#include "combat/skills/SkillManager.h"

#include "combat/skills/SkillHooks.h"
#include "foundation/db/Query.h"
#include "foundation/net/InitialState.h"
#include "foundation/text/StringMgr.h"
#include "foundation/time/Clock.h"
#include "scene/Director.h"
#include "ui/text/TextHelpers.h"
#include "ui/tips/CodeTips.h"
#include "ui/tips/Tips.h"
#include "world/effects/EquipmentEffctUi.h"
#include "world/roles/LocalPlayer.h"
#include "world/roles/RoleRegistry.h"

namespace {

/// What the ids of a class's skills count from.
struct ClassSkills {
    // One step of kSkillLevels below the first skill: 1010001 + 100 is 1010101, the warrior's
    // basic attack at level 1.
    int ownBase = 0;
    int classBoundGroup = 0;
};

/// Warrior, mage, assassin.
constexpr std::array<ClassSkills, 3> kClassSkills{{{1010001, 6000300}, {1020001, 6000400}, {1030001, 6000500}}};
// For a warrior these are 6000301 to 6000304.
constexpr int kClassBoundSkillCount = 4;

constexpr int kTextSkillRaised = 2013;
constexpr CodeText kLevelUpFailures[] = {{NET_SIS_level_up_skill::kAtTopLevel, 2014},
                                         {NET_SIS_level_up_skill::kLevelTooLow, 2015},
                                         {NET_SIS_level_up_skill::kNoMaterial, 2016}};

// The row gives CD in milliseconds, so 1500 becomes 1.5. The flags are true only for exactly 1.
SkillData readSkill(const Row& row) {
    return {.ID = row.integer("ID"),
            .ICON2 = row.integer("ICON2"),
            .MP = row.integer("MP"),
            .AttackRange = row.integer("AttackRange"),
            .proficiency = row.integer("proficiency"),
            .lv = row.integer("lv"),
            .Priority = row.integer("Priority"),
            .CD = static_cast<float>(row.integer("CD")) / kMillisecondsInASecond,
            .Passive = row.integer("Passive") == 1,
            .ICON = row.text("ICON"),
            .Desc = row.text("Desc"),
            .skillName = row.text("skillName"),
            .hitEffect = row.text("hitEffect"),
            .SkillTarget = eSkillTarget{row.integer("SkillTarget")},
            .EffectType = eSkillEffectType{row.integer("EffectType")},
            .useOnhook = row.integer("useOnhook") == 1};
}

// Without a player, or for a class outside the table, both numbers are 0. The cast to size_t turns
// a negative index into a huge one, which the size test refuses.
ClassSkills skillsOfClass(const LocalPlayer* player) {
    const int type = player ? player->getRoleType() : -1;
    const auto index = static_cast<size_t>(classIndexOf(type));
    return type >= 0 && index < kClassSkills.size() ? kClassSkills[index] : ClassSkills{};
}

// The text gets the name first, then the level in place of "*": 3 for skill 1010203.
void announceNewLevel(const SkillData& row) {
    const std::string named = replaceStr(uiText(kTextSkillRaised), kPlaceholder, row.skillName);
    showTip(replaceStr(named, "*", skillLevelOf(row.ID)));
    EquipmentEffctUi::getInstance()->openUi(GainKind::Attack, engine::screenSize().center());
}

} // namespace

SkillManager* SkillManager::getInstance() {
    return &singleton<SkillManager>();
}

// The class's entries come first, because learning a skill removes its closed one; listed
// afterwards, level 1 would show up again beside the learned level. The handlers are in place
// before the request, so that they can take its answer.
void SkillManager::init() {
    listClassSkills();
    handlers_.add(this, &SkillManager::onRoleInitSkill, &SkillManager::onAddSkill, &SkillManager::onSkillLevelUp,
                  &SkillManager::onSkillUpdate);
    sendMessage(NET_SIC_get_role_init_state{.kind = InitialState::Skills});
}

// Tries level 1 of one skill after another, 1010101, 1010201 and so on, until addSkill refuses
// one. The rows must therefore be numbered without gaps, or those behind a gap are not listed.
void SkillManager::listClassSkills() {
    const ClassSkills skills = skillsOfClass(localPlayer());
    int id = skills.ownBase + kSkillLevels;
    while (addSkill(id, false))
        id += kSkillLevels;
    addSkill(kFirstSharedSkill, false);
    addSkill(kSecondSharedSkill, false);
    for (int i = 1; i <= kClassBoundSkillCount && skills.classBoundGroup != 0; ++i)
        addSkill(skills.classBoundGroup + i, false);
}

// The cached rows stay, as they are game data and not the player's.
void SkillManager::destroy() {
    handlers_.clear();
    for (Skills* skills : {&readySkills_, &coolingSkills_, &passiveSkills_, &closedSkills_})
        skills->clear();
    plannedSkill_ = kNoSkill;
}

// An id without a row yields the shared invalid row, so callers test isValid instead of a pointer.
const SkillData& SkillManager::getSkillData(int id) {
    const SkillData* skill = cachedRow(skillDataCache_, id, "SELECT * FROM SkillData WHERE ID = ?1", readSkill);
    return skill ? *skill : SkillData::INVALID_SKILLDATA;
}

bool SkillManager::needSelectRole(int id) {
    const SkillData& row = getSkillData(id);
    return row.isValid() && row.SkillTarget != kSkillOnSelf;
}

// The closed skills come last, so that a search meets what the player has before what he could
// learn.
std::array<const SkillManager::Skills*, 4> SkillManager::allSkills() const {
    return {&readySkills_, &coolingSkills_, &passiveSkills_, &closedSkills_};
}

// The reference points into one of the maps and dies with its entry. Copy it before moving or
// removing the skill.
template <class Test>
const SkillDataEx& SkillManager::findFirst(Test test) const {
    for (const Skills* skills : allSkills()) {
        for (const auto& [id, skill] : *skills) {
            if (test(id))
                return skill;
        }
    }
    return SkillDataEx::INVALID_SKILLDATAEX;
}

// With `byBase`, `id` is a base id: 10102 finds 1010203 at whatever level the player has it.
const SkillDataEx& SkillManager::getSkillDataEx(int id, bool byBase) const {
    return findFirst([&](int other) { return (byBase ? skillBaseOf(other) : other) == id; });
}

// Counts from the basic attack as 0: 1010203 has base 10102, whose last digit 2 gives index 1.
SkillDataEx SkillManager::getSkillDataByIndex(int index) const {
    return findFirst([&](int id) { return skillBaseOf(id) % 10 - kBasicAttackNumber == index; });
}

std::vector<SkillDataEx> SkillManager::getSkills() const {
    std::vector<SkillDataEx> list;
    for (const Skills* skills : allSkills()) {
        for (const auto& [id, skill] : *skills)
            list.push_back(skill);
    }
    return list;
}

// Closed entries don't count, or addSkill would refuse to open a skill that is merely listed.
bool SkillManager::isSkillExist(int id) const {
    return readySkills_.contains(id) || coolingSkills_.contains(id) || passiveSkills_.contains(id);
}

// False means that nothing was added: a search skill, one the player already has at this very
// level, or an id without a row. listClassSkills ends its loop on that answer.
bool SkillManager::addSkill(int id, bool opened) {
    if (isSearchSkill(id) || isSkillExist(id))
        return false;
    const SkillData& row = getSkillData(id);
    if (!row.isValid())
        return false;
    addSkill({.opened = opened, .data = row});
    if (opened)
        openLinkedSkill(row);
    return true;
}

void SkillManager::addSkill(const SkillDataEx& skill) {
    const int id = skill.data.ID;
    if (!skill.opened) {
        closedSkills_[id] = skill;
        return;
    }
    // The closed entry is listed at level 1, so opening 1010203 removes 1010201. Class-bound
    // skills are removed by their own id; by base, opening 6000302 would remove 6000301 instead.
    closedSkills_.erase(isClassBoundSkill(id) ? id : skillIdOf(skillBaseOf(id), 1));
    (skill.data.Passive ? passiveSkills_ : readySkills_)[id] = skill;
}

// At 1010215 the level is 15, and the skill in ICON2 is opened as well. Since addSkill calls this
// again for the linked skill, refusing class-bound ones ends the chain there.
void SkillManager::openLinkedSkill(const SkillData& row) {
    const bool mayLink = !isClassBoundSkill(row.ID) && !isBasicAttack(row.ID) && !row.Passive;
    if (mayLink && skillLevelOf(row.ID) >= kTopSkillLevel && row.ICON2 != kNoSkill)
        addSkill(row.ICON2, true);
}

void SkillManager::removeSkill(int id) {
    for (Skills* skills : {&readySkills_, &coolingSkills_, &passiveSkills_}) {
        if (skills->erase(id) > 0)
            return;
    }
}

// The value is stored separately, because addSkill refuses a skill that is already there, while
// its value may be new. An id without a row changes nothing.
void SkillManager::learn(const WireSkill& skill) {
    const int id = skillIdOf(skill.baseId, skill.level);
    addSkill(id, true);
    storeValue(id, skill.skillValue);
}

// The entry is changed in place, so a running cool-down goes on.
void SkillManager::storeValue(int id, uint32_t value) {
    for (Skills* skills : {&readySkills_, &coolingSkills_, &passiveSkills_, &closedSkills_}) {
        if (const auto found = skills->find(id); found != skills->end()) {
            found->second.skillValue = value;
            return;
        }
    }
}

// Names the skill by its base id alone, without the level.
void SkillManager::sendSkillLevelUp(int id, ItemTypeId materialTypeId, ItemSerial materialSerial) {
    sendMessage(NET_SIC_level_up_skill{.baseId = static_cast<uint32_t>(skillBaseOf(id)),
                                       .materialTypeId = materialTypeId,
                                       .materialSerial = materialSerial});
}

unsigned SkillManager::onRoleInitSkill(const NET_SIS_get_role_init_state_skill& msg, MessageReader& tail) {
    const auto list = tail.readList<WireListedSkill>(msg.count);
    // Checked before the first entry is learned, so a list that can't be read in full changes
    // nothing.
    if (!tail.ok())
        return 0;
    for (const WireListedSkill& entry : list)
        learn(entry.skill);
    skillHooks().barSkillsChanged.emit();
    return 0;
}

unsigned SkillManager::onAddSkill(const NET_SIS_add_skill& msg) {
    learn(msg.skill);
    skillHooks().bookSkillsChanged.emit();
    skillHooks().barSkillsChanged.emit();
    // The skill's base id serves as the number of the tip's text.
    showTipText(static_cast<int>(msg.skill.baseId));
    return 0;
}

// The same level only brings a new value. For another level the old entry goes first, or the
// player would have both. The new one starts in readySkills_ or passiveSkills_ without a
// cool-down, even if the old one was still cooling.
unsigned SkillManager::onSkillUpdate(const NET_SIS_update_skill& msg) {
    const int oldId = getSkillIdOfBase(static_cast<int>(msg.skill.baseId));
    const int newId = skillIdOf(msg.skill.baseId, msg.skill.level);
    // An update for a skill that isn't found is dropped, and the windows are not told.
    if (oldId == kNoSkill)
        return 0;
    if (newId == oldId) {
        storeValue(oldId, msg.skill.skillValue);
    } else {
        removeSkill(oldId);
        learn(msg.skill);
        if (ensure(isSkillExist(newId)))
            announceNewLevel(getSkillData(newId));
    }
    skillHooks().bookSkillsChanged.emit();
    return 0;
}

// Shows the result and tells the guide, but changes no entry; that is left to onSkillUpdate.
unsigned SkillManager::onSkillLevelUp(const NET_SIS_level_up_skill& msg) {
    showCodeTip(kLevelUpFailures, msg.result);
    skillHooks().onSkillLevelUp();
    return 0;
}
