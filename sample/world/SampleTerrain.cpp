/*
 * Turns a map's number into its file name, and from that gets the map's id or its blocked tiles.
 * isClear() tests points along a line against those tiles, which blocksOf() reads from the map's
 * file at the first question and then keeps. A point outside the grid counts as blocked, so no way
 * leads off the map.
 */
#include "world/SampleTerrain.h"

#include "foundation/config/CFGReader.h"
#include "foundation/db/Query.h"
#include "tilemap/TmxReader.h"
#include "world/map/MapCatalogue.h"

namespace {

std::string fileOf(MapNumber map) {
    // The first character of the file name is dropped and the number after it is compared, so a
    // name like "M2" would belong to map 2.
    Query query("SELECT MapFileName FROM TiledMapData WHERE CAST(substr(MapFileName, 2) AS INTEGER) = ?1", map);
    const Row* row = query.next();
    return ensure(row) ? row->text("MapFileName") : "";
}

} // namespace

MapId SampleTerrain::idOf(MapNumber map) const {
    return mapIdOf(fileOf(map));
}

bool SampleTerrain::isClear(MapNumber map, Vec2 from, Vec2 to) {
    constexpr float kStep = 8;
    const Blocks& blocks = blocksOf(map);
    const Vec2 direction = engine::normalizedOrZero(to - from);
    // Points 20 apart are tested at 0, 8 and 16, and the end itself after the loop. If both points
    // are the same, only the end is tested.
    for (float walked = 0; walked < glm::distance(from, to); walked += kStep) {
        if (blocks.isBlocked(from + direction * walked))
            return false;
    }
    return !blocks.isBlocked(to);
}

const SampleTerrain::Blocks& SampleTerrain::blocksOf(MapNumber map) {
    // The entry is made before the file is read, so a map that cannot be read keeps an empty one
    // and is not tried again.
    const auto [entry, isNew] = blocks_.try_emplace(map);
    if (auto data = isNew ? engine::readTmx(artPath("Scene", fileOf(map) + ".tmx")) : std::nullopt) {
        for (engine::TileLayerData& layer : data->layers) {
            if (layer.name == "block")
                entry->second = {data->grid, std::move(layer.cells)};
        }
    }
    return entry->second;
}

bool SampleTerrain::Blocks::isBlocked(Vec2 point) const {
    const Size size = grid.size();
    // Written as a negated "inside", so that a coordinate that is not a number is blocked too and
    // never becomes an index.
    if (!(point.x >= 0 && point.x < size.width && point.y >= 0 && point.y < size.height))
        return true;
    const glm::ivec2 cell = point / grid.tileSize.toVec2();
    // The rows are stored from the top while y counts from the bottom: with 10 rows, a cell.y of 0
    // is row 9.
    return cells[static_cast<size_t>(grid.rows - 1 - cell.y) * grid.columns + cell.x] != 0;
}
