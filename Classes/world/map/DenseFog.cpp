#include "world/map/DenseFog.h"

#include "foundation/config/CFGReader.h"
#include "render/TextureCache.h"
#include "world/map/MapManager.h"

#include <algorithm>

namespace {

constexpr float kCellSide = 64;
constexpr int kTilesPerSide = 4;
constexpr float kPictureSide = kCellSide * kTilesPerSide;
constexpr float kDefaultRadius = 300;

constexpr uint8_t kTopRight = 1;
constexpr uint8_t kTopLeft = 2;
constexpr uint8_t kBottomRight = 4;
constexpr uint8_t kBottomLeft = 8;

/// The picture's tiles are numbered down its columns.
Rect uvOfTile(int tile) {
    const Vec2 corner = (Vec2(tile / kTilesPerSide, tile % kTilesPerSide) * kCellSide + 0.5F) / kPictureSide;
    return Rect::at(corner, Size{kCellSide, kCellSide} * (1 / kPictureSide));
}

int cellsFor(float length) {
    return static_cast<int>(std::ceil(std::max(length, 0.0F) / kCellSide));
}

/// The number of the grid line at or before a coordinate, among those of so many cells.
int lineAt(float coordinate, int cells) {
    return static_cast<int>(std::clamp(coordinate / kCellSide, 0.0F, static_cast<float>(cells)));
}

} // namespace

DenseFogNode::DenseFogNode()
    : QuadAtlas(engine::TextureCache::instance().load(artPath("Scene", "densefog.png"))), radius_(kDefaultRadius) {}

void DenseFogNode::setAreaSize(Size size) {
    columns_ = cellsFor(size.width);
    rows_ = cellsFor(size.height);
    ensure(columns_ > 0 && rows_ > 0);
    masks_.assign(indexOf(0, rows_), 0);
    quads().clear();
    for (int row = 0; row < rows_; ++row) {
        for (int column = 0; column < columns_; ++column) {
            const Rect cell = Rect::at(Vec2(column, row) * kCellSide, {kCellSide, kCellSide});
            quads().push_back(engine::Quad::of(cell, uvOfTile(0)));
        }
    }
}

void DenseFogNode::updateContent(Vec2 point) {
    if (!engine::isFinite(point))
        return;
    const int lastRow = lineAt(point.y + radius_, rows_);
    const int lastColumn = lineAt(point.x + radius_, columns_);
    for (int row = lineAt(point.y - radius_, rows_); row <= lastRow; ++row) {
        for (int column = lineAt(point.x - radius_, columns_); column <= lastColumn; ++column) {
            if (glm::distance(Vec2(column, row) * kCellSide, point) >= radius_)
                continue;
            openCorner(column - 1, row - 1, kTopRight);
            openCorner(column, row - 1, kTopLeft);
            openCorner(column - 1, row, kBottomRight);
            openCorner(column, row, kBottomLeft);
        }
    }
}

void DenseFogNode::openCorner(int column, int row, uint8_t corner) {
    if (column < 0 || column >= columns_ || row < 0 || row >= rows_)
        return;
    const size_t index = indexOf(column, row);
    if ((masks_[index] & corner) != 0)
        return;
    masks_[index] |= corner;
    quads()[index].setUv(uvOfTile(masks_[index]));
}

void DenseFog::addToMap() {
    const MapManager* maps = MapManager::getInstance();
    Node* map = maps->getMapNode();
    if (!map)
        return;
    removeFromMap();
    map->addChild(node_, maps->depthAt({0, 0}));
    node_->setAreaSize(map->contentSize());
}
