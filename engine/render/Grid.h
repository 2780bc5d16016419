// A mesh of cells over a sprite, whose vertices an effect moves to bend the picture.
#pragma once

#include "core/Color.h"
#include "core/Geometry.h"
#include "core/Object.h"
#include "render/Material.h"

#include <glm/vec3.hpp>

#include <vector>

namespace engine {

/// x and y are the node's coordinates; where cells overlap, the greater z lies in front.
using Vec3 = glm::vec3;

class Grid : public Object {
public:
    Grid(const Rect& area, int columns, int rows);

    int columns() const { return columns_; }
    int rows() const { return rows_; }

    /// Vertices count from (0, 0) at the bottom left to (columns, rows) at the top right.
    Vec3 originalVertex(int column, int row) const;
    Vec3 vertex(int column, int row) const { return vertices_[indexOf(column, row)]; }
    void setVertex(int column, int row, Vec3 vertex) { vertices_[indexOf(column, row)] = vertex; }

    /// Draws the texture coordinates `uv` over the mesh.
    void draw(const Rect& uv, ColorRGBA color, const Material& material) const;

private:
    size_t indexOf(int column, int row) const { return static_cast<size_t>(row) * (columns_ + 1) + column; }

    Rect area_;
    int columns_;
    int rows_;
    std::vector<Vec3> vertices_;
};

} // namespace engine
