// Opening the current map from its file and its rows, and closing it again.
#include "actions/Actions.h"
#include "foundation/audio/AudioPlayer.h"
#include "foundation/config/CFGReader.h"
#include "foundation/db/Query.h"
#include "render/Sprite.h"
#include "render/SpriteFrameCache.h"
#include "scene/Scene.h"
#include "tilemap/TileMap.h"
#include "ui/text/MarkupLabel.h"
#include "world/World.h"
#include "world/effects/Shadow.h"
#include "world/map/DenseFog.h"
#include "world/map/MapEffect.h"
#include "world/map/MapTouchHandle.h"
#include "world/map/Weather.h"
#include "world/map/path/SparseGraph.h"
#include "world/roles/LocalPlayer.h"
#include "world/roles/RoleRegistry.h"

using engine::MapObject;

namespace {

constexpr int kZMap = 0;
constexpr int kZSelectionMarker = 10;
constexpr int kFirstAreaType = 2;
constexpr int kLastAreaType = 15;

constexpr auto kLampLight = "lamp_light";
constexpr auto kLampSheet = "scene_light.plist";
constexpr Vec2 kLampPivot{0.5F, 1};
constexpr float kLampEaseRate = 2;

constexpr auto kTransferEffect = "chuansongzhen";
constexpr float kTransferLabelHeight = 50;
constexpr float kTransferLabelScale = 1.2F;
constexpr Color kTransferLabelColor{200, 0, 100};

/// Column "creatureType" of the marks.
constexpr int kMarkNpc = 1;
constexpr int kMarkMonster = 2;

// A map without the group gives an empty span, so callers can loop without a check. The span views
// the map's own objects and must not outlive them.
std::span<const MapObject> objectsOf(const engine::TileMap& map, std::string_view groupName) {
    const engine::ObjectGroup* group = map.objectGroup(groupName);
    return group ? std::span(group->objects) : std::span<const MapObject>();
}

/// In whole points.
Rect boundsOf(const MapObject& object) {
    const auto value = [&](std::string_view name) { return static_cast<float>(object.integer(name)); };
    return {value("x"), value("y"), value("width"), value("height")};
}

// The list also decides over lamps, because initMapEffect() asks it before looking at the kind of
// effect: on a low-end device lamp_light is skipped, and its sheet is not loaded.
bool isShownOnLowEndDevice(const std::string& effect) {
    return effect == "huoju" || effect == "kuangshan";
}

// Just an object named fire can bring its own scale. Zero and negative values fall back to 1, so
// 0.5 stays 0.5 while -2 becomes 1.
float scaleOf(const MapObject& effect) {
    const float scale = effect.name() == "fire" ? effect.number("scale") : 0;
    return scale > 0 ? scale : 1;
}

} // namespace

// The order matters. loadTiles() closes the old map and sets map_, which later steps dereference.
// initMapEffect() empties effects_, so initTriggers(), which appends the transfer effects to the
// same list, has to come after it. The graph must exist before resumeCrossMapping(), since
// findPathOnMap() returns an empty path without one. If loading fails, none of the later steps run
// and map_ stays null.
void MapManager::openMap() {
    if (!loadTiles())
        return;
    initSelectionMarker();
    initGraph();
    touchHandle_->init();
    initMapArea();
    initMapEffect();
    initTriggers();
    initCreatureData();
    resumeCrossMapping();

    AudioPlayer::getSigletonPtr()->playerMusic(getCurBgm(), true);
    if (LocalPlayer* player = localPlayer())
        player->canRide = canCurMapRide();
    RoleManager::getInstance()->setMapShowsOthers(forceShowOther());

    initShadow();
    initDenseFog();
    initWeather();
    setupMiniMap(kMiniMapScale);
    RoleManager::getInstance()->onOpenNewMap();
}

// This also runs at the start of loadTiles(), so it has to cope with nothing being open. A pending
// walk to another map is left alone here, so that openMap() can resume it on the next map.
void MapManager::closeMap() {
    touchHandle_->destroy();
    graph_.reset();
    clearMapEffect();
    shadow_.reset();
    fog_.reset();
    weather_.reset();
    // The sprite is detached but kept, and initSelectionMarker() adds the same one to the next
    // map.
    if (selectionMarker_)
        selectionMarker_->removeFromParent();
    // The player moves on to the next map, and its animations must not be stopped with this one's.
    if (LocalPlayer* player = localPlayer(); player && map_)
        player->removeFromMap();
    // map_ is already null while the node is being removed.
    if (map_)
        std::exchange(map_, nullptr)->removeFromParent();
    blockPicture_.reset();
    // Clearing the flag along with the sheet makes the next map's first lamp load it again.
    if (std::exchange(lampSheetLoaded_, false))
        engine::SpriteFrameCache::instance().removeSheet(artPath("Scene", kLampSheet));
}

// When this returns false, the former map is already closed and its areas, triggers and marks are
// gone.
bool MapManager::loadTiles() {
    closeMap();
    // A map that fails to open must not show the marks of the one before.
    triggers_.clear();
    areas_.clear();
    clearCreatureData();
    if (!ensure(catalogue_.contains(mapId_)))
        return false;
    map_ = engine::TileMap::create(current().path);
    if (!map_)
        return false;
    // The layer serves as data: it is hidden here, and initGraph() reads its tiles later. A map
    // without it still opens, but its graph then has no obstacles.
    if (engine::TileLayer* blocks = getBlockLayer())
        blocks->setVisible(false);
    else
        logError("the map {} has no block layer", current().path);
    initAlpahData();
    World::getInstance()->getScene()->addChild(map_, kZMap);
    return true;
}

void MapManager::initAlpahData() {
    if (engine::TileLayer* cover = getAlphaLayer(); ensure(cover))
        cover->setVisible(false);
}

void MapManager::initSelectionMarker() {
    if (!selectionMarker_)
        selectionMarker_ = Sprite::createFromFile(artPath("UI", "select.png"));
    if (!selectionMarker_)
        return;
    selectionMarker_->setVisible(false);
    map_->addChild(selectionMarker_, kZSelectionMarker);
}

void MapManager::initGraph() {
    const Size size = getMapSize();
    const int columns = map_->columns();
    const int rows = map_->rows();
    graph_ = std::make_unique<c_sparse_graph>(size.width, size.height, columns, rows);
    // A new graph is plain ground all over.
    const engine::TileLayer* blocks = getBlockLayer();
    // Layer rows count from the top and graph rows from the bottom, hence the flip: with 20 rows,
    // layer row 0 becomes graph row 19. Tile 0 means an empty cell, which stays plain ground.
    for (int row = 0; blocks && row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            if (blocks->tileAt(column, row) != 0)
                graph_->brush(column, rows - 1 - row, e_brush_type::Obstacle);
        }
    }
}

void MapManager::initMapArea() {
    areas_.clear();
    for (const MapObject& area : objectsOf(*map_, "area")) {
        // Both limits are included; an area of type 1 or 16 is dropped without a message.
        if (const int type = area.integer("type"); type >= kFirstAreaType && type <= kLastAreaType)
            areas_.push_back({type, boundsOf(area)});
    }
}

void MapManager::initMapEffect() {
    clearMapEffect();
    for (const MapObject& effect : objectsOf(*map_, "effect")) {
        const std::string& name = effect.name();
        if (name.empty() || (lowEndDevice_ && !isShownOnLowEndDevice(name)))
            continue;
        if (name == kLampLight)
            addLampLight(effect);
        else
            effects_.push_back(std::make_unique<MapEffect>(name, boundsOf(effect).origin(), scaleOf(effect)));
    }
}

// This drops the transfer effects of the triggers too. Lamps are not in the list: they are
// children of map_ and leave with it.
void MapManager::clearMapEffect() {
    effects_.clear();
}

void MapManager::addLampLight(const MapObject& lamp) {
    // The sheet is loaded by the first lamp that needs it, and before the sprite is made, because
    // the frame is looked up by name.
    if (!lampSheetLoaded_)
        lampSheetLoaded_ = engine::SpriteFrameCache::instance().addSheet(artPath("Scene", kLampSheet));
    const Ref<Sprite> light = Sprite::createWithFrameName("light_" + lamp.text("color"));
    if (!light)
        return;
    const Rect bounds = boundsOf(lamp);
    light->setAnchor(kLampPivot);
    light->setRotation(static_cast<float>(lamp.integer("startAngle")));
    // The picture is stretched to the object's size on each axis separately: a 100 by 300 object
    // with a 50 by 100 picture gives scales of 2 and 3.
    light->setScale(bounds.size().toVec2() / light->contentSize().toVec2());
    light->setPosition({bounds.center().x, bounds.y});
    map_->addChild(light, depthAt({0, 0}));

    const auto seconds = static_cast<float>(lamp.integer("speed"));
    const auto angle = static_cast<float>(lamp.integer("angle"));
    const auto swing = [&](float by) { return engine::easeInOut(engine::rotateBy(seconds, by), kLampEaseRate); };
    // The two swings cancel out, so the lamp does not drift over time. With startAngle 10, angle
    // 30 and speed 2 it turns from 10 to 40 and back, taking 2 seconds each way; a larger speed is
    // therefore slower.
    light->runAction(engine::repeatForever(engine::sequence({swing(angle), swing(-angle)})));
}

// Triggers are objects named "1", "2" and so on, and the first gap ends the search: with 1, 2 and
// 4 in the file, 4 is not read. The name also becomes the key in triggers_.
void MapManager::initTriggers() {
    triggers_.clear();
    const engine::ObjectGroup* group = map_->objectGroup("trigger");
    for (int number = 1; group; ++number) {
        const MapObject* object = group->find(std::to_string(number));
        if (!object)
            return;
        const std::string& targetFile = object->text("MapName");
        const Trigger trigger{mapNumberOf(targetFile), getMapName(targetFile), boundsOf(*object)};
        triggers_.emplace(number, trigger);
        // Half of an odd side is cut down to a whole point: a side of 35 starting at 10 has its
        // centre at 27, not 27.5.
        const Vec2 centre = trigger.rect.origin() + glm::trunc(trigger.rect.size().center());
        addTransfer(centre, trigger.targetName, object->text("ZEffectFile"));
    }
}

void MapManager::addTransfer(Vec2 centre, const std::string& name, const std::string& effectFile) {
    // One point up, so that it lies behind a role that stands in its very centre.
    const std::string effect = effectFile.empty() ? kTransferEffect : effectFile;
    effects_.push_back(std::make_unique<MapEffect>(effect, centre + Vec2(0, 1)));

    const Ref<MarkupLabel> label = MarkupLabel::create(name, kFontNormal, kTransferLabelColor);
    label->setScale(kTransferLabelScale);
    label->setPosition(centre + Vec2(0, kTransferLabelHeight));
    // The depth comes from the trigger's centre rather than from the label's raised position, so
    // the text is sorted by the spot on the ground it belongs to.
    map_->addChild(label, depthAt(centre));
}

void MapManager::initCreatureData() {
    clearCreatureData();
    for (const Row& row : Query("SELECT * FROM mapCreatureData WHERE mapIndex = ?1", mapNumber_)) {
        const CreatureInfo mark{row.text("creatureName"), {row.integer("posX"), row.integer("posY")}};
        const int kind = row.integer("creatureType");
        // Rows of any other type are skipped.
        if (kind == kMarkNpc)
            npcs_.push_back(mark);
        else if (kind == kMarkMonster)
            monsters_.push_back(mark);
    }
}

void MapManager::clearCreatureData() {
    npcs_.clear();
    monsters_.clear();
}

// Without darkness shadow_ stays null, as closeMap() left it; fog_ and weather_ follow the same
// rule.
void MapManager::initShadow() {
    const MapShadow& darkness = current().shadow;
    if (!darkness.enabled)
        return;
    shadow_ = std::make_unique<Shadow>();
    shadow_->addToMap();
    shadow_->setCenterSize({static_cast<float>(darkness.width), static_cast<float>(darkness.height)});
    updateShadow();
}

void MapManager::initDenseFog() {
    if (!current().fog)
        return;
    fog_ = std::make_unique<DenseFog>();
    fog_->addToMap();
}

void MapManager::initWeather() {
    if (current().weather.empty())
        return;
    weather_ = std::make_unique<Weather>(current().weather);
    weather_->addToMap();
}
