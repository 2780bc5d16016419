/*
 * Draws the tiles of one layer that can touch the view. The reach, measured once, tells how far a
 * tile may extend from its cell's corner; it widens the range of cells to visit and decides
 * whether the drawing order matters. Visited tiles collect as quads in one run per texture, and
 * the runs are submitted when order demands it and at the end of the draw.
 */
#include "tilemap/TileLayer.h"

#include "render/Renderer.h"
#include "tilemap/TilePalette.h"

#include <glm/common.hpp>

namespace engine {
namespace {

/// Consecutive cells of one axis.
struct CellRange {
    int first = 0;
    int count = 0;

    /// The cells, out of `cells` of length `step`, whose near edge lies between `from` and `to`.
    static CellRange between(float from, float to, float step, int cells) {
        // Clamped while still floats, so a view far from the map cannot overflow the int casts.
        // From -32 to 100 with a step of 32 gives cells 0 to 3; a view beside the map gives an
        // empty range.
        const float first = std::max(std::ceil(from / step), 0.0F);
        const float last = std::min(std::floor(to / step), static_cast<float>(cells - 1));
        return first <= last ? CellRange{static_cast<int>(first), static_cast<int>(last - first) + 1} : CellRange();
    }

    // Backwards, a range of 3 cells from 2 is visited as 4, 3, 2.
    int at(int position, bool backwards) const { return first + (backwards ? count - 1 - position : position); }
};

} // namespace

TileLayer::TileLayer(TileLayerData data, const MapGrid& grid, TilePalette& palette)
    : data_(std::move(data)), grid_(grid), palette_(&palette) {
    setContentSize(grid_.size());
    setPosition(data_.offset);
    setVisible(data_.visible);
    setOpacity(static_cast<uint8_t>(std::lround(data_.opacity * kOpaque)));
}

// Starts from the cell itself, so the reach is never smaller than a cell. The cells are scanned
// only if some set's tiles, upright or turned, do not fill a cell exactly.
Rect TileLayer::measureReach() const {
    Vec2 min;
    Vec2 max = grid_.tileSize.toVec2();
    if (palette_->fitsCells(grid_.tileSize))
        return Rect::between(min, max);
    for (const uint32_t cell : data_.cells) {
        if (const TilePalette::Set* set = cell ? palette_->setOf(cell) : nullptr) {
            const Rect area = set->areaOf(cell, {});
            min = glm::min(min, area.origin());
            max = glm::max(max, Vec2(area.maxX(), area.maxY()));
        }
    }
    return Rect::between(min, max);
}

void TileLayer::draw() {
    if (!reach_)
        reach_ = measureReach();
    const Size tile = grid_.tileSize;
    // Tiles that keep to their own cells cannot cover each other, so they can be grouped by
    // texture freely.
    const bool tilesOverlap = *reach_ != Rect::at({}, tile);
    const Rect view = Renderer::instance().visibleRect();
    // A tile left of the view still shows if its right edge reaches in, hence the far side of the
    // reach is subtracted from the near side of the view, and the other way round.
    const auto xs = CellRange::between(view.x - reach_->maxX(), view.maxX() - reach_->x, tile.width, grid_.columns);
    const auto ys = CellRange::between(view.y - reach_->maxY(), view.maxY() - reach_->y, tile.height, grid_.rows);
    const ColorRGBA tint = withAlpha(color(), opacity());
    for (int j = 0; j < ys.count; ++j) {
        const int y = ys.at(j, !grid_.drawsUpwards);
        // Rows are stored from the top but y counts from the bottom: of 10 rows, y 0 is stored row
        // 9.
        const uint32_t* row = &data_.cells[static_cast<size_t>(grid_.rows - 1 - y) * grid_.columns];
        for (int i = 0; i < xs.count; ++i) {
            const int x = xs.at(i, grid_.drawsLeftwards);
            if (row[x] != 0)
                addTile(row[x], {x * tile.width, y * tile.height}, tint, tilesOverlap);
        }
    }
    submitRuns();
}

void TileLayer::addTile(uint32_t cell, Vec2 corner, ColorRGBA tint, bool keepOrder) {
    const TilePalette::Set* set = palette_->setOf(cell);
    if (!set)
        return;
    Texture* texture = set->texture;
    auto run = runs_.begin();
    while (run != runs_.end() && run->texture != texture)
        ++run;
    if (run == runs_.end())
        run = runs_.insert(run, {texture});
    // An empty run means that the texture has changed or nothing waits. Submitting first leaves at
    // most one run with quads, so overlapping tiles go out in the order they were added.
    // Submitting only clears quads, so `run` stays valid.
    if (keepOrder && run->quads.empty())
        submitRuns();
    run->quads.emplace_back(set->quadOf(cell, corner)).setColor(tint);
}

void TileLayer::submitRuns() {
    for (Run& run : runs_) {
        Renderer::instance().drawQuads(run.quads, {run.texture, shader()});
        // The run itself stays, so later tiles of its texture find it again.
        run.quads.clear();
    }
}

} // namespace engine
