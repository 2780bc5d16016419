// Asks the player before an item is smelted down.
#pragma once

#include "foundation/GameTypes.h"
#include "ui/dialogs/MessageBoxUi.h"

class f_item;

/// Shows the box; the caller connects what OK does.
ShownBox askToSmelt(const f_item& item);

/// The part of a tip that remembers, once the tip has closed, which item the question is about.
class SmeltQuestion {
public:
    virtual ~SmeltQuestion() = default;

    /// Closes the tip and asks.
    void delete_item(ItemSerial serial);
    void onPutDownMessageBoxOk();

    virtual void close() = 0;

protected:
    void forgetSmelting() { pending_ = kNoSerial; }

private:
    ItemSerial pending_ = kNoSerial;
};
