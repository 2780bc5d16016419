// Which skill is cast next, the request for it, and the cool-downs that follow.
#include "combat/skills/SkillHooks.h"
#include "combat/skills/SkillManager.h"
#include "foundation/net/TcpClient.h"
#include "foundation/text/StringMgr.h"
#include "ui/dialogs/MessageBoxUi.h"
#include "ui/text/CommonTexts.h"
#include "world/map/MapManager.h"
#include "world/roles/LocalPlayer.h"
#include "world/roles/LocalPlayerMessages.h"
#include "world/roles/RoleRegistry.h"

namespace {

using enum eSkillQueryState;

// Holds querySkill back until the next updates have used it up. A step of 0.016 seconds does so at
// once.
constexpr float kGlobalCdLength = 0.01F;

/// Automatic play comes this near before it casts a skill on itself, so that the skill reaches the target.
constexpr float kSelfCastReach = 72;

constexpr int kTextConfirmSearch = 60;

const Role* selectedTarget() {
    return RoleManager::getInstance()->getSelectedRole();
}

/// 0 without a target.
float distanceTo(const Role* target) {
    return target ? glm::distance(localPlayer()->getPosition(), target->getPosition()) : 0;
}

// Without a target the distance is 0, so an attack passes the range test and is answered with
// NoTarget.
eSkillQueryState stateOf(const SkillDataEx& skill) {
    const Role* target = selectedTarget();
    const auto mana = static_cast<float>(localPlayer()->getAttribute(kAttrMp));
    return SkillManager::canSkillRun(skill, mana, distanceTo(target), target);
}

// Keeps a shield or charge from being chosen again while it plays. With no effects the hook
// answers true, and nothing counts as still in effect.
bool isStillInEffect(const SkillData& row) {
    return row.EffectType == kEffectLasting && !skillHooks().isSkillStoped(row.ID, localPlayer()->getId());
}

} // namespace

// Replaces an earlier plan and checks nothing; querySkill tests the plan when it is asked.
bool SkillManager::planUseSkill(int id) {
    plannedSkill_ = id;
    return true;
}

// The first obstacle found is the answer, so the order of the tests matters: a skill that costs 30
// with 20 mana left gives NoMana, however far the target is. A cool-down is reported only when
// nothing else stands in the way. A distance equal to AttackRange is still in range.
eSkillQueryState SkillManager::canSkillRun(const SkillDataEx& skill, float mana, float distance, const Role* target) {
    const SkillData& row = skill.data;
    if (static_cast<float>(row.MP) > mana)
        return NoMana;
    if (row.SkillTarget == kSkillOnEnemy && static_cast<float>(row.AttackRange) < distance)
        return OutOfRange;
    if (row.SkillTarget == kSkillOnEnemy && (!target || target->isDead()))
        return NoTarget;
    if (row.SkillTarget == kSkillOnSelf && skillHooks().isAutoAction() && distance > kSelfCastReach)
        return OutOfRange;
    if (skill.cdLeft > 0)
        return NotNow;
    return isShieldSkill(row.ID) ? ReadyShield : Ready;
}

// A plan shuts out the automatic choice until it is consumed or dropped. The returned id may
// belong to a skill that can't be cast yet, so callers must look at `state` too. `consume` affects
// only a plan.
int SkillManager::querySkill(eSkillQueryState& state, bool consume) {
    state = NotNow;
    if (globalCdLeft_ > 0 || !localPlayer())
        return kNoSkill;
    if (isSearchSkill(plannedSkill_))
        return queryPlannedSearch(state, consume);
    if (plannedSkill_ != kNoSkill)
        return queryPlannedSkill(state, consume);
    return readySkills_.empty() ? kNoSkill : chooseSkill(state);
}

// Gathering is tested for reach alone, not for mana or cool-down. Here the distance must be less
// than the range: at 50 a range of 50 is not enough. Out of reach, the plan is kept and its id
// still returned.
int SkillManager::queryPlannedSearch(eSkillQueryState& state, bool consume) {
    const bool inReach = static_cast<float>(getSkillData(plannedSkill_).AttackRange) > distanceTo(selectedTarget());
    state = inReach ? Ready : OutOfRange;
    return inReach && consume ? std::exchange(plannedSkill_, kNoSkill) : plannedSkill_;
}

int SkillManager::queryPlannedSkill(eSkillQueryState& state, bool consume) {
    const SkillDataEx& skill = getSkillDataEx(plannedSkill_);
    // A plan that can never be carried out would keep every other skill from being chosen.
    if (!skill.data.isValid())
        plannedSkill_ = kNoSkill;
    // A plan whose effect still lasts is kept and waits, with the state left at NotNow.
    if (!skill.data.isValid() || isStillInEffect(skill.data))
        return kNoSkill;
    state = stateOf(skill);
    if (consume && isCastable(state))
        plannedSkill_ = kNoSkill;
    return skill.data.ID;
}

// Takes the castable skill with the lowest Priority; among equals the one visited last wins, so of
// 3, 1 and 1 it is the third. If none is castable, `state` ends as the smallest of NoTarget and
// the obstacles met.
int SkillManager::chooseSkill(eSkillQueryState& state) const {
    state = NoTarget;
    const SkillDataEx* best = nullptr;
    for (const auto& [id, skill] : readySkills_) {
        if (!skill.data.useOnhook || isStillInEffect(skill.data))
            continue;
        const eSkillQueryState result = stateOf(skill);
        if (!isCastable(result))
            state = std::min(state, result);
        else if (!best || skill.data.Priority <= best->data.Priority)
            best = &skill;
    }
    if (!best)
        return kNoSkill;
    // The loop may have lowered the state for skills that were passed over, so the winner's own is
    // worked out again.
    state = stateOf(*best);
    return best->data.ID;
}

// A search without a target ends here and sends nothing. Other skills go out at once, without a
// question.
void SkillManager::sendUseSkill(int id) {
    bool mustAsk = false;
    if (isSearchSkill(id)) {
        // A step that the server heard of only afterwards would break the search off.
        c_tcp_client::getSingleton()->clear_cmd(kMessageId<NET_SIC_mouse_walk>, e_network_priority::Walk);
        const Role* target = selectedTarget();
        if (!target)
            return;
        mustAsk = askBeforeSearch_ && skillHooks().hasDropData(target->getTypeId());
    }
    // The confirm box answers later and passes no id, so sendCmdUseSkill reads it from here.
    pendingSkill_ = id;
    if (!mustAsk)
        return sendCmdUseSkill();
    showConfirmBoxWithCheck(uiText(kTextConfirmSearch), uiText(kTextDoNotAskAgain))
        .onOk(this, &SkillManager::sendCmdUseSkill)
        .onCheck(this, &SkillManager::sendCmdTishiChanged);
}

// Position and target are read when the request goes out, not when it was asked for. After a
// confirm box they may have changed, and the player may be gone.
void SkillManager::sendCmdUseSkill() {
    const SkillData& row = getSkillData(pendingSkill_);
    const LocalPlayer* player = localPlayer();
    if (!row.isValid() || !player)
        return;
    const bool onSelf = row.SkillTarget == kSkillOnSelf;
    const auto id = static_cast<uint32_t>(pendingSkill_);
    sendMessage(NET_SIC_skill{.mapId = MapManager::getInstance()->getCurMapId(),
                              .position = player->getPosition(),
                              .targetId = onSelf ? player->getId() : RoleManager::getInstance()->getSelectedRoleId(),
                              .skillId = id,
                              .skillIdAgain = id});
}

void SkillManager::interruptSkill(int id) {
    sendMessage(NET_SIC_skill_interrupt{.skillId = static_cast<uint32_t>(id)});
}

void SkillManager::runSkillCd(int id) {
    // A copy, because the entry it comes from may be erased from readySkills_ below.
    SkillDataEx skill = getSkillDataEx(id);
    const LocalPlayer* player = localPlayer();
    if (!skill.data.isValid() || !player || isClassBoundSkill(id) || (skill.data.Passive && !isBasicAttack(id)))
        return;
    // Basic attacks and the shared skills wait as long as the player's longest attack instead of
    // their row's CD.
    skill.cdLeft = isBasicAttack(id) || isSharedSkill(id) ? player->longestAttackSeconds() : skill.data.CD;
    globalCdLeft_ = kGlobalCdLength;
    coolingSkills_[id] = std::move(skill);
    readySkills_.erase(id);
    lastSkill_ = id;
}

// With 0.5 seconds left and steps of 0.2, a skill becomes ready at the third update, at about
// -0.1. It is copied to readySkills_ first and erased after the loop, since erasing inside would
// invalidate the iterator.
void SkillManager::update(float seconds) {
    for (auto& [id, skill] : coolingSkills_) {
        ensure(skill.cdLeft > 0);
        skill.cdLeft -= seconds;
        if (skill.cdLeft <= 0)
            readySkills_[id] = skill;
    }
    std::erase_if(coolingSkills_, [](const auto& entry) { return entry.second.cdLeft <= 0; });
    if (globalCdLeft_ > 0)
        globalCdLeft_ -= seconds;
}
