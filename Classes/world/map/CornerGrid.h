// A grid of square cells, each of which shows the tile that fits those of its four corners that are open. The fog and
// the picture of the mini map are both drawn this way, from the same tile set.
#pragma once

#include "foundation/EngineNames.h"
#include "render/QuadAtlas.h"

#include <array>
#include <vector>

/// Rows count from the bottom.
class CornerGrid : public engine::QuadAtlas {
public:
    enum Corner : uint8_t { kUpperRight = 1, kUpperLeft = 2, kLowerRight = 4, kLowerLeft = 8 };
    static constexpr uint8_t kAllCornersOpen = 15;

    /// Starts over with cells that are closed all round. Unless both numbers are positive there are no cells.
    bool setCellCount(int columns, int rows);
    /// Opens a point of the grid in the cells that share it.
    void addVertex(int column, int row);
    /// Gives one cell these open corners, whatever its neighbours have.
    void setCorners(int column, int row, uint8_t corners);

    int columns() const { return columns_; }
    int rows() const { return rows_; }
    /// The open corners of a cell.
    uint8_t cornersAt(int column, int row) const { return corners_.at(indexOf(column, row)); }

protected:
    explicit CornerGrid(float cellSide);

    /// Cuts the tile set as if each tile measured `tileSide`, and takes `shownSide` of it from half a point inside.
    void cutTiles(float tileSide, float shownSide);

private:
    size_t indexOf(int column, int row) const { return static_cast<size_t>(row) * columns_ + column; }
    void openCorner(int column, int row, Corner corner);

    float cellSide_;
    int columns_ = 0;
    int rows_ = 0;
    std::vector<uint8_t> corners_;
    /// Texture coordinates, by the open corners.
    std::array<Rect, kAllCornersOpen + 1> tiles_;
};
