// The move to another map: a step a frame, so that the map-change screen can show its progress.
#include "foundation/audio/AudioPlayer.h"
#include "render/TextureCache.h"
#include "scene/Node.h"
#include "ui/windows/UiMgr.h"
#include "world/World.h"
#include "world/WorldEventMessages.h"
#include "world/WorldFeatureHooks.h"
#include "world/WorldHooks.h"
#include "world/WorldMessages.h"
#include "world/animation/AnimationCache.h"
#include "world/display/HudHooks.h"
#include "world/effects/ShuangXiuMgr.h"
#include "world/ground/GroundItemManager.h"
#include "world/map/MapManager.h"
#include "world/roles/LocalPlayer.h"
#include "world/roles/RoleHooks.h"
#include "world/roles/RoleRegistry.h"
#include "world/roles/states/LocalPlayerStates.h"

namespace {

constexpr int kStartPercent = 10;

void closeWindows(MapId) {
    UiMgr::getInstance()->closeAllOpendUi();
    AudioPlayer::getSigletonPtr()->pauseMusic();
}

void bringPlayerOntoMap(MapId mapId) {
    MapManager* maps = MapManager::getInstance();
    if (LocalPlayer* player = localPlayer()) {
        player->addToMap();
        maps->setFollowRole(player);
        // Closing the old map ended every move, so one that runs now is the next leg of a route.
        if (player->getNode()->runningActionCount() == 0)
            player->changeState(LocalPlayerStateStand::getInstance());
        player->requestReload();
        for (const uint32_t buffId : player->getBuffersId())
            worldFeatureHooks().continueBufferAnims(buffId, player->getId(), player->getId());
    }
    hudHooks().miniMap.changeAreaName(maps->getMapName(mapId));
}

struct Step {
    int percent;
    void (*run)(MapId newMap);
};

constexpr Step kSteps[] = {
    {15, closeWindows},
    {20, [](MapId) { ShuangXiuMgr::getInstance()->clear(); }},
    {25, [](MapId) { worldFeatureHooks().clearAll(); }},
    {30, [](MapId) {}},
    {35, [](MapId newMap) { MapManager::getInstance()->changeMap(newMap); }},
    {40, [](MapId) { GroundItemManager::getInstance()->destroy(); }},
    {45, [](MapId) { MapManager::getInstance()->closeMap(); }},
    {60, [](MapId) { engine::TextureCache::instance().purgeUnused(); }},
    {65, [](MapId) { MapManager::getInstance()->openMap(); }},
    {70, [](MapId) { GroundItemManager::getInstance()->init(); }},
    {75, bringPlayerOntoMap},
    {95, [](MapId) { AnimationCache::getInstance()->releaseUnUsedAnims(); }},
};

void resumePlay() {
    RoleManager* roles = RoleManager::getInstance();
    roles->addNewMapRole();
    AudioPlayer::getSigletonPtr()->resumeMusic();
    roles->set_TARGET_sclev(roles->get_TARGET_sclev());
    MapManager::getInstance()->clearTriggerSent();
}

} // namespace

unsigned World::onGotoNewMap(const NET_SIS_goto_new_map& msg) {
    if (WorldFeatureHooks& ladder = worldFeatureHooks(); ladder.isHoldingMapChange()) {
        ladder.storeMapChange(MessageWriter(msg).bytes());
        return 0;
    }
    LocalPlayer* player = localPlayer();
    if (!player)
        return 0;
    // A second move in the same block overrides the first, even if it leads back to this map.
    MapManager* maps = MapManager::getInstance();
    const bool changesMap = msg.mapId != maps->getCurMapId() || mapChange_;
    // A place or a facing that is not made of numbers is left out; the rest of the message still counts.
    if (changesMap) {
        // Its state stays as it is until there is a map to stand on.
        player->stopMove();
        if (isFinite(msg.position))
            player->setPosition(msg.position);
    } else {
        // No change of map will come to clear the flag, which keeps the player from reporting its stops.
        maps->clearTriggerSent();
        if (isFinite(msg.position))
            player->placeAt(msg.position);
    }
    if (isFinite(msg.facing)) {
        const Vec2 facing = msg.facing;
        player->setAttribute(kAttrDirectionX, static_cast<int>(facing.x));
        player->setAttribute(kAttrDirectionY, static_cast<int>(facing.y));
    }
    player->stopLevelUpEffect();
    if (changesMap)
        beginMapChange(msg.mapId);
    roleHooks().stopAutoAction();
    return 0;
}

void World::beginMapChange(MapId mapId) {
    RoleManager* roles = RoleManager::getInstance();
    roles->setMapShowsOthers(MapManager::getInstance()->forceShowOther(mapId));
    const bool overriding = std::exchange(mapChange_, MapChange{.mapId = mapId}).has_value();
    worldHooks().openMapChangeScreen();
    worldHooks().setMapChangePercent(kStartPercent);
    clearRemoteList();
    roles->clearAllRemote(overriding);
}

void World::gotoNewMapUpdate(float) {
    if (!mapChange_)
        return;
    const Step& step = kSteps[mapChange_->step++];
    const bool isLast = mapChange_->step == std::size(kSteps);
    step.run(mapChange_->mapId);
    worldHooks().setMapChangePercent(step.percent);
    if (!isLast)
        return;
    worldHooks().closeMapChangeScreen();
    mapChange_.reset();
    resumePlay();
}
