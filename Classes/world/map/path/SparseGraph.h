// The graph on which walks are planned: a node for each cell of a map, joined to its eight neighbours.
#pragma once

#include "foundation/EngineNames.h"

#include <cmath>
#include <memory>
#include <optional>
#include <vector>

class c_astar_search;

using pathNode = Vec2;

inline float pt_distance(pathNode a, pathNode b) {
    const double dx = a.x - b.x;
    const double dy = a.y - b.y;
    return static_cast<float>(std::sqrt(dx * dx + dy * dy));
}

/// What a cell is made of. Crossing water costs twice as much as ground, and mud half as much again.
enum class e_brush_type { Ground = 0, Obstacle = 1, Water = 2, Mud = 3 };

/// Node `row * cols + col` stands in the centre of its cell; row 0 is at the bottom.
class c_sparse_graph {
public:
    static constexpr int kRemoved = -1;

    struct s_nav_node {
        pathNode position;
        int index = kRemoved;
    };

    struct s_nav_edge {
        unsigned from = 0;
        unsigned to = 0;
        float cost = 0;
    };

    c_sparse_graph(unsigned mapWidth, unsigned mapHeight, unsigned cols, unsigned rows);
    ~c_sparse_graph();

    /// An obstacle stays one, whatever is brushed over it.
    void brush(unsigned col, unsigned row, e_brush_type kind);
    /// The corners of the shortest walk, from the cell after `from` to the cell of `to`. A blocked goal gives way to
    /// the first free cell on the line back to the start. Empty when there is no way or an end is off the map.
    std::vector<pathNode> go(pathNode from, pathNode to);

    unsigned num_nodes() const { return static_cast<unsigned>(nodes_.size()); }
    const s_nav_node& get_node(unsigned index) const { return nodes_[index]; }
    /// Appends a node and gives it its number.
    unsigned add_node(s_nav_node node);
    void remove_node(unsigned index);
    bool _is_node_present(unsigned index) const { return index < nodes_.size() && nodes_[index].index != kRemoved; }

    // An edge is added and removed together with its reverse.
    const std::vector<s_nav_edge>& edgesFrom(unsigned index) const { return edges_[index]; }
    unsigned num_edges() const;
    /// Null when there is none.
    const s_nav_edge* get_edge(unsigned from, unsigned to) const;
    void add_edge(const s_nav_edge& edge);
    void remove_edge(unsigned from, unsigned to);
    bool _is_edge_present(unsigned from, unsigned to) const;

private:
    bool _unique_edge(unsigned from, unsigned to) const { return !get_edge(from, to); }
    void _set_edge_cost(unsigned from, unsigned to, float cost);
    void _weight_edges(unsigned index, float factor);
    void _add_neighbours(unsigned row, unsigned col, unsigned cols, unsigned rows);
    void removeOneWay(unsigned from, unsigned to);
    float distanceBetween(unsigned a, unsigned b) const { return pt_distance(nodes_[a].position, nodes_[b].position); }

    /// Nothing for a point off the map.
    std::optional<unsigned> cellOf(pathNode point) const;
    std::optional<unsigned> _find_nearest_pos(pathNode from, pathNode to) const;
    bool _can_walk_between(unsigned a, unsigned b) const;
    void _smooth_path(std::vector<unsigned>& path) const;

    std::vector<std::vector<s_nav_edge>> edges_;
    std::vector<s_nav_node> nodes_;
    std::unique_ptr<c_astar_search> search_;
    unsigned cols_;
    unsigned rows_;
    Vec2 cellSize_;
};
