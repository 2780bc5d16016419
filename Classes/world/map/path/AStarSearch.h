// The A* search for the cheapest way between two nodes of a graph.
#pragma once

#include "world/map/path/SparseGraph.h"

class c_astar_search {
public:
    /// The graph must outlive the search, and stay unchanged between search() and get_path().
    explicit c_astar_search(const c_sparse_graph* graph) : graph_(graph) {}

    void search(unsigned source, unsigned target);
    /// The nodes after the source, up to the target; empty when the last search did not get there.
    std::vector<unsigned> get_path() const;

private:
    using Edge = c_sparse_graph::s_nav_edge;

    const c_sparse_graph* graph_;
    /// By node: the cost from the source, and that with the estimate of the rest added.
    std::vector<float> gCosts_;
    std::vector<float> fCosts_;
    /// By node: the edge over which it is reached for good, and the best one so far.
    std::vector<const Edge*> tree_;
    std::vector<const Edge*> frontier_;
    unsigned source_ = 0;
    unsigned target_ = 0;
};
