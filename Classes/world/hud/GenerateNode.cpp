/*
 * Draws a grid in which each cell collects its lit corners as four bits, and that number selects
 * one of 16 tiles. Call init first, then setCellCount, then addVertex for the points to light.
 */
#include "world/hud/GenerateNode.h"

#include "foundation/config/CFGReader.h"
#include "render/TextureCache.h"

namespace {

constexpr int kTilesASide = 4;

} // namespace

bool GenerateNode::init() {
    engine::Texture* tileSet = engine::TextureCache::instance().load(artPath("Scene", "densefog.png"));
    if (tileSet) {
        tileSet->setFilter(engine::TextureFilter::Trilinear);
        tileSet->setWrap(engine::TextureWrap::Clamp);
    }
    setTexture(tileSet);

    // Half a drawn point is left out on every side, or the neighbouring tiles would bleed in.
    const float tile = kCellSide * scaleX();
    const float whole = kTilesASide * tile;
    for (int corners = 0; corners < std::ssize(tiles_); ++corners) {
        // The upper two bits choose the column and the lower two the row: corners 6 gives column
        // 1, row 2.
        const Vec2 place(corners / kTilesASide, corners % kTilesASide);
        tiles_[corners] = Rect::at((place * tile + 0.5F) / whole, Size{1, 1} * ((tile - 1) / whole));
    }
    return true;
}

bool GenerateNode::setCellCount(int columns, int rows) {
    if (!ensure(columns > 0 && rows > 0))
        return false;
    columns_ = columns;
    rows_ = rows;
    // Needs columns_ already set: for 3 columns and 2 rows, indexOf(0, 2) is 6, the number of
    // cells.
    corners_.assign(indexOf(0, rows), 0);
    quads().clear();
    quads().reserve(corners_.size());
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column)
            quads().push_back(engine::Quad::of({column * kCellSide, row * kCellSide, kCellSide, kCellSide}, tiles_[0]));
    }
    return true;
}

// The point is the upper right corner of the cell below and to its left, and so on round. At the
// border some of the four cells do not exist and are skipped.
void GenerateNode::addVertex(int column, int row) {
    lightCorner(column - 1, row - 1, kUpperRight);
    lightCorner(column, row - 1, kUpperLeft);
    lightCorner(column - 1, row, kLowerRight);
    lightCorner(column, row, kLowerLeft);
}

void GenerateNode::lightCorner(int column, int row, Corner corner) {
    if (column < 0 || column >= columns_ || row < 0 || row >= rows_)
        return;
    const size_t cell = indexOf(column, row);
    // Bits add up, so 8 followed by 1 shows tile 9, and lighting a corner twice changes nothing.
    corners_[cell] |= corner;
    quads()[cell].setUv(tiles_[corners_[cell]]);
}
