// The map that the player is on: its tiles, grids, triggers, effects and overlays, and the paths across it.
// Map points count from the bottom left; the rows of tiles count from the top.
#pragma once

#include "foundation/EngineNames.h"
#include "foundation/GameTypes.h"
#include "world/map/MapCatalogue.h"
#include "world/map/MapRoutes.h"
#include "world/map/MiniMapGenerate.h"

#include <list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class DenseFog;
class MapTouchHandle;
class Role;
class Shadow;
class Weather;
class c_sparse_graph;

namespace engine {
class TileLayer;
class TileMap;
struct MapObject;
} // namespace engine

using pathNode = Vec2;

struct MapArea {
    int type = 0;
    Rect rect;
};

class MapManager {
public:
    /// An area that leads to another map.
    struct Trigger {
        MapNumber targetMap{};
        std::string targetName;
        Rect rect;
    };

    /// Where the mini map and the world map mark an NPC or a kind of monster.
    struct CreatureInfo {
        std::string name;
        Vec2 position;
    };

    class MapEffect;
    using MapShadow = ::MapShadow;

    /// The size of the mini map's picture against the map's.
    static constexpr float kMiniMapScale = 0.1F;
    /// The one map on which the activity buttons are shown.
    static constexpr MapNumber kTownMap{2};

    static MapManager* getInstance();
    MapManager();
    ~MapManager();

    /// Loads the catalogue and the routes, unless that has been done since destroy().
    void init();
    void destroy();
    /// Makes a map the current one without opening it. An id that the catalogue lacks changes nothing.
    void changeMap(MapId id);
    void openMap();
    void closeMap();
    void update(float seconds);

    // The catalogue. A map that it lacks has no name, no flags and the number -1.

    MapId getCurMapId() const { return mapId_; }
    MapNumber getCurMapNumber() const { return mapNumber_; }
    const std::string& getMapName(MapId id) const { return catalogue_[id].name; }
    const std::string& getMapName(const std::string& fileName) const { return getMapName(mapIdOf(fileName)); }
    const std::string& getCurBgm() const { return current().music; }
    MapNumber getChangeIndex(MapId id) const { return catalogue_[id].number; }
    bool is_showUG(MapId id) const { return catalogue_[id].showUG; }
    bool forceShowOther(MapId id) const { return catalogue_[id].showsOthers; }
    bool forceShowOther() const { return current().showsOthers; }
    bool canCurMapRide() const { return current().allowsRiding; }
    /// Whether the current map is one of the ladder's two arenas.
    bool isLadderMap() const;
    /// Takes effect when the map is next opened.
    void setFog(MapId id, bool fog) { catalogue_.setFog(id, fog); }

    // The open map.

    /// The parent of every role and effect; null while no map is open.
    Node* getMapNode() const;
    /// Zero while no map is open.
    Size getMapSize() const;
    engine::TileLayer* getBlockLayer() const;
    engine::TileLayer* getAlphaLayer() const;

    /// The top and the right edge are outside.
    bool contains(Vec2 point) const;
    /// Whatever lies outside the map is both blocked and behind something.
    bool isBlock(int column, int row) const;
    bool isBlock(Vec2 point) const;
    bool isAlpha(Vec2 point) const;
    /// The centre of a free tile beside a blocked point; the point itself when there is none.
    Vec2 findNoBlockPoint(Vec2 point) const;
    /// Lower points draw in front.
    float getZOrderAtPoint(Vec2 point) const;
    /// The same as a z-order for a child of the map node.
    int depthAt(Vec2 point) const;

    /// The triggers by their numbers.
    const std::map<int, Trigger>& getMapEntry() const { return triggers_; }
    /// The centre of the first trigger that leads to a map.
    bool getMapEntry(MapNumber target, Vec2& centre) const;
    bool getTriggerPosition(int number, Vec2& centre) const;
    /// Set from a trigger's request until the change of map has ended.
    bool isTriggerSent() const { return triggerSent_; }
    void clearTriggerSent() { triggerSent_ = false; }

    const std::vector<CreatureInfo>& getNpcInfo() const { return npcs_; }
    const std::vector<CreatureInfo>& getMonsterInfo() const { return monsters_; }
    /// The type of the first area in which the role stands; 1 outside them all.
    int checkRoleArea(const Role* role) const;
    int checkRoleArea(RoleId id) const;

    // Paths: MapPaths.cpp.

    /// The waypoints to a point of this map, or to the trigger that leads towards another. Empty when there is no way.
    std::vector<pathNode> findPath(pathNode from, pathNode to, MapNumber targetMap);
    /// Whether a walk is to go on when the next map has opened.
    bool isCrossMapping() const { return crossMapping_; }
    void resetCrossMapping();

    // What shows on the map.

    /// Keeps the role in the middle of the screen, as far as the map's edges allow.
    void setFollowRole(Role* role);
    void setupMiniMap(float scale);
    /// The picture of where one can walk (MiniMapGenerate, in power-of-two sides), drawn once for each map and scale
    /// and shared by the mini map and the map window. Null without a block layer.
    const MiniMapGenerate* blockPicture(float scale);
    void runClickAnims(Vec2 point);
    /// Covers the ground for a while. The bytes of `color` are, from the lowest, red, green, blue and alpha.
    void hideMap(float seconds, uint32_t color);
    void shakeMap();
    void setSmallMapMode(bool) {}
    /// A low-end device does without most effects, from the next map on.
    void setLowDev(bool lowEnd) { lowEndDevice_ = lowEnd; }

private:
    struct Tile {
        int column;
        int row;
    };

    /// Of a point that the map contains.
    Tile tileAt(Vec2 point) const;
    const MapInfo& current() const { return catalogue_[mapId_]; }
    void adaptHudToMap() const;

    // The steps of opening and closing: MapOpening.cpp.
    bool loadTiles();
    void initAlpahData();
    void initSelectionMarker();
    void initGraph();
    void initMapArea();
    void initMapEffect();
    void addLampLight(const engine::MapObject& lamp);
    void initTriggers();
    void addTransfer(Vec2 centre, const std::string& name, const std::string& effectFile);
    void initCreatureData();
    void initShadow();
    void initDenseFog();
    void initWeather();
    void clearMapEffect();
    void clearCreatureData();

    // The steps of a frame.
    void updateSelectionMarker();
    void updateTriggers(float seconds);
    void updateNextEffect(const Rect& view);
    void updateShadow();
    void updateDenseFog();
    void updateWeather(const Rect& view, float seconds);

    void fillPathfindingData();
    std::vector<pathNode> findPathOnMap(pathNode from, pathNode to);
    void resumeCrossMapping();

    MapCatalogue catalogue_;
    MapRoutes routes_;
    bool loaded_ = false;
    bool lowEndDevice_ = false;
    MapId mapId_{};
    MapNumber mapNumber_{};

    Ref<engine::TileMap> map_;
    Ref<Sprite> selectionMarker_;
    std::unique_ptr<MapTouchHandle> touchHandle_;
    std::unique_ptr<c_sparse_graph> graph_;
    std::map<int, Trigger> triggers_;
    std::vector<MapArea> areas_;
    std::list<std::unique_ptr<MapEffect>> effects_;
    std::vector<CreatureInfo> npcs_;
    std::vector<CreatureInfo> monsters_;
    std::unique_ptr<Shadow> shadow_;
    std::unique_ptr<DenseFog> fog_;
    std::unique_ptr<Weather> weather_;
    bool lampSheetLoaded_ = false;
    std::optional<MiniMapGenerate> blockPicture_;
    float blockPictureScale_ = 0;

    float secondsSinceTrigger_ = 0;
    bool triggerSent_ = false;

    bool crossMapping_ = false;
    Vec2 crossMapGoal_{0, 0};
};
