/*
 * Lays a grid of square fog cells over the open map and opens the grid points that lie near the
 * player. addToMap() hangs the node on the map and sizes the grid, which closes every cell;
 * updateContent() then only opens points, so the cleared trail stays.
 */
#include "world/map/DenseFog.h"

#include "world/map/MapManager.h"

#include <algorithm>

namespace {

constexpr float kCellSide = 64;
constexpr float kDefaultRadius = 300;

// Rounds up so that the last cell covers the remainder: 1000 / 64 is 15.625, which gives 16 cells.
// A negative length gives none.
int cellsFor(float length) {
    return static_cast<int>(std::ceil(std::max(length, 0.0F) / kCellSide));
}

/// The number of the grid line at or before a coordinate, among those of so many cells.
int lineAt(float coordinate, int cells) {
    // Clamping comes before the cast, because converting a float beyond the range of int is
    // undefined.
    return static_cast<int>(std::clamp(coordinate / kCellSide, 0.0F, static_cast<float>(cells)));
}

} // namespace

DenseFogNode::DenseFogNode() : CornerGrid(kCellSide), radius_(kDefaultRadius) {
    cutTiles(kCellSide, kCellSide);
}

void DenseFogNode::setAreaSize(Size size) {
    setCellCount(cellsFor(size.width), cellsFor(size.height));
}

void DenseFogNode::updateContent(Vec2 point) {
    // A NaN would pass through the clamp in lineAt() and reach the cast.
    if (!engine::isFinite(point))
        return;
    const int lastRow = lineAt(point.y + radius_, rows());
    const int lastColumn = lineAt(point.x + radius_, columns());
    for (int row = lineAt(point.y - radius_, rows()); row <= lastRow; ++row) {
        for (int column = lineAt(point.x - radius_, columns()); column <= lastColumn; ++column) {
            // The loops span a square, and this test cuts it down to a circle.
            if (glm::distance(Vec2(column, row) * kCellSide, point) < radius_)
                addVertex(column, row);
        }
    }
}

void DenseFog::addToMap() {
    const MapManager* maps = MapManager::getInstance();
    Node* map = maps->getMapNode();
    if (!map)
        return;
    // The one node is used for map after map, so it has to leave its old parent before it gets a
    // new one.
    removeFromMap();
    map->addChild(node_, maps->depthAt({0, 0}));
    node_->setAreaSize(map->contentSize());
}
