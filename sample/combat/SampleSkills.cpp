/*
 * Keeps a set of skill ids for each role, where an id is the skill's base times 100 plus its
 * level. Skills come in through teach, when the level allows them or an item is used, and through
 * raise, which swaps an id for the next. Until the client has asked for its list, teach stays
 * silent; later additions are sent one by one.
 */
#include "combat/SampleSkills.h"

#include "combat/skills/SkillManager.h"
#include "foundation/db/Query.h"
#include "items/SampleInventory.h"
#include "ui/helpers/GameLookups.h"
#include "world/SampleWorld.h"

namespace {

constexpr int kPercentPerPassiveLevel = 3;
constexpr int kErrorNotUsable = 38;

// The two counts are set to 0 before the constructor's body runs, though they stand below it, so
// the lookup can write into them.
struct Material {
    explicit Material(int skillId) { get_skillUpCaiLiaoId(skillId, typeId, count); }

    int typeId = 0;
    int count = 0;
};

// Splits an id: 1010303 becomes base 10103 at level 3.
WireSkill onWire(int id) {
    return {.baseId = static_cast<uint32_t>(skillBaseOf(id)), .level = static_cast<uint32_t>(skillLevelOf(id))};
}

const RegisterAnswers<SampleSkills> registration;

} // namespace

SampleSkills::SampleSkills(StandInServer& server) : Answers(server), world_(feature<SampleWorld>()) {
    answer(&SampleSkills::onStateRequest, &SampleSkills::onLevelUp);
    // Back to silence until the new role's list is requested.
    world_.entered.connect([this] { taughtLevel_ = 0; });
    for (const int id : {kFirstSharedSkill, kSecondSharedSkill}) {
        feature<SampleInventory>().setUse(Material(id).typeId, [this, id] {
            // Asked before teach, which would make the answer true in every case.
            const bool known = knows(id);
            teach(id);
            return known ? kErrorNotUsable : 0;
        });
    }
}

// Follows the current player, and the first access makes an empty set. A role that returns finds
// its skills again.
std::set<int>& SampleSkills::known() {
    return knownByRole_[world_.player().id];
}

int SampleSkills::findKnown(int skillId) {
    // Compares bases, so that any level of the skill matches.
    const auto found = std::ranges::find(known(), skillBaseOf(skillId), skillBaseOf);
    return found == known().end() ? kNoSkill : *found;
}

void SampleSkills::teach(int skillId) {
    if (findKnown(skillId) != kNoSkill)
        return;
    known().insert(skillId);
    if (taughtLevel_ > 0)
        send(NET_SIS_add_skill{.skill = onWire(skillId)});
}

int SampleSkills::bonusPercent() {
    int percent = 0;
    for (const int id : known()) {
        // A class-bound skill counts at the top level whatever its id says; others add 3 percent a
        // level, so level 4 gives 12.
        if (SkillManager::getInstance()->getSkillData(id).Passive)
            percent += kPercentPerPassiveLevel * (isClassBoundSkill(id) ? kTopSkillLevel : skillLevelOf(id));
    }
    return percent;
}

std::vector<int> SampleSkills::skillsOpenAtLevel() const {
    std::vector<int> ids;
    // SampleSkill lists bases, which become ids of level 1, while SamplePassive lists whole ids.
    // The division picks the class: 1010301 / 10000 is 101, which is class 1.
    for (const Row& row : Query("SELECT ID FROM (SELECT base * 100 + 1 AS ID, opensAt FROM SampleSkill "
                                "UNION ALL SELECT ID, opensAt FROM SamplePassive) "
                                "WHERE ID / 10000 = 100 + ?1 AND opensAt <= ?2",
                                world_.player().roleClass, world_.player().level))
        ids.push_back(row.integer(0));
    return ids;
}

void SampleSkills::tick(float) {
    // Does nothing before the list has been sent, nor while the level stays the same.
    if (!world_.isEntered() || taughtLevel_ == 0 || taughtLevel_ == world_.player().level)
        return;
    taughtLevel_ = world_.player().level;
    for (const int id : skillsOpenAtLevel())
        teach(id);
}

void SampleSkills::onStateRequest(const NET_SIC_get_role_init_state& request) {
    if (request.kind != InitialState::Skills)
        return;
    for (const int id : skillsOpenAtLevel())
        teach(id);
    // Set after the teaching, so on the first request the new skills go out in the list and not as
    // additions as well.
    taughtLevel_ = world_.player().level;
    MessageWriter list(NET_SIS_get_role_init_state_skill{.count = static_cast<uint32_t>(known().size())});
    for (const int id : known())
        list.append(WireListedSkill{.skill = onWire(id)});
    send(list);
}

int SampleSkills::raise(uint32_t baseId) {
    // Level 1 merely completes the id; the search goes by base and returns the level that the
    // player has.
    const int id = findKnown(skillIdOf(baseId, 1));
    const SkillData& row = SkillManager::getInstance()->getSkillData(id);
    if (id == kNoSkill || world_.player().level < row.lv)
        return NET_SIS_level_up_skill::kLevelTooLow;
    if (skillLevelOf(id) >= kTopSkillLevel || isSharedSkill(id) || isClassBoundSkill(id))
        return NET_SIS_level_up_skill::kAtTopLevel;
    // The last check, because it uses the material up: a refusal for another reason costs nothing.
    if (const Material material(id); !feature<SampleInventory>().take(material.typeId, material.count))
        return NET_SIS_level_up_skill::kNoMaterial;
    // The level is in the last digits, so the next one is id + 1. The old id has to go, or the
    // skill would be known at two levels.
    known().erase(id);
    known().insert(id + 1);
    // The client opens the linked skill by itself.
    if (skillLevelOf(id + 1) == kTopSkillLevel && row.ICON2 != kNoSkill)
        known().insert(row.ICON2);
    send(NET_SIS_update_skill{.skill = onWire(id + 1)});
    return 0;
}

void SampleSkills::onLevelUp(const NET_SIC_level_up_skill& request) {
    // raise runs first, so the update reaches the client before the result.
    send(NET_SIS_level_up_skill{.result = raise(request.baseId)});
}
