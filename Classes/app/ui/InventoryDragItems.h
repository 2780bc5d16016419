// Gives drag and drop the game's items, skills and their pictures.
#pragma once

#include "ui/dragdrop/DragItems.h"

class InventoryDragItems : public DragItems {
public:
    std::optional<Stack> stackAt(DragCell cell) override;
    Ref<Node> createIcon(DragCell cell, bool showCount) override;
    void move(DragCell from, DragCell to, int count) override;
};
