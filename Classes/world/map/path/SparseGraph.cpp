/*
 * Plans walks over a grid of cells. The constructor makes the nodes and joins neighbours, brush
 * then removes blocked cells or changes what it costs to cross others, and go turns two points
 * into cells, lets the A* search find a way between them and drops the cells that a straight walk
 * can skip. Node numbers double as grid positions, so a removed node keeps its place in the list
 * and is only marked.
 */
#include "world/map/path/SparseGraph.h"

#include "world/map/path/AStarSearch.h"

#include <algorithm>

namespace {

constexpr size_t kNeighbourCount = 8;
// Taken off the distance to a cell's edge, so that a rounding error cannot carry a skip past the
// edge.
constexpr float kRoundingMargin = 0.05F;
// Stands in for a slope of zero on lines along an axis, where the division would otherwise be by
// zero.
constexpr float kLeastSlope = 1e-6F;

float weightOf(e_brush_type kind) {
    switch (kind) {
    case e_brush_type::Ground:
        return 1;
    case e_brush_type::Water:
        return 2;
    case e_brush_type::Mud:
        return 1.5F;
    default:
        return 0;
    }
}

} // namespace

// A map of 960 by 640 with 30 columns and 20 rows has cells of 32 by 32, and node 0 stands at (16,
// 16). All nodes must exist before the first is joined, because add_edge ignores an edge with an
// absent end.
c_sparse_graph::c_sparse_graph(unsigned mapWidth, unsigned mapHeight, unsigned cols, unsigned rows)
    : cols_(cols), rows_(rows), cellSize_(Vec2(mapWidth, mapHeight) / Vec2(cols, rows)) {
    nodes_.reserve(static_cast<size_t>(cols) * rows);
    edges_.reserve(nodes_.capacity());
    for (unsigned row = 0; row < rows; ++row) {
        for (unsigned col = 0; col < cols; ++col)
            add_node({.position = Vec2(col, row) * cellSize_ + cellSize_ / 2.0F});
    }
    for (unsigned row = 0; row < rows; ++row) {
        for (unsigned col = 0; col < cols; ++col)
            _add_neighbours(row, col, cols, rows);
    }
    search_ = std::make_unique<c_astar_search>(this);
}

c_sparse_graph::~c_sparse_graph() = default;

unsigned c_sparse_graph::add_node(s_nav_node node) {
    node.index = static_cast<int>(nodes_.size());
    nodes_.push_back(node);
    edges_.emplace_back().reserve(kNeighbourCount);
    return num_nodes() - 1;
}

void c_sparse_graph::_add_neighbours(unsigned row, unsigned col, unsigned cols, unsigned rows) {
    // The cells before this one have already joined themselves to it.
    const unsigned cell = row * cols + col;
    // In a grid of three columns and three rows, cell 4 joins itself to 5 on its right and to 6, 7
    // and 8 in the next row.
    const auto join = [&](unsigned other) { add_edge({cell, other, distanceBetween(cell, other)}); };
    const bool hasRight = col + 1 < cols;
    if (hasRight)
        join(cell + 1);
    if (row + 1 == rows)
        return;
    if (col > 0)
        join(cell + cols - 1);
    join(cell + cols);
    if (hasRight)
        join(cell + cols + 1);
}

void c_sparse_graph::remove_node(unsigned index) {
    if (!_is_node_present(index))
        return;
    nodes_[index].index = kRemoved;
    // The list is moved out before the loop, which then takes away the reverse of each edge, so
    // that no neighbour still leads here.
    for (const s_nav_edge& edge : std::exchange(edges_[index], {}))
        removeOneWay(edge.to, index);
}

unsigned c_sparse_graph::num_edges() const {
    size_t count = 0;
    for (const auto& edges : edges_)
        count += edges.size();
    return static_cast<unsigned>(count);
}

const c_sparse_graph::s_nav_edge* c_sparse_graph::get_edge(unsigned from, unsigned to) const {
    if (from >= edges_.size())
        return nullptr;
    for (const s_nav_edge& edge : edges_[from]) {
        if (edge.to == to)
            return &edge;
    }
    return nullptr;
}

bool c_sparse_graph::_is_edge_present(unsigned from, unsigned to) const {
    return _is_node_present(from) && _is_node_present(to) && get_edge(from, to);
}

void c_sparse_graph::add_edge(const s_nav_edge& edge) {
    if (!_is_node_present(edge.from) || !_is_node_present(edge.to))
        return;
    if (_unique_edge(edge.from, edge.to))
        edges_[edge.from].push_back(edge);
    if (_unique_edge(edge.to, edge.from))
        edges_[edge.to].push_back({edge.to, edge.from, edge.cost});
}

void c_sparse_graph::remove_edge(unsigned from, unsigned to) {
    removeOneWay(from, to);
    removeOneWay(to, from);
}

void c_sparse_graph::removeOneWay(unsigned from, unsigned to) {
    if (from < edges_.size())
        std::erase_if(edges_[from], [to](const s_nav_edge& edge) { return edge.to == to; });
}

void c_sparse_graph::_set_edge_cost(unsigned from, unsigned to, float cost) {
    for (s_nav_edge& edge : edges_[from]) {
        if (edge.to == to)
            edge.cost = cost;
    }
}

// The cost is worked out from the distance each time, so brushing a cell twice does not multiply
// it twice. An edge between two cells takes the factor of the one brushed last.
void c_sparse_graph::_weight_edges(unsigned index, float factor) {
    for (s_nav_edge& edge : edges_[index]) {
        const float cost = distanceBetween(index, edge.to) * factor;
        // Both ways always cost the same, and most cells are brushed with what they are already.
        if (std::exchange(edge.cost, cost) != cost)
            _set_edge_cost(edge.to, index, cost);
    }
}

void c_sparse_graph::brush(unsigned col, unsigned row, e_brush_type kind) {
    if (!ensure(col < cols_ && row < rows_))
        return;
    const unsigned index = row * cols_ + col;
    if (kind == e_brush_type::Obstacle)
        remove_node(index);
    else
        _weight_edges(index, weightOf(kind));
}

std::optional<unsigned> c_sparse_graph::cellOf(pathNode point) const {
    const float col = point.x / cellSize_.x;
    const float row = point.y / cellSize_.y;
    // The upper bounds are exclusive: with 30 columns of 32, x = 960 gives column 30 and is off
    // the map. Written as a negation, the test also turns away NaN, for which every comparison is
    // false.
    if (!(col >= 0 && col < static_cast<float>(cols_) && row >= 0 && row < static_cast<float>(rows_)))
        return std::nullopt;
    return static_cast<unsigned>(row) * cols_ + static_cast<unsigned>(col);
}

std::vector<pathNode> c_sparse_graph::go(pathNode from, pathNode to) {
    const std::optional<unsigned> source = cellOf(from);
    std::optional<unsigned> goal = cellOf(to);
    // The replacement is looked for only when both points lie on the map.
    if (source && goal && !_is_node_present(*goal))
        goal = _find_nearest_pos(from, to);
    if (!source || !goal)
        return {};

    search_->search(*source, *goal);
    std::vector<unsigned> cells = search_->get_path();
    _smooth_path(cells);

    std::vector<pathNode> path;
    for (const unsigned cell : cells)
        path.push_back(nodes_[cell].position);
    return path;
}

std::optional<unsigned> c_sparse_graph::_find_nearest_pos(pathNode from, pathNode to) const {
    const float distance = pt_distance(from, to);
    // Goes from the goal towards the start, one point at a time. With both at the same point the
    // loop does not run, so nothing is divided by a zero distance.
    for (float step = 0; step < distance; ++step) {
        const std::optional<unsigned> cell = cellOf(to + (from - to) / distance * step);
        if (cell && _is_node_present(*cell))
            return cell;
    }
    return std::nullopt;
}

// Follows the line from b to a. The two must stand at different places, since the direction is
// divided by their distance.
bool c_sparse_graph::_can_walk_between(unsigned a, unsigned b) const {
    const float distance = distanceBetween(a, b);
    const pathNode start = nodes_[b].position;
    const Vec2 unit = (nodes_[a].position - start) / distance;
    // A distance of 32 gives 33 samples, from 0 to 32, so both ends are looked at.
    const auto steps = static_cast<unsigned>(distance + 1);
    const Vec2 stepsPerPoint = 1.0F / glm::max(glm::abs(unit), kLeastSlope);
    // The line is sampled at every point of its length, but samples that surely fall into the same cell are skipped.
    for (unsigned step = 0; step < steps;) {
        const pathNode point = start + unit * static_cast<float>(step);
        const std::optional<unsigned> cell = cellOf(point);
        if (!cell || nodes_[*cell].index == kRemoved)
            return false;
        // How far the point is from the edge it is heading for, on each axis. In a cell 32 wide, a
        // line going right from the centre has 16 left in x, less the margin 15.95, so the step
        // grows by 1 + 15 = 16 and the next sample is the first in the neighbouring cell.
        const Vec2 toEdge = cellSize_ / 2.0F + (nodes_[*cell].position - point) * glm::sign(unit);
        const Vec2 stepsInCell = (toEdge - kRoundingMargin) * stepsPerPoint;
        step += 1 + static_cast<unsigned>(std::max(0.0F, std::min(stepsInCell.x, stepsInCell.y)));
    }
    return true;
}

void c_sparse_graph::_smooth_path(std::vector<unsigned>& path) const {
    if (path.size() <= 2)
        return;
    std::vector<unsigned> corners{path.front()};
    for (size_t i = 1; i + 1 < path.size(); ++i) {
        // A cell becomes a corner when the one after it cannot be reached straight from the last
        // corner. The first and the last cell are always kept.
        if (!_can_walk_between(corners.back(), path[i + 1]))
            corners.push_back(path[i]);
    }
    corners.push_back(path.back());
    path = std::move(corners);
}
