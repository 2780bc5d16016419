// One layer of a tiled map. It draws only the tiles in view, and stays readable while hidden.
#pragma once

#include "scene/Node.h"
#include "tilemap/MapData.h"

namespace engine {

class TilePalette;

class TileLayer : public Node {
public:
    TileLayer(TileLayerData data, const MapGrid& grid, TilePalette& palette);

    const std::string& layerName() const { return data_.name; }
    const MapProperties& properties() const { return data_.properties; }
    int columns() const { return grid_.columns; }
    int rows() const { return grid_.rows; }

    /// The id of a tile without its flip bits; row 0 is the top. 0 for an empty cell and outside the layer.
    uint32_t tileAt(int column, int row) const {
        if (column < 0 || column >= grid_.columns || row < 0 || row >= grid_.rows)
            return 0;
        return data_.cells[static_cast<size_t>(row) * grid_.columns + column] & kTileIdMask;
    }

    void draw() override;

private:
    TileLayerData data_;
    MapGrid grid_;
    Ref<TilePalette> palette_;
};

} // namespace engine
