#include "social/friends/RemoteRolePosMgr.h"

#include "combat/autoplay/AutoActionMgr.h"
#include "foundation/EngineNames.h"
#include "social/friends/RemoteRolePosMessages.h"
#include "ui/tips/Tips.h"
#include "world/map/MapManager.h"
#include "world/roles/LocalPlayer.h"
#include "world/roles/RoleRegistry.h"

namespace {

constexpr int kTextBusyPractising = 2101;
/// What the catalogue gives for a map that it lacks, which runPathTo would take for the current one.
constexpr MapNumber kUnknownMap{-1};

} // namespace

RemoteRolePosMgr* RemoteRolePosMgr::getInstance() {
    return &singleton<RemoteRolePosMgr>();
}

void RemoteRolePosMgr::init() {
    handlers_.add(this, &RemoteRolePosMgr::onGetRemoteRolePosition);
}

void RemoteRolePosMgr::Destroy() {
    handlers_.clear();
}

void RemoteRolePosMgr::onSendCmdRRoleIDfoPos(RoleId roleId) {
    const LocalPlayer* player = localPlayer();
    if (!player)
        return;
    if (player->isInRoleStateAny(kAttrPractice))
        return showTipText(kTextBusyPractising);
    sendMessage(NET_SIC_get_enemy_position{.roleId = roleId});
}

unsigned RemoteRolePosMgr::onGetRemoteRolePosition(const NET_SIS_get_enemy_position& msg) {
    if (msg.result == 0)
        onTrackRemoteRole({.x = msg.x, .y = msg.y, .extra = msg.extra, .mapId = msg.mapId});
    return 0;
}

void RemoteRolePosMgr::onTrackRemoteRole(const tagRemoteRolePos& position) {
    const MapNumber map = MapManager::getInstance()->getChangeIndex(position.mapId);
    LocalPlayer* player = localPlayer();
    if (!player || map == kUnknownMap)
        return;
    player->runPathTo({position.x, position.y}, map);
    if (AutoActionMgr::getInstance()->isAutoAction())
        AutoActionMgr::getInstance()->Set_Auto_Action(false);
}
