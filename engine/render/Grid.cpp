/*
 * Keeps a mesh of movable vertices over a rectangle and draws it as one quad per cell, from the
 * lowest depth to the highest, so that nearer cells cover farther ones.
 */
#include "render/Grid.h"

#include "render/Renderer.h"

namespace engine {

Grid::Grid(const Rect& area, int columns, int rows)
    : area_(area), columns_(std::max(columns, 1)), rows_(std::max(rows, 1)) {
    // Row by row from the bottom, the order that indexOf() counts on: 2 by 1 cells make 3 by 2
    // vertices.
    for (int row = 0; row <= rows_; ++row) {
        for (int column = 0; column <= columns_; ++column)
            vertices_.push_back(originalVertex(column, row));
    }
}

Vec3 Grid::originalVertex(int column, int row) const {
    return {area_.x + area_.width * column / columns_, area_.y + area_.height * row / rows_, 0};
}

void Grid::draw(const Rect& uv, ColorRGBA color, const Material& material) const {
    struct Cell {
        float depth = 0;
        Quad quad;
    };
    std::vector<Cell> cells;
    cells.reserve(static_cast<size_t>(columns_) * rows_);
    const auto corner = [&](int column, int row) -> Vertex {
        // Rows count upwards while v falls, so row 0 takes uv.maxY().
        return {Vec2(vertex(column, row)), color,
                Vec2(uv.x + uv.width * column / columns_, uv.maxY() - uv.height * row / rows_)};
    };
    for (int row = 0; row < rows_; ++row) {
        for (int column = 0; column < columns_; ++column) {
            const float depth = vertex(column, row).z + vertex(column + 1, row + 1).z;
            // A NaN would break the strict order that the sort requires, so it counts as 0.
            cells.push_back(
                {std::isnan(depth) ? 0 : depth,
                 {corner(column, row), corner(column + 1, row), corner(column, row + 1), corner(column + 1, row + 1)}});
        }
    }
    std::ranges::stable_sort(cells, {}, &Cell::depth);
    for (const Cell& cell : cells)
        Renderer::instance().drawQuad(cell.quad, material);
}

} // namespace engine
