// The map's catalogue, its queries and its frame. Opening it and planning paths have files of their own.
#include "world/map/MapManager.h"

#include "actions/Actions.h"
#include "foundation/Random.h"
#include "render/Sprite.h"
#include "render/Texture.h"
#include "scene/Director.h"
#include "tilemap/TileMap.h"
#include "ui/helpers/NodeHelpers.h"
#include "ui/windows/UiMgr.h"
#include "world/World.h"
#include "world/animation/AnimationPlayer.h"
#include "world/display/HudHooks.h"
#include "world/effects/Shadow.h"
#include "world/map/DenseFog.h"
#include "world/map/MapEffect.h"
#include "world/map/MapMessages.h"
#include "world/map/MapTouchHandle.h"
#include "world/map/MiniMapGenerate.h"
#include "world/map/Weather.h"
#include "world/map/path/SparseGraph.h"
#include "world/roles/LocalPlayer.h"
#include "world/roles/RoleRegistry.h"

#include <algorithm>

namespace {

constexpr MapNumber kCollisionMaps[] = {MapNumber{9}, MapNumber{104}};
// The same checksum as mapIdOf() takes of a file name, hence the UTF-16 literal. The assertion
// stops the build if the two ever drift apart.
constexpr MapId kFreeForAllMap{_crc32(u"d121")};
static_assert(kFreeForAllMap == MapId{0xAF1FE5CC});

constexpr float kTriggerPauseSeconds = 3;
constexpr int kOrdinaryArea = 1;
constexpr int kZCover = 10;
constexpr float kShakeSeconds = 0.5F;
constexpr auto kClickEffect = "dianjixiaoguo";

} // namespace

MapManager* MapManager::getInstance() {
    return &singleton<MapManager>();
}

MapManager::MapManager() : touchHandle_(std::make_unique<MapTouchHandle>()) {}

// Defined here because the header only declares the classes behind the unique_ptr fields, and
// deleting them needs their full definitions.
MapManager::~MapManager() = default;

void MapManager::init() {
    // The exchange sets the flag and returns its old value, so a repeated init() stops here.
    // destroy() clears the flag the same way and does nothing without an init() before it.
    if (std::exchange(loaded_, true))
        return;
    catalogue_.load();
    fillPathfindingData();
}

void MapManager::destroy() {
    if (!std::exchange(loaded_, false))
        return;
    closeMap();
    // Neither may carry over to the next role that enters the world.
    resetCrossMapping();
    clearTriggerSent();
}

void MapManager::changeMap(MapId id) {
    if (!catalogue_.contains(id)) {
        logError("there is no map with the id {:#x}", static_cast<uint32_t>(id));
        return;
    }
    // The id has to be set first, because current() looks the map up by it. The number must in
    // turn be set before the collision test and adaptHudToMap(), which read it.
    mapId_ = id;
    mapNumber_ = current().number;
    // Set on every change, so that leaving one of the listed maps switches the test off again.
    RoleManager::getInstance()->setCollisionTest(std::ranges::count(kCollisionMaps, mapNumber_) > 0);
    adaptHudToMap();
}

void MapManager::adaptHudToMap() const {
    const World* world = World::getInstance();
    // On the way into the world there is no display yet; World::open() sets it up for the first map.
    if (world->isOpen() && mapNumber_ == kTownMap)
        UiMgr::getInstance()->openUi(kUiActivityButtons);
    else if (world->isOpen() && UiMgr::isOpen(kUiActivityButtons))
        UiMgr::getInstance()->closeUi(kUiActivityButtons);

    HudHooks& hud = hudHooks();
    if (current().showUG)
        hud.miniMap.set_XiaoGuiStatus(HudHooks::MiniMap::kAssistantDungeon);
    else if (hud.miniMap.assistantStatus() == HudHooks::MiniMap::kAssistantDungeon)
        hud.miniMap.set_XiaoGuiStatus(HudHooks::MiniMap::kAssistantIdle);
    if (mapId_ == kFreeForAllMap)
        hud.portrait.onBattleBtnPressed(kBattleAll);
}

bool MapManager::isLadderMap() const {
    return isLadderArena(mapNumber_);
}

Node* MapManager::getMapNode() const {
    return map_;
}

Size MapManager::getMapSize() const {
    return map_ ? map_->contentSize() : Size();
}

engine::TileLayer* MapManager::getBlockLayer() const {
    return map_ ? map_->layer("block") : nullptr;
}

engine::TileLayer* MapManager::getAlphaLayer() const {
    return map_ ? map_->layer("alpha") : nullptr;
}

bool MapManager::contains(Vec2 point) const {
    const Size size = getMapSize();
    return point.x >= 0 && point.x < size.width && point.y >= 0 && point.y < size.height;
}

// Turns a height counted from the bottom into a row counted from the top. With 10 rows of 32
// points, y = 40 lies in row 1 from the bottom, which is row 9 - 1 = 8. The min() calls keep a
// point just short of the far edges on the last tile, should the division round up.
MapManager::Tile MapManager::tileAt(Vec2 point) const {
    const Vec2 cell = point / map_->tileSize().toVec2();
    const int rowFromBottom = std::min(static_cast<int>(cell.y), map_->rows() - 1);
    return {std::min(static_cast<int>(cell.x), map_->columns() - 1), map_->rows() - 1 - rowFromBottom};
}

bool MapManager::isBlock(int column, int row) const {
    if (!map_ || column < 0 || column >= map_->columns() || row < 0 || row >= map_->rows())
        return true;
    const engine::TileLayer* blocks = getBlockLayer();
    // A map without a block layer is free everywhere within its bounds.
    return blocks && blocks->tileAt(column, row) != 0;
}

bool MapManager::isBlock(Vec2 point) const {
    if (!contains(point))
        return true;
    const Tile tile = tileAt(point);
    return isBlock(tile.column, tile.row);
}

bool MapManager::isAlpha(Vec2 point) const {
    const engine::TileLayer* cover = getAlphaLayer();
    // Without an alpha layer nothing is covered, so the point is not even looked at.
    if (!cover)
        return false;
    if (!contains(point))
        return true;
    const Tile tile = tileAt(point);
    return cover->tileAt(tile.column, tile.row) != 0;
}

Vec2 MapManager::findNoBlockPoint(Vec2 point) const {
    ensure(isBlock(point));
    if (!map_ || !engine::isFinite(point))
        return point;
    const Vec2 tileSize = map_->tileSize().toVec2();
    // With tiles of 32 points, (70, 10) lies in tile (2, 0), whose centre is (80, 16). Stepping a
    // whole tile from there lands on the centre of a neighbour.
    const Vec2 centre = (glm::floor(point / tileSize) + 0.5F) * tileSize;
    std::vector<Vec2> sides{{0, -1}, {0, 1}, {1, 0}, {-1, 0}};
    while (!sides.empty()) {
        // Picks among the sides at random and strikes out each blocked one, so there are at most
        // four tries. Points outside the map count as blocked, so a result found here is on the
        // map.
        const auto side = sides.begin() + randomBelow(static_cast<int>(sides.size()));
        if (const Vec2 beside = centre + *side * tileSize; !isBlock(beside))
            return beside;
        sides.erase(side);
    }
    return point;
}

float MapManager::getZOrderAtPoint(Vec2 point) const {
    return map_ ? map_->contentSize().height - point.y : 0;
}

// On a map 1000 points high, y = 200 gives 800 and y = 900 gives 100, so the lower one draws in
// front. The limit lies just under the largest int, which keeps the cast defined; a point that is
// not finite gets 0.
int MapManager::depthAt(Vec2 point) const {
    constexpr float kLimit = 2e9F;
    return engine::isFinite(point) ? static_cast<int>(std::clamp(getZOrderAtPoint(point), -kLimit, kLimit)) : 0;
}

bool MapManager::getMapEntry(MapNumber target, Vec2& centre) const {
    // The triggers are sorted by number, so the lowest number wins when several lead to the same
    // map. The centre is left untouched when none does.
    for (const auto& [number, trigger] : triggers_) {
        if (trigger.targetMap == target)
            return getTriggerPosition(number, centre);
    }
    return false;
}

bool MapManager::getTriggerPosition(int number, Vec2& centre) const {
    const auto found = triggers_.find(number);
    if (found == triggers_.end())
        return false;
    centre = found->second.rect.center();
    return true;
}

int MapManager::checkRoleArea(const Role* role) const {
    // Where areas overlap, the earlier one in the list decides. A null role matches none and so
    // gets the ordinary type.
    for (const MapArea& area : areas_) {
        if (role && area.rect.contains(role->getPosition()))
            return area.type;
    }
    return kOrdinaryArea;
}

int MapManager::checkRoleArea(RoleId id) const {
    return checkRoleArea(RoleManager::getInstance()->findRole(id));
}

void MapManager::setFollowRole(Role* role) {
    if (!map_ || !ensure(role))
        return;
    // Ends the follow action of an earlier role, which would otherwise pull the map as well. It
    // also cuts short a shake that is still running, and it must come before the new action, or it
    // would stop that too.
    map_->stopAllActions();
    map_->runAction(engine::follow(role->getNode(), map_->localBounds()));
}

void MapManager::setupMiniMap(float scale) {
    if (!hudHooks().miniMap.isShown() || !map_)
        return;
    if (const MiniMapGenerate* picture = blockPicture(scale))
        hudHooks().miniMap.setBackgroundTexture(picture->getTexture());
}

const MiniMapGenerate* MapManager::blockPicture(float scale) {
    // Only one picture is kept, so asking for another scale redraws it. That destroys the old
    // MiniMapGenerate, and a pointer from an earlier call then no longer shows what its caller
    // asked for.
    if (!blockPicture_ || blockPictureScale_ != scale) {
        blockPicture_.emplace();
        blockPicture_->setTMXLayer(getBlockLayer(), scale, true);
        blockPictureScale_ = scale;
    }
    return blockPicture_->getTexture() ? &*blockPicture_ : nullptr;
}

void MapManager::runClickAnims(Vec2 point) {
    if (map_)
        AnimationPlayer::getInstance()->runAnimation(map_, kClickEffect, point, depthAt(point));
}

void MapManager::hideMap(float seconds, uint32_t color) {
    if (!map_)
        return;
    const Ref<Sprite> cover = Sprite::createWithTexture(UiMgr::generatorTexture2x2(color));
    cover->setAnchor(engine::kAnchorBottomLeft);
    // Stretches the small picture over the whole map: one of 2 by 2 points on a map of 3200 by
    // 2400 is scaled by 1600 and 1200.
    cover->setScale(getMapSize().toVec2() / cover->contentSize().toVec2());
    // This z-order is low among children placed by depthAt(): whatever stands 11 points or more
    // below the top edge of the map gets a higher one and stays visible above the cover.
    map_->addChild(cover, kZCover);
    cover->runAction(engine::sequence({engine::delay(seconds), engine::removeSelf()}));
}

void MapManager::shakeMap() {
    if (map_)
        map_->runAction(createShakeAction(kShakeSeconds));
}

void MapManager::update(float seconds) {
    if (!map_)
        return;
    updateSelectionMarker();
    updateTriggers(seconds);
    // The map moves and the screen stands still, so the view in map points is the negated
    // position: a map at (-300, -200) shows the part that starts at (300, 200).
    const Rect view = Rect::at(-map_->position(), engine::screenSize());
    updateNextEffect(view);
    updateShadow();
    updateDenseFog();
    updateWeather(view, seconds);
}

void MapManager::updateSelectionMarker() {
    if (!selectionMarker_)
        return;
    const Role* selected = RoleManager::getInstance()->getSelectedRole();
    selectionMarker_->setVisible(selected != nullptr);
    if (selected)
        selectionMarker_->setPosition(selected->getPosition());
}

// Asks the server for a change of map when the player stands in a trigger. The clock goes on
// counting without a player or during a change of map, and only a request resets it. A player who
// stays in the area therefore sends another request after the pause.
void MapManager::updateTriggers(float seconds) {
    secondsSinceTrigger_ += seconds;
    const LocalPlayer* player = localPlayer();
    if (secondsSinceTrigger_ <= kTriggerPauseSeconds || !player)
        return;
    // In the frame that starts a change of map the player already has its position on the next one.
    if (World::getInstance()->isChangingMap())
        return;
    for (const auto& [number, trigger] : triggers_) {
        if (trigger.rect.contains(player->getPosition())) {
            secondsSinceTrigger_ = 0;
            sendMessage(NET_SIC_role_map_trigger{.trigger = number});
            triggerSent_ = true;
            // One request for each pause, even where triggers overlap; the lowest number is the
            // one sent.
            return;
        }
    }
}

// Looks at a single effect in each frame and moves it to the back of the list, so with 60 effects
// each has its turn every 60 frames. The splice relinks the list node, so nothing is copied or
// allocated.
void MapManager::updateNextEffect(const Rect& view) {
    if (effects_.empty())
        return;
    effects_.front()->update(view);
    effects_.splice(effects_.end(), effects_, effects_.begin());
}

void MapManager::updateShadow() {
    // The shadow exists only on some maps and the player may be absent, so both are checked in
    // every frame.
    if (const LocalPlayer* player = localPlayer(); player && shadow_)
        shadow_->setPos(player->getPosition());
}

void MapManager::updateDenseFog() {
    if (const LocalPlayer* player = localPlayer(); player && fog_)
        fog_->update(player->getPosition());
}

void MapManager::updateWeather(const Rect& view, float seconds) {
    if (weather_)
        weather_->update(view.x, view.maxX(), view.y, view.maxY(), seconds);
}
