// One of the inventory's containers: the items that it owns, by cell.
#pragma once

#include "items/model/Item.h"

#include <map>
#include <optional>

class ItemContainer {
public:
    using Cells = std::map<ItemCell, std::unique_ptr<f_item>>;

    /// In cell order.
    Cells::const_iterator begin() const { return cells_.begin(); }
    Cells::const_iterator end() const { return cells_.end(); }
    int size() const { return static_cast<int>(cells_.size()); }

    /// The server gives one for the bag and the storage; the containers of worn things have none.
    int capacity() const { return capacity_; }
    void setCapacity(int capacity) { capacity_ = capacity; }
    bool hasCell(ItemCell cell) const { return cell >= 0 && cell < capacity_; }

    f_item* at(ItemCell cell) const;
    f_item* find(ItemSerial serial) const;
    /// The first of the smallest stacks of a type; if `bound` is given, only among those bound or not.
    f_item* smallestStack(ItemTypeId typeId, std::optional<bool> bound = {}) const;
    int countOf(ItemTypeId typeId) const;

    /// Stores the item at the cell that its record names, in place of whatever lay there.
    void put(std::unique_ptr<f_item> item);
    std::unique_ptr<f_item> take(ItemCell cell);
    void clear() { cells_.clear(); }

private:
    Cells cells_;
    int capacity_ = 0;
};
