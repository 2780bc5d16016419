// The item cells of a trade or a stall, and the bag from which they are filled.
#pragma once

#include "foundation/EngineNames.h"
#include "foundation/GameTypes.h"

#include <vector>

class ItemNode;
struct tagStallGoodsInfo;

class GoodsSlots {
public:
    static constexpr int kNoSlot = -1;

    /// Adds a blank cell over each of the panel's children tagged 0 to `count` - 1.
    void build(Node* panel, int count, int firstCellTag);

    /// Null for a slot that does not exist.
    ItemNode* cell(int slot) const;
    /// `point` is in the panel's space.
    int slotUnder(Vec2 point) const;
    /// A count below 1 empties the cell.
    void show(int slot, ItemTypeId typeId, int count) const;
    /// The same, and frames equipment by its quality.
    void show(int slot, const tagStallGoodsInfo& goods) const;

private:
    std::vector<ItemNode*> cells_;
};

/// Puts the bag into the left half of a window that is as large as the screen.
void addBagTo(Node& window);
