// What the tips of items and equipment ask of the features above them: the beginner's guide, which follows their
// opening and closing, and the chat, which shows a piece of equipment to the world. Those fill the hooks at start-up.
#pragma once

#include "foundation/GameTypes.h"
#include "foundation/Hook.h"
#include "items/model/ItemTypes.h"

/// The hooks have the names and arguments of the calls that fill them.
struct TipHooks {
    // The beginner's guide.
    Hook<void()> onItemTipOpen;
    Hook<void()> onItemTipClose;
    Hook<void()> onEquipTipOpen;

    /// Shows the piece to the world channel of the chat.
    Hook<void(EItemConType container, ItemSerial serial)> showEquipInChat;
};

TipHooks& tipHooks();
