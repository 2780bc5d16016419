// One layer of a tiled map. It draws only the tiles in view, and stays readable while hidden.
#pragma once

#include "render/Quad.h"
#include "scene/Node.h"
#include "tilemap/MapData.h"

#include <optional>

namespace engine {

class Texture;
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
    /// The tiles of one texture that are waiting to be submitted.
    struct Run {
        Texture* texture = nullptr;
        std::vector<Quad> quads;
    };

    Rect measureReach() const;
    void addTile(uint32_t cell, Vec2 corner, ColorRGBA tint, bool keepOrder);
    void submitRuns();

    TileLayerData data_;
    MapGrid grid_;
    Ref<TilePalette> palette_;
    /// What a tile of this layer may cover, from the corner of its cell. Measured at the first draw.
    std::optional<Rect> reach_;
    std::vector<Run> runs_;
};

} // namespace engine
