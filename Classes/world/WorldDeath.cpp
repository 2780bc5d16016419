// Deaths and revivals, and the dialog that lies between the two for the local player.
#include "foundation/audio/AudioPlayer.h"
#include "foundation/text/StringMgr.h"
#include "render/Sprite.h"
#include "scene/Scene.h"
#include "ui/text/TextHelpers.h"
#include "ui/windows/UiMgr.h"
#include "world/World.h"
#include "world/WorldEventMessages.h"
#include "world/WorldFeatureHooks.h"
#include "world/WorldMessages.h"
#include "world/WorldTexts.h"
#include "world/display/HudHooks.h"
#include "world/ground/CorpseMgr.h"
#include "world/roles/LocalPlayer.h"
#include "world/roles/Monster.h"
#include "world/roles/RoleRegistry.h"
#include "world/roles/names/NameMgr2.h"

using namespace world_texts;

namespace {

constexpr int kTextKilledBy = 2128;
constexpr int kTextCannotPayRevival = 2129;
constexpr int kTextCannotReviveHere = 2130;
constexpr int kTextRevivalFailed = 2131;
constexpr int kResultCannotPay = 59;
constexpr int kResultNotHere = 56;

constexpr auto kPricePlaceholder = "p";
constexpr int64_t kRevivalPricePerLevel = 2;
constexpr float kSnapshotSeconds = 2;
constexpr auto kSoundRevive = "SkillSound/relive";

// Puts the price of a revival into the text. At level 30 that is 30 * 2 = 60; without a local
// player it is 0.
std::string withPrice(std::string_view text) {
    const LocalPlayer* player = localPlayer();
    return replaceStr(text, kPricePlaceholder, (player ? player->getLevel() : 0) * kRevivalPricePerLevel);
}

// The name is escaped so that its characters are shown as they stand and not read as markup by the
// dialog.
std::string killedBy(const std::string& name) {
    // The price goes in first, or a "p" in the name would take its place.
    return replaceStr(withPrice(uiText(kTextKilledBy)), kPlaceholder, escapeMarkup(name));
}

// Two results have a text of their own, and every other failure shares the general one.
int revivalFailureText(int result) {
    if (result == kResultCannotPay)
        return kTextCannotPayRevival;
    return result == kResultNotHere ? kTextCannotReviveHere : kTextRevivalFailed;
}

// Leaves a picture of the dead creature on the ground, as the role itself is about to be freed. A
// row with a death animation supplies everything; otherwise a monster leaves a snapshot of how it
// looks now, and other creatures leave nothing.
void leaveCorpse(Role& creature, RoleId killerId) {
    CorpseMgr* corpses = CorpseMgr::getInstance();
    const CreatureRow& row = creature.getCreatureInfo();
    if (!row.deathAnimation.empty()) {
        corpses->addCorpse(creature.getPosition(), creature.getRoleAngle(), row.deathAnimation, row.deathAnimationScale,
                           nullptr, row.fadeOutSeconds, row.deathAnimationFadesOut);
        return;
    }
    const auto* monster = dynamic_cast<const Monster*>(&creature);
    if (!monster || creature.getCreatureType() != kCreatureMonster)
        return;
    // Its picture is thrown back, away from whoever struck it.
    const Role* killer = RoleManager::getInstance()->findRole(killerId);
    // With a killer at (100, 50) and the creature at (40, 50) the direction is (60, 0), towards
    // the killer. If the killer is unknown the local player stands in, and without either the old
    // direction stays. The turn must come before the angle is read below.
    if (const Role* faced = killer ? killer : localPlayer())
        creature.setDirection(faced->getPosition() - creature.getPosition());
    corpses->addCorpse(creature.getPosition(), creature.getRoleAngle(), "", 1, monster->captureSprite(),
                       kSnapshotSeconds, true);
}

void removeDeadCreature(Role& creature, RoleId killerId) {
    // A proxy vanishes with neither corpse nor sound.
    if (creature.getCreatureType() != kCreatureProxy) {
        leaveCorpse(creature, killerId);
        if (const std::string& sound = creature.getCreatureInfo().deathSound; !sound.empty())
            AudioPlayer::getSigletonPtr()->playerEffect(sound);
    }
    creature.setVisiable(false);
    // Freeing comes last: the corpse, the sound and the id are all taken from the role, and the
    // reference must not be used afterwards.
    RoleManager::getInstance()->freeRole(creature.getId());
}

void onOtherRoleDead(Role& role, RoleId killerId) {
    RoleManager* roles = RoleManager::getInstance();
    if (roles->isLocal(killerId))
        role.playDeadMusicEffect();
    // The selection is dropped before the role may be freed, so that it does not point to a role
    // that is gone, and the player stops striking at it.
    if (role.getId() == roles->getSelectedRoleId()) {
        roles->setSelectedRole(kNoId);
        if (LocalPlayer* player = localPlayer())
            player->keepAttacking = false;
    }
    // Creatures are removed at death, but players stay in the registry and are only marked dead,
    // because onRevive has to find them again.
    Player* player = role.asPlayer();
    if (!player) {
        removeDeadCreature(role, killerId);
        return;
    }
    player->tell(kMsgDead);
    player->setAttribute(kAttrDead, 1);
    player->setExitComboAttackState();
}

} // namespace

unsigned World::onRoleDead(const NET_SIS_role_dead& msg) {
    Role* role = RoleManager::getInstance()->findRole(msg.roleId);
    if (role && role->isLocalPlayer())
        onLocalPlayerDead(msg, *localPlayer());
    else if (role)
        onOtherRoleDead(*role, msg.killerId);
    return 0;
}

void World::onLocalPlayerDead(const NET_SIS_role_dead& msg, LocalPlayer& player) {
    stopWarningEffect();
    player.tell(kMsgDead);
    // Call this once for each death, since it also counts the death or notes the awaited killer.
    // No text means that no dialog opens now.
    if (const std::optional<std::string> text = chooseDeathText(msg))
        showDeathDialog(*text, scene_);
    player.setAttribute(kAttrDead, 1);
    player.keepAttacking = false;
    player.setExitComboAttackState();
    player.playDeadMusicEffect();
}

// Picks the text by what is known of the killer: nobody, a creature whose name stands in its row,
// or a player whose name may still have to come. The order matters, because a creature's death
// text is settled before the counting of deaths and the name query are reached.
std::optional<std::string> World::chooseDeathText(const NET_SIS_role_dead& msg) {
    // A name still awaited from an earlier death is forgotten, or it could open a dialog for the
    // wrong killer.
    awaitedKiller_.reset();
    if (msg.killerId == kNoId)
        return kTextChooseRevival;
    if (msg.killerTypeId != kNoId) {
        const std::string& name = RoleManager::getInstance()->getCreatureInfo(msg.killerTypeId).name;
        return name.empty() ? kTextChooseRevival : killedBy(name);
    }
    WorldFeatureHooks& ladder = worldFeatureHooks();
    // While deaths are counted and the mini map is shown, the death is added to the count and no
    // dialog opens from here.
    if (ladder.isCountingDeaths() && hudHooks().miniMap.isShown()) {
        ladder.addLocalDeathNum();
        return std::nullopt;
    }
    if (std::string name; NameMgr2::getInstance()->queryName(msg.killerId, name))
        return killedBy(name);
    // The name is not at hand, so the id is kept. onGetName later passes the name to
    // showAwaitedDeathDialog, which opens the dialog then.
    awaitedKiller_ = +msg.killerId;
    return std::nullopt;
}

void World::showAwaitedDeathDialog(RoleId id, const std::string& name) {
    // An empty awaitedKiller_ is unequal to every id, so names that come while nobody is awaited
    // stop here too.
    if (awaitedKiller_ != id)
        return;
    // Cleared first, so that the same name arriving again does not open a second dialog.
    awaitedKiller_.reset();
    showDeathDialog(killedBy(name), scene_);
}

// For a player who is already dead on entry. No death message is at hand to name a killer, so the
// text gives only the choice and its price.
void World::showDeathDialogOnEntry() {
    if (const LocalPlayer* player = localPlayer(); player && player->isDead())
        showDeathDialog(withPrice(kTextChooseRevivalAtPrice), scene_);
}

void World::showRolePlayeDeathUi() {
    // Unlike the dialog on entry, this one goes into the scene that UiMgr holds as current, and
    // its text carries no price.
    if (const LocalPlayer* player = localPlayer(); player && player->isDead())
        showDeathDialog(kTextChooseRevival, UiMgr::getCurScene());
}

// Without a scene there is nothing to hold the dialog, and the call does nothing.
void World::showDeathDialog(const std::string& text, Node* scene) {
    if (scene)
        worldFeatureHooks().openDeathDialog(text, scene);
}

void World::slotReviveOk() {
    slotRevive(NET_SIC_role_revive::kOnTheSpot);
}

void World::slotReviveCancel() {
    slotRevive(NET_SIC_role_revive::kInTown);
}

// Both buttons of the dialog end here and differ only in the kind they send. The player stays dead
// until onRevive brings a result of 0.
void World::slotRevive(int kind) {
    sendMessage(NET_SIC_role_revive{.kind = kind});
}

unsigned World::onRevive(const NET_SIS_role_revive& msg) {
    Role* role = RoleManager::getInstance()->findRole(msg.roleId);
    if (!role)
        return 0;
    if (msg.result != 0) {
        // The choice is offered again only to a local player who is still dead and has less than 1
        // HP. HP arrive separately as an attribute, so both are checked before the dialog returns.
        if (role->isLocalPlayer() && role->isDead() && role->getAttribute(kAttrHp) < 1)
            showDeathDialog(uiText(revivalFailureText(msg.result)) + "," + kTextChooseRevival, scene_);
        return 0;
    }
    // The mark is taken off before kMsgRevive is told, so the role already counts as living when
    // the message goes out.
    role->setAttribute(kAttrDead, 0);
    role->tell(kMsgRevive);
    if (role->isLocalPlayer()) {
        // A killer's name that comes only now must not bring up the dialog for the living.
        awaitedKiller_.reset();
        AudioPlayer::getSigletonPtr()->playerEffect(kSoundRevive);
    }
    return 0;
}
