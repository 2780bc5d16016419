// A map made with the Tiled editor, as a node of the map's size whose first children are its tile layers.
#pragma once

#include "tilemap/TileLayer.h"

namespace engine {

class TileMap : public Node {
public:
    /// A missing or damaged map, tile set or image gives null and a log line.
    static Ref<TileMap> create(const std::string& tmxPath);

    TileMap(MapData data, TilePalette& palette);

    int columns() const { return grid_.columns; }
    int rows() const { return grid_.rows; }
    Size tileSize() const { return grid_.tileSize; }
    const MapProperties& properties() const { return properties_; }

    /// The first of that name, or null.
    TileLayer* layer(std::string_view name) const;
    const ObjectGroup* objectGroup(std::string_view name) const;

private:
    MapGrid grid_;
    MapProperties properties_;
    std::vector<Ref<TileLayer>> layers_;
    std::vector<ObjectGroup> objectGroups_;
};

} // namespace engine
