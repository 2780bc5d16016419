// What the game data says of every map.
#pragma once

#include "foundation/MapId.h"

#include <map>
#include <string>
#include <string_view>

/// The id of the map with this file name, which has neither folder nor extension.
MapId mapIdOf(std::string_view fileName);
/// The number after the first letter of such a name.
MapNumber mapNumberOf(std::string_view fileName);

/// The darkness that lies over a map, and the size of its lit centre.
struct MapShadow {
    bool enabled = false;
    int width = 0;
    int height = 0;
};

/// A row of "TiledMapData".
struct MapInfo {
    std::string path;
    MapNumber number{-1};
    std::string name;
    std::string music;
    std::string weather;
    MapShadow shadow;
    bool allowsRiding = false;
    /// Whatever the player's setting says.
    bool showsOthers = false;
    /// The assistant shows its dungeon status here.
    bool showUG = false;
    /// No column sets this yet.
    bool fog = false;
};

class MapCatalogue {
public:
    void load();

    bool contains(MapId id) const { return maps_.contains(id); }
    /// A row with its initial values for a map that is not listed.
    const MapInfo& operator[](MapId id) const;
    void setFog(MapId id, bool fog);

private:
    std::map<MapId, MapInfo> maps_;
};
