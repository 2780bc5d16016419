/*
 * Runs A* over the graph's node numbers, with a queue that orders them by the costs in fCosts_.
 * The search leaves behind the edge by which each settled node was reached, and get_path follows
 * these edges back from the target.
 */
#include "world/map/path/AStarSearch.h"

#include "world/map/path/CostPriorityQueue.h"

#include <algorithm>

void c_astar_search::search(unsigned source, unsigned target) {
    const unsigned count = graph_->num_nodes();
    // Equal ends make get_path return an empty path if the check below fails.
    source_ = target_ = 0;
    if (!ensure(source < count && target < count))
        return;
    source_ = source;
    target_ = target;
    tree_.assign(count, nullptr);
    frontier_.assign(count, nullptr);
    gCosts_.assign(count, 0);
    fCosts_.assign(count, 0);

    const pathNode goal = graph_->get_node(target).position;
    c_cost_priorityq open(fCosts_, count);
    open.insert(source);
    while (!open.empty()) {
        const unsigned node = open.pop();
        tree_[node] = frontier_[node];
        // The search ends when the target is taken out, not when it is first seen, since a cheaper
        // way may turn up while it waits.
        if (node == target)
            return;
        for (const Edge& edge : graph_->edgesFrom(node)) {
            const unsigned next = edge.to;
            const float cost = gCosts_[node] + edge.cost;
            const bool isNew = !frontier_[next];
            if (!isNew && (cost >= gCosts_[next] || tree_[next]))
                continue;
            gCosts_[next] = cost;
            // Must be written before the queue is told, because the queue compares these very
            // values.
            fCosts_[next] = cost + pt_distance(graph_->get_node(next).position, goal);
            frontier_[next] = &edge;
            if (isNew)
                open.insert(next);
            else
                open.change_priority(next);
        }
    }
}

std::vector<unsigned> c_astar_search::get_path() const {
    std::vector<unsigned> path;
    for (unsigned node = target_; node != source_ && tree_[node]; node = tree_[node]->from)
        path.push_back(node);
    std::ranges::reverse(path);
    return path;
}
