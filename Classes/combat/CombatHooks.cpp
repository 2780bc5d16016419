/*
 * Joins combat to the features beneath it in a single call, which installs two kinds of link.
 * Hooks that ask for an answer or an action are filled with functions that look up the responsible
 * singleton at the time of the call, so no manager is fetched while filling. Signals that announce
 * a change are connected instead, and forwarded through notifyUi to the shortcut bar or the skill
 * window. Those connections go into the caller's list.
 */
#include "combat/CombatHooks.h"

#include "combat/autoplay/AutoActionMgr.h"
#include "combat/autoplay/HookSetUi.h"
#include "combat/bar/ShortCutUi.h"
#include "combat/book/SkillUi.h"
#include "combat/death/RolePlayeDeathUi.h"
#include "combat/effects/AssaultSkillEffect.h"
#include "combat/effects/BossSkillManager.h"
#include "combat/effects/MagicShield.h"
#include "combat/effects/SkillAnimManager.h"
#include "combat/skills/SkillHooks.h"
#include "combat/skills/SkillManager.h"
#include "items/inventory/PackageHooks.h"
#include "ui/UiConstants.h"
#include "ui/windows/UiMgr.h"
#include "world/World.h"
#include "world/WorldFeatureHooks.h"
#include "world/ground/GroundHooks.h"
#include "world/map/MapHooks.h"
#include "world/roles/RoleHooks.h"

// Only the signals add to the list. A filled hook leaves nothing in it, so the list alone does not
// cover what is installed here.
void fillCombatHooks(HookConnections& connections) {
    RoleHooks& roles = roleHooks();
    roles.querySkill.fill(
        [](eSkillQueryState& state, bool consume) { return SkillManager::getInstance()->querySkill(state, consume); });
    roles.planUseSkill.fill([](int skillId) { return SkillManager::getInstance()->planUseSkill(skillId); });
    roles.sendUseSkill.fill([](int skillId) { SkillManager::getInstance()->sendUseSkill(skillId); });
    roles.interruptSkill.fill([](int skillId) { SkillManager::getInstance()->interruptSkill(skillId); });
    // A static member is filled in by its address, while its neighbours need a lambda to reach
    // their singleton.
    roles.isSerachSkill.fill(&SkillManager::isSerachSkill);
    roles.searchSeconds.fill([](int skillId) { return SkillManager::getInstance()->getSkillData(skillId).CD; });
    // Uses stop() rather than Set_Auto_Action(false), so with automatic play off the call does
    // nothing and does not end the travel for a quest.
    roles.stopAutoAction.fill([] { AutoActionMgr::getInstance()->stop(); });

    roles.isAssaultSkill.fill(&AssaultSkillEffect::accept);
    roles.isShieldSkill.fill(&MagicShield::accept);
    roles.getSkillInfo.fill([](uint32_t skillId) {
        const SkillInfo info = SkillAnimManager::getInstance()->getSkillInfoFromDB(skillId);
        // Only these four fields are passed on, so the roles need to know neither SkillInfo nor
        // the animation manager.
        return SkillAttackLook{info.animIdx1, info.animIdx2, info.music1, info.music2};
    });
    roles.useAnims.fill([](uint32_t skillId, RoleId casterId, RoleId targetId, bool resume, int variant) {
        SkillAnimManager::getInstance()->useAnims(skillId, casterId, targetId, resume, variant);
    });
    roles.stopAnims.fill(
        [](RoleId roleId, uint32_t skillId) { SkillAnimManager::getInstance()->stopAnims(roleId, skillId); });
    roles.useBuffer.fill([](uint32_t buffId, RoleId roleId, RoleId targetId) {
        SkillAnimManager::getInstance()->useBuffer(buffId, roleId, targetId);
    });
    roles.stopBuffer.fill(
        [](RoleId roleId, uint32_t buffId) { SkillAnimManager::getInstance()->stopBuffer(roleId, buffId); });
    roles.removeAllRemoteRoleSkill.fill([] { SkillAnimManager::getInstance()->removeAllRemoteRoleSkill(); });
    roles.runBossSkillAnimation.fill([](int skillId, Vec2 centre, eFourDirEx facing) {
        BossSkillManager::getInstance()->runSkillAnimation(skillId, centre, facing);
    });
    roles.hidesAura.fill([] {
        const HookSetUi* settings = findUi<HookSetUi>();
        // With no settings object to ask, the answer is false and the aura stays visible, just as
        // when isAuraShow is set.
        return settings && !settings->isAuraShow;
    });

    SkillHooks& skills = skillHooks();
    skills.isSkillStoped.fill([](uint32_t skillId, RoleId roleId) {
        return SkillAnimManager::getInstance()->isSkillStoped(skillId, roleId);
    });
    skills.isAutoAction.fill([] { return AutoActionMgr::getInstance()->isAutoAction(); });
    connections.push_back(skills.barSkillsChanged.connect([] { notifyUi(&ShortCutUi::initSkillId); }));
    connections.push_back(skills.bookSkillsChanged.connect([] { notifyUi(&SkillUi::updateData); }));

    connections.push_back(roles.mpChanged.connect([](int mp) { notifyUi(&ShortCutUi::updateMP_Enabled, mp); }));

    PackageHooks& package = packageHooks();
    connections.push_back(package.medicineChanged.connect([] { notifyUi(&ShortCutUi::updateMedicineAndRandtran); }));
    connections.push_back(package.usedItemChanged.connect([] { notifyUi(&ShortCutUi::updateUsedItem); }));
    connections.push_back(package.itemUsed.connect([](ItemSerial serial) { notifyUi(&ShortCutUi::useItem, serial); }));
    // Goes to the skill window, unlike the three package signals before it, which go to the
    // shortcut bar.
    connections.push_back(package.skillMaterialsChanged.connect([] { notifyUi(&SkillUi::updateDataText); }));

    WorldFeatureHooks& world = worldFeatureHooks();
    world.getSkillData.fill([](int skillId) {
        const SkillData& row = SkillManager::getInstance()->getSkillData(skillId);
        // Reduces the row to plain values. The comparisons turn its numbers into yes or no: an
        // EffectType equal to kEffectHoming gives homing, another value gives false.
        return WorldSkill{.passive = row.Passive,
                          .homing = row.EffectType == kEffectHoming,
                          .onSelf = row.SkillTarget == kSkillOnSelf,
                          .hitEffect = row.hitEffect};
    });
    world.needSelectRole.fill([](int skillId) { return SkillManager::getInstance()->needSelectRole(skillId); });
    world.runSkillCd.fill([](int skillId) {
        const SkillData& row = SkillManager::getInstance()->getSkillData(skillId);
        // An invalid row starts neither cooldown; without this test the bar would be sent its ID
        // and CD.
        if (!row.isValid())
            return;
        // The bar and the manager are told separately: the bar gets the row's ID and CD, the
        // manager the skill's id alone.
        notifyUi(&ShortCutUi::runSKillCd, row.ID, row.CD);
        SkillManager::getInstance()->runSkillCd(skillId);
    });
    world.continueBufferAnims.fill([](uint32_t buffId, RoleId roleId, RoleId targetId) {
        SkillAnimManager::getInstance()->continueBufferAnims(buffId, roleId, targetId);
    });
    world.clearAll.fill([] { SkillAnimManager::getInstance()->clearAll(); });
    world.openDeathDialog.fill([](const std::string& text, Node* scene) {
        const Ref<RolePlayeDeathUi> dialog = RolePlayeDeathUi::create(text);
        RolePlayeDeathUiLayer* layer = dialog ? dialog->getUiLayer() : nullptr;
        // Without a dialog or its layer nothing is added to the scene, and the signals, which
        // belong to the layer, are not touched.
        if (!layer)
            return;
        scene->addChild(dialog, kZMessageBox);
        // Connected anew at each call, since each call creates a dialog whose layer has signals of
        // its own.
        layer->okSignal.connect(World::getInstance(), &World::slotReviveOk);
        layer->cancelSignal.connect(World::getInstance(), &World::slotReviveCancel);
    });

    mapHooks().getBasicAttackId.fill([] { return SkillManager::getInstance()->getBasicAttackId(); });
    GroundHooks& ground = groundHooks();
    // The same answer as for the skills' isAutoAction. Each feature has its own hook, so a change
    // of meaning has to be made in both.
    ground.isAutoAction.fill([] { return AutoActionMgr::getInstance()->isAutoAction(); });
    ground.IsAutoPickUpItem.fill(
        [](ItemTypeId typeId) { return AutoActionMgr::getInstance()->IsAutoPickUpItem(typeId); });
}
