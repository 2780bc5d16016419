/*
 * Sets up and inspects the player's items from both ends: stacks are placed in the test server's
 * inventory, and the results are read from the client's PackageManager. Changes made on the server
 * reach the client as messages, so the helpers step or wait before a test goes on. contents()
 * gives a quick picture of one container, while expectAgreement() compares both sides once an
 * exchange is over.
 */
#include "journeys/ItemsJourney.h"

#include "items/bag/Package.h"
#include "items/bag/PackageUiLayer.h"
#include "items/bag/Storage.h"
#include "items/cells/ItemNode.h"
#include "ui/windows/UiBackground.h"

void ItemsJourney::enterWithNothing() {
    enterWorld();
    inventory().takeAll();
    step();
}

ItemSerial ItemsJourney::put(ItemTypeId typeId, int count, ItemCell cell, EItemConType con) {
    return put(inventory().makeItem(typeId, count), cell, con);
}

// Waits by serial, not by cell, so a stack that was in the cell before cannot be mistaken for the
// new one. The serial returned is therefore known to the client.
ItemSerial ItemsJourney::put(const tagEquip& stack, ItemCell cell, EItemConType con) {
    inventory().put(stack, con, cell);
    waitUntil([&] { return client().getItem(stack.item.serial) != nullptr; }, "the item to arrive");
    return stack.item.serial;
}

void ItemsJourney::openCharacterWindow() {
    UiBackground::openOnTab(UiBackground::kTabRole);
    waitText("整理");
}

Vec2 ItemsJourney::bagCell(ItemCell cell) {
    return Package::getInstance()->getItemRect(cell).center();
}

// Gives the origin when the storage has no grid, so check that it is open before tapping there.
Vec2 ItemsJourney::storageCell(ItemCell cell) {
    const PackageUiLayer* grid = Storage::getInstance()->grid();
    return grid ? grid->getItemPos(cell) : Vec2();
}

ItemNode* ItemsJourney::wornCell(int slot) {
    constexpr int kTagFirstCell = 100;
    return childOf<ItemNode>(getUiNode(kUiRole), kTagFirstCell + slot);
}

Vec2 ItemsJourney::wornSlot(int slot) {
    return wornCell(slot) ? wornCell(slot)->toWorldSpace({0, 0}) : Vec2();
}

std::string ItemsJourney::contents(EItemConType con) {
    std::string list;
    for (const auto& [cell, item] : *client().getItemMap(con)) {
        list += fmt::format("{}{}:{}*{}{}", list.empty() ? "" : " ", cell, item->typeId(), item->count(),
                            item->isLocked() ? "!" : "");
    }
    return list;
}

void ItemsJourney::expectAgreement(Where where) {
    const auto isMirrored = [](const tagEquip& stack) {
        const f_item* item = client().getItemAt(stack.item.container, stack.item.cell);
        return item && item->serial() == stack.item.serial && item->count() == stack.item.count && !item->isLocked();
    };
    const auto agree = [&] {
        int held = 0;
        for (const EItemConType con : {EICT_Bag, EICT_Storage, EICT_Equipment, EICT_KungfuEquipment})
            held += client().getItemMap(con)->size();
        // Equal totals rule out stacks that only the client has, and isMirrored rules out missing,
        // misplaced, miscounted or locked ones. Both halves are needed, as either alone would
        // accept a difference.
        return held == std::ssize(inventory().stacks()) && std::ranges::all_of(inventory().stacks(), isMirrored);
    };
    waitUntil(agree, "client and server to agree on the items", where);
}
