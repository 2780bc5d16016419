// A map as a grid of cells, each showing the edge tile that fits the walkable points at its corners.
#pragma once

#include "foundation/EngineNames.h"
#include "render/QuadAtlas.h"

#include <array>
#include <vector>

class GenerateNode : public engine::QuadAtlas {
public:
    static constexpr float kCellSide = 32;

    enum Corner : uint8_t { kUpperRight = 1, kUpperLeft = 2, kLowerRight = 4, kLowerLeft = 8 };

    static Ref<GenerateNode> create(float scale) { return make<GenerateNode>(scale); }
    explicit GenerateNode(float scale) { setScale(scale); }
    bool init() override;

    /// Starts over with cells that have no corner lit. Both numbers must be positive.
    bool setCellCount(int columns, int rows);
    /// Lights a point of the grid in the cells that share it. Rows count from the bottom.
    void addVertex(int column, int row);
    /// The lit corners of a cell.
    uint8_t cornersAt(int column, int row) const { return corners_.at(indexOf(column, row)); }

private:
    size_t indexOf(int column, int row) const { return static_cast<size_t>(row) * columns_ + column; }
    void lightCorner(int column, int row, Corner corner);

    int columns_ = 0;
    int rows_ = 0;
    std::vector<uint8_t> corners_;
    /// Texture coordinates, by the lit corners.
    std::array<Rect, 16> tiles_;
};
