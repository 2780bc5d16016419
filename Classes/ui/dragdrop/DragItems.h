// What drag and drop needs to know of the items in the cells, and how it moves them.
#pragma once

#include "foundation/EngineNames.h"
#include "foundation/GameTypes.h"

#include <optional>

struct DragCell {
    EItemConType container{};
    short index = -1;
};

class DragItems {
public:
    struct Stack {
        int count = 0;
        bool locked = false;
    };

    virtual ~DragItems() = default;

    /// What lies in a cell of the inventory.
    virtual std::optional<Stack> stackAt(DragCell cell) = 0;
    /// The picture that follows the finger, centred on its position; null when there is nothing to show.
    virtual Ref<Node> createIcon(DragCell cell, bool showCount) = 0;
    /// A count of 0 moves the whole stack.
    virtual void move(DragCell from, DragCell to, int count) = 0;
};
