// Blows: the skill bar's buttons, the results of skills, and the changes of hit points.
#include "foundation/audio/AudioPlayer.h"
#include "foundation/text/StringMgr.h"
#include "ui/dialogs/MessageBoxUi.h"
#include "ui/text/CommonTexts.h"
#include "ui/tips/CodeTips.h"
#include "ui/tips/Tips.h"
#include "ui/windows/UiMgr.h"
#include "world/World.h"
#include "world/WorldEventMessages.h"
#include "world/WorldFeatureHooks.h"
#include "world/WorldMessages.h"
#include "world/WorldTexts.h"
#include "world/animation/AnimationPlayer.h"
#include "world/map/MapHooks.h"
#include "world/roles/LocalPlayer.h"
#include "world/roles/RoleHooks.h"
#include "world/roles/RoleLayers.h"
#include "world/roles/RoleRegistry.h"

using namespace world_texts;

namespace {

// Results with a tip of their own. explainSkillFailure hands a result that finds no tip here to
// runMsgError.
constexpr CodeText kSkillFailures[] = {{13, 2012}, {302, 302}, {305, 305}, {1000, 2058}, {1001, 1001}};
constexpr int kResultCannotPay = 324;

// Follows up the server's word that the local player's skill went through. While the combination
// goes on (comboOver is 0) the skill is planned again, and its cool-down is started only by the
// message that ends the combination.
void confirmOwnSkill(LocalPlayer& player, const NET_SIS_skill& msg) {
    const auto skillId = static_cast<int>(msg.skillId);
    if (msg.comboOver == 0)
        roleHooks().planUseSkill(skillId);
    else
        worldFeatureHooks().runSkillCd(skillId);
    // The plus turns the packed field into a plain value, as a reference must not bind to a member
    // of a packed struct.
    if (roleHooks().isSerachSkill(skillId))
        player.tell(kMsgSearch, +msg.skillId);
}

// An empty effect name means that the row has no effect, so callers may pass what they read
// without a check.
void playOn(const Role& target, const std::string& effect) {
    if (!effect.empty())
        AnimationPlayer::getInstance()->runAnimation(target.getNode(), effect, {0, 0}, kZRoleEffect);
}

// A buff shows its effect on the target and nothing more. A skill shows its hit effect and may add
// a sound, but a homing skill gets neither from here.
void showImpact(const NET_SIS_role_hp_change& msg, const Role& target) {
    RoleManager* roles = RoleManager::getInstance();
    if (msg.cause == HpChangeCause::Buff)
        playOn(target, roles->getBuffData(msg.buffId).targetEffect);
    if (msg.cause != HpChangeCause::Skill)
        return;
    const WorldSkill skill = worldFeatureHooks().getSkillData(static_cast<int>(msg.skillId));
    if (skill.homing)
        return;
    playOn(target, skill.hitEffect);
    // The effect is seen whoever struck, but the hit sound is kept for the local player's own
    // blows.
    if (!roles->isLocal(msg.sourceId))
        return;
    if (const CreatureRow& row = target.getCreatureInfo(); !row.hitSound.empty())
        AudioPlayer::getSigletonPtr()->playerEffect(row.hitSound, row.hitSoundDelay);
}

// Bars appear only when exactly one of the two is the local player, so a blow between two others,
// or one the player deals to himself, shows none. When he strikes a monster, the monster's bar
// appears; when it strikes him, both do.
void showHeadBars(Role& target, Role* source) {
    if (!source || source->isLocalPlayer() == target.isLocalPlayer())
        return;
    target.showRoleHeadHpUi(true);
    if (target.isLocalPlayer())
        source->showRoleHeadHpUi(true);
}

void castPlannedSkill(LocalPlayer& player, int skillId) {
    RoleManager* roles = RoleManager::getInstance();
    WorldFeatureHooks& skills = worldFeatureHooks();
    // This must come before the selected id is read below, as it may select the role that is then
    // attacked.
    if (skills.needSelectRole(skillId))
        roles->autoSelectCanAttackRole();
    if (roles->getSelectedRoleId() != kNoId)
        player.attackTo(roles->getSelectedRoleId(), false);
    if (skills.getSkillData(skillId).onSelf)
        player.attackTo(kNoId, false);
}

} // namespace

void World::onAttackBtnPressed() {
    if (localPlayer())
        onManualAttrackBtnPressed(mapHooks().getBasicAttackId());
}

// A press by hand ends automatic action first, even if nothing is cast afterwards. An open trade
// is cancelled before the static state is tested, so it ends even for a player who cannot act. The
// guide is stopped only when neither early return was taken, whether or not the skill could be
// planned.
void World::onManualAttrackBtnPressed(int skillId) {
    roleHooks().stopAutoAction();
    LocalPlayer* player = localPlayer();
    if (!player)
        return;
    if (player->isInRoleStateAny(kAttrTrading))
        roleHooks().CancleExchange();
    if (player->isRoleInStaticState())
        return;
    if (roleHooks().planUseSkill(skillId))
        castPlannedSkill(*player, skillId);
    worldFeatureHooks().stopGuide();
}

unsigned World::onSkill(const NET_SIS_skill& msg) {
    if (msg.result != 0) {
        // A failure is explained before the caster is looked up, and no role's state is touched.
        explainSkillFailure(msg.result);
        return 0;
    }
    RoleManager* roles = RoleManager::getInstance();
    const auto skillId = static_cast<int>(msg.skillId);
    const WorldSkill row = worldFeatureHooks().getSkillData(skillId);
    // A passive skill is treated like an unknown caster: no combination state changes and no
    // attack is told.
    Role* caster = row.passive ? nullptr : roles->findRole(msg.casterId);
    if (!caster)
        return 0;

    // The combination state is kept for the local player and other players alike. Creatures are
    // not players, so asPlayer gives null and both branches are skipped.
    if (Player* player = caster->asPlayer(); player && msg.comboOver == 0)
        player->setEnterComboAttackState();
    else if (player)
        player->setExitComboAttackState();

    if (caster->isLocalPlayer())
        confirmOwnSkill(*localPlayer(), msg);
    else if (!roleHooks().isSerachSkill(skillId))
        caster->tell(kMsgAttack, AttackOrder{msg.skillId, roles->findRole(msg.targetId) ? +msg.targetId : kNoId});
    return 0;
}

void World::explainSkillFailure(int result) {
    if (!showCodeTip(kSkillFailures, result))
        runMsgError(kMessageName<NET_SIS_skill>, result);
    // This result has no entry in kSkillFailures, so the box comes on top of the message from
    // runMsgError. Its OK button leads to the recharge window through onChongZhi.
    if (result == kResultCannotPay)
        showConfirmBox(uiText(kTextNotEnoughGold), kCaptionNotice, kCaptionRecharge)
            .closeWithWindows()
            .onOk(this, &World::onChongZhi);
}

unsigned World::onHPChange(const NET_SIS_role_hp_change& msg) {
    RoleManager* roles = RoleManager::getInstance();
    Role* target = roles->findRole(msg.targetId);
    if (!target)
        return 0;
    // The source may be null, for instance when the registry no longer holds it. The helpers below
    // must allow for that, while a missing target ends the work at once.
    Role* source = roles->findRole(msg.sourceId);
    if (msg.change < 0)
        target->setAttackedMode(true);
    showImpact(msg, *target);
    showHpChange(msg, *target, source);
    showHeadBars(*target, source);
    return 0;
}

void World::showHpChange(const NET_SIS_role_hp_change& msg, Role& target, const Role* source) {
    const RoleManager* roles = RoleManager::getInstance();
    const bool taken = target.isLocalPlayer();
    // Blows of a role that the player owns count as his own. Without a source object only the id
    // can be compared, so such an owner then goes unnoticed.
    const bool dealt = roles->isLocal(msg.sourceId) || (source && roles->isLocal(source->getOwnerId()));
    if (!taken && !dealt)
        return;
    if (msg.miss != 0) {
        target.runMissEffect();
        return;
    }
    // A critical blow is settled before the sign is looked at. On the local player, -120 gives
    // kHpTaken, +120 gives kHpHealed, and either one with the critical flag gives
    // kHpTakenCritical. On another role the sign plays no part: the kind is kHpDealt or
    // kHpDealtCritical.
    eHpChangeType kind = kHpDealt;
    if (msg.critical != 0)
        kind = taken ? kHpTakenCritical : kHpDealtCritical;
    else if (taken)
        kind = msg.change < 0 ? kHpTaken : kHpHealed;
    // The number takes the target's own drawing order, so it sorts among the map's nodes as the
    // target does.
    hpChangeEffect(msg.change, kind, target.getPosition(), static_cast<float>(target.getNode()->zOrder()));
}
