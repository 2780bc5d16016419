/*
 * Keeps a binary heap in which the children of position p stand at 2p and 2p + 1, along with a
 * table that finds a number's position without a search.
 */
#include "world/map/path/CostPriorityQueue.h"

#include <utility>

c_cost_priorityq::c_cost_priorityq(const std::vector<float>& keys, unsigned max)
    : keys_(keys), heap_(max + 1), positions_(max + 1) {}

void c_cost_priorityq::insert(unsigned index) {
    ++size_;
    heap_[size_] = index;
    positions_[index] = size_;
    _reorder_upwards(size_);
}

unsigned c_cost_priorityq::pop() {
    // The lowest moves to the last place, the rest is put in order without it, and the return then
    // shrinks the heap past it.
    _swap(1, size_);
    _reorder_downwards(1, size_ - 1);
    return heap_[size_--];
}

void c_cost_priorityq::_reorder_upwards(unsigned position) {
    for (; position > 1 && keyAt(position / 2) > keyAt(position); position /= 2)
        _swap(position / 2, position);
}

void c_cost_priorityq::_reorder_downwards(unsigned position, unsigned size) {
    while (2 * position <= size) {
        unsigned child = 2 * position;
        if (child < size && keyAt(child) > keyAt(child + 1))
            ++child;
        if (keyAt(position) <= keyAt(child))
            return;
        _swap(position, child);
        position = child;
    }
}

void c_cost_priorityq::_swap(unsigned a, unsigned b) {
    std::swap(heap_[a], heap_[b]);
    // Without this, change_priority would start from an outdated position.
    positions_[heap_[a]] = a;
    positions_[heap_[b]] = b;
}
