/*
 * Owns its items in a map keyed by cell: access by cell is a map lookup, while searches by serial
 * or type scan the items in cell order.
 */
#include "items/inventory/ItemContainer.h"

f_item* ItemContainer::at(ItemCell cell) const {
    const auto found = cells_.find(cell);
    return found == cells_.end() ? nullptr : found->second.get();
}

f_item* ItemContainer::find(ItemSerial serial) const {
    for (const auto& [cell, item] : cells_) {
        if (item->serial() == serial)
            return item.get();
    }
    return nullptr;
}

f_item* ItemContainer::smallestStack(ItemTypeId typeId, std::optional<bool> bound) const {
    f_item* smallest = nullptr;
    for (const auto& [cell, item] : cells_) {
        if (item->typeId() != typeId || (bound && *bound != item->record().isBound()))
            continue;
        // With equal counts the earlier cell stays chosen, because only a strictly smaller stack
        // replaces it.
        if (!smallest || item->count() < smallest->count())
            smallest = item.get();
    }
    return smallest;
}

int ItemContainer::countOf(ItemTypeId typeId) const {
    int total = 0;
    for (const auto& [cell, item] : cells_) {
        if (item->typeId() == typeId)
            total += item->count();
    }
    return total;
}

void ItemContainer::put(std::unique_ptr<f_item> item) {
    // Read before the move, which leaves `item` null. Storing destroys an item already in that
    // cell, and pointers to it with it.
    const ItemCell cell = item->cell();
    cells_[cell] = std::move(item);
}

std::unique_ptr<f_item> ItemContainer::take(ItemCell cell) {
    // An empty cell yields an empty node, hence null.
    auto entry = cells_.extract(cell);
    return entry ? std::move(entry.mapped()) : nullptr;
}
