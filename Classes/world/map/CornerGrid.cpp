#include "world/map/CornerGrid.h"

#include "foundation/config/CFGReader.h"
#include "render/TextureCache.h"

namespace {

constexpr int kTilesASide = 4;

/// Holds the pictures of the sixteen kinds of cell once they are read.
struct CellPictures {
    Ref<engine::Texture> texture;
};

/// Every map's opening draws its grid with them, mipmapped, so they are kept: read again for each map, they were
/// mipmapped again each time too, and the GL driver held on to one or two of the copies let go, depending on when the
/// texture cache was next purged.
engine::Texture* cellPictures() {
    Ref<engine::Texture>& kept = engine::singleton<CellPictures>().texture;
    if (!kept)
        kept = engine::TextureCache::instance().load(artPath("Scene", "densefog.png"));
    return kept;
}

} // namespace

CornerGrid::CornerGrid(float cellSide) : QuadAtlas(cellPictures()), cellSide_(cellSide) {}

void CornerGrid::cutTiles(float tileSide, float shownSide) {
    const float whole = kTilesASide * tileSide;
    for (int corners = 0; corners < std::ssize(tiles_); ++corners) {
        // The tiles are numbered down the columns.
        const Vec2 place(corners / kTilesASide, corners % kTilesASide);
        tiles_[corners] = Rect::at((place * tileSide + 0.5F) / whole, Size{1, 1} * (shownSide / whole));
    }
}

bool CornerGrid::setCellCount(int columns, int rows) {
    const bool hasCells = ensure(columns > 0 && rows > 0);
    columns_ = hasCells ? columns : 0;
    rows_ = hasCells ? rows : 0;
    corners_.assign(indexOf(0, rows_), 0);
    quads().clear();
    quads().reserve(corners_.size());
    for (int row = 0; row < rows_; ++row) {
        for (int column = 0; column < columns_; ++column) {
            const Rect cell = Rect::at(Vec2(column, row) * cellSide_, {cellSide_, cellSide_});
            quads().push_back(engine::Quad::of(cell, tiles_[0]));
        }
    }
    return hasCells;
}

void CornerGrid::addVertex(int column, int row) {
    openCorner(column - 1, row - 1, kUpperRight);
    openCorner(column, row - 1, kUpperLeft);
    openCorner(column - 1, row, kLowerRight);
    openCorner(column, row, kLowerLeft);
}

void CornerGrid::setCorners(int column, int row, uint8_t corners) {
    if (column < 0 || column >= columns_ || row < 0 || row >= rows_ || !ensure(corners <= kAllCornersOpen))
        return;
    const size_t cell = indexOf(column, row);
    corners_[cell] = corners;
    quads()[cell].setUv(tiles_[corners]);
}

void CornerGrid::openCorner(int column, int row, Corner corner) {
    if (column < 0 || column >= columns_ || row < 0 || row >= rows_)
        return;
    const size_t cell = indexOf(column, row);
    if ((corners_[cell] & corner) != 0)
        return;
    corners_[cell] |= corner;
    quads()[cell].setUv(tiles_[corners_[cell]]);
}
