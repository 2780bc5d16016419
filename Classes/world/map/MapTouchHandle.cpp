/*
 * Decides what a touch on the open map means for the local player. ccTouchBegan() turns the touch
 * into a map point, looks for a role there and passes control to one of three helpers: a refusal
 * for a busy player, a walk to bare ground, or the handling of a role. Touching a role first
 * updates the selection or attacks, and only then talks, gathers or opens a stall.
 */
#include "world/map/MapTouchHandle.h"

#include "foundation/audio/AudioPlayer.h"
#include "scene/Node.h"
#include "ui/tips/Tips.h"
#include "ui/windows/UiMgr.h"
#include "world/map/MapHooks.h"
#include "world/map/MapManager.h"
#include "world/roles/LocalPlayer.h"
#include "world/roles/RoleHooks.h"
#include "world/roles/RoleRegistry.h"

namespace {

constexpr int kTextBusyPractising = 2101;
constexpr int kTextBusyAtStall = 2146;

void refuseBusyPlayer(const LocalPlayer& player) {
    // An exchange is cancelled by the touch, while the other busy states only show a text; the
    // stall text is the fallback.
    if (player.isInRoleStateAny(kAttrTrading))
        roleHooks().CancleExchange();
    else
        showTipText(player.isInRoleStateAny(kAttrPractice) ? kTextBusyPractising : kTextBusyAtStall);
}

void walkTo(LocalPlayer& player, Vec2 point) {
    player.keepAttacking = false;
    player.runPathTo(point);
    roleHooks().stopAutoAction();
    mapHooks().stopAutoQuest();
    MapManager::getInstance()->runClickAnims(point);
}

/// The first touch selects a role, and the next one attacks it.
void selectOrAttack(LocalPlayer& player, RoleId id) {
    // The selection is changed last, because the test needs the role selected before this touch.
    RoleManager* roles = RoleManager::getInstance();
    if (id != roles->getSelectedRoleId() || !roles->canAttack(id, true))
        player.keepAttacking = false;
    else if (roleHooks().planUseSkill(mapHooks().getBasicAttackId()))
        player.attackTo(id, false);
    roles->setSelectedRole(id);
}

void useNpc(LocalPlayer& player, const Role& npc) {
    const CreatureRow& row = npc.getCreatureInfo();
    if (row.type == kUseTalk) {
        mapHooks().doAppendItem(npc.getTypeId(), npc.getId());
        // The voice is optional.
        if (!row.voice.empty())
            AudioPlayer::getSigletonPtr()->playerEffect(row.voice);
    } else if (row.type == kUseOperate || (row.type == kUseGather && mapHooks().canSerach(npc.getTypeId()))) {
        player.attackTo(npc.getId(), true);
    }
}

void touchRole(LocalPlayer& player, RoleId id) {
    selectOrAttack(player, id);
    const Role* role = RoleManager::getInstance()->findRole(id);
    // The role may not be found, and the player's own role is selected but has no further use.
    if (!role || role->isLocalPlayer())
        return;
    if (role->getCreatureType() == kCreatureNpc)
        useNpc(player, *role);
    else if (role->getCreatureType() == kCreaturePlayer && role->getAttribute(kAttrStall) != 0)
        mapHooks().GetAllGoodsFromSeller(id);
}

} // namespace

void MapTouchHandle::init() {
    listenForTouches(kTouchMap);
}

bool MapTouchHandle::ccTouchBegan(const engine::Touch& touch) {
    MapManager* maps = MapManager::getInstance();
    const Node* map = maps->getMapNode();
    if (!map)
        return false;
    UiMgr::getInstance()->closeAllOpendUi();
    const engine::CameraEye eye = map->cameraEye();
    // The camera's offset is added to get a map point: a touch at 100 with the eye at 300 means
    // 400.
    const Vec2 point = map->toNodeSpace(touch.location) + Vec2(eye.x, eye.y);
    if (!maps->contains(point))
        return false;

    const RoleId picked = RoleManager::getInstance()->pickRole(point, kPickNone, true);
    // A touch inside the map ends a walk to another map, even when the player turns out to be
    // busy.
    maps->resetCrossMapping();
    LocalPlayer* player = localPlayer();
    if (!player)
        return false;
    if (player->isRoleInStaticState())
        refuseBusyPlayer(*player);
    else if (picked == kNoId)
        walkTo(*player, point);
    else
        touchRole(*player, picked);
    return false;
}
