// An indexed min-heap of node numbers, ordered by costs that are kept elsewhere.
#pragma once

#include <vector>

/// Equal costs never change places, which decides between paths of equal length.
class c_cost_priorityq {
public:
    /// For the numbers below `max`, each at most once at a time. The keys must outlive the queue.
    c_cost_priorityq(const std::vector<float>& keys, unsigned max);

    bool empty() const { return size_ == 0; }
    void insert(unsigned index);
    /// Takes out the number with the lowest key. The queue must not be empty.
    unsigned pop();
    /// Call it after the key of a number in the queue has decreased.
    void change_priority(unsigned index) { _reorder_upwards(positions_[index]); }

private:
    float keyAt(unsigned position) const { return keys_[heap_[position]]; }
    void _reorder_upwards(unsigned position);
    void _reorder_downwards(unsigned position, unsigned size);
    void _swap(unsigned a, unsigned b);

    const std::vector<float>& keys_;
    /// Used from position 1.
    std::vector<unsigned> heap_;
    /// Where in the heap each number stands.
    std::vector<unsigned> positions_;
    unsigned size_ = 0;
};
