// The pictures of a map's tile sets, by tile id.
#pragma once

#include "render/Quad.h"
#include "render/Texture.h"
#include "tilemap/MapData.h"

namespace engine {

/// Each set's tiles are copied into a texture in which every tile is ringed with its own edge pixels. Filtering then
/// never mixes in a neighbour, so no seams show at any scale or position.
class TilePalette : public Object {
public:
    struct Set {
        TileSetData data;
        Ref<Texture> texture;
        uint32_t columns = 0;
        uint32_t tileCount = 0;

        /// The tile of a cell, with its flips, for a cell whose bottom left corner is at `corner`.
        Quad quadOf(uint32_t cell, Vec2 corner) const;
        /// What that quad covers.
        Rect areaOf(uint32_t cell, Vec2 corner) const;
    };

    /// A missing or unusable image gives null and a log line. A PNG's rows are inflated only as its tiles first go to
    /// the card: one found damaged then says so in a log line, and the tiles that it could not give stay clear.
    static Ref<TilePalette> create(std::span<const TileSetData> tileSets);

    /// The set that has the tile of a cell; null for an empty cell and for an unknown id.
    const Set* setOf(uint32_t cell) const;

    /// Whether every tile, however it is flipped, covers exactly a cell of that size.
    bool fitsCells(Size cellSize) const;

private:
    /// By falling first id.
    std::vector<Set> sets_;
};

} // namespace engine
