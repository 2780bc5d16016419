// The maps as the stand-in server needs them: their ids, and where one can walk.
#pragma once

#include "foundation/EngineNames.h"
#include "foundation/MapId.h"
#include "tilemap/MapData.h"

#include <map>

class SampleTerrain {
public:
    MapId idOf(MapNumber map) const;
    /// Whether no blocked tile lies on the straight line.
    bool isClear(MapNumber map, Vec2 from, Vec2 to);

private:
    struct Blocks {
        engine::MapGrid grid;
        /// Row by row from the top.
        std::vector<uint32_t> cells;

        bool isBlocked(Vec2 point) const;
    };

    const Blocks& blocksOf(MapNumber map);

    std::map<MapNumber, Blocks> blocks_;
};
