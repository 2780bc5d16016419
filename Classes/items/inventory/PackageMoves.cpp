// Moving items inside a container and between two.
#include "items/inventory/PackageHandlers.h"

#include <algorithm>
#include <set>

namespace {

/// The two bracelet slots add up to 11, the two ring slots to 19.
bool areTwinSlots(ItemCell first, ItemCell second) {
    constexpr int kBracelets = 11;
    constexpr int kRings = kEquipFirstRing + kEquipSecondRing;
    // A sum is the same in both directions, so a ring can be dragged from either slot to the
    // other.
    return first + second == kBracelets || first + second == kRings;
}

} // namespace

void PackageManager::changeItemPosition(EItemConType con, ItemCell from, ItemCell to, int count) {
    const f_item* moved = getItemAt(con, from);
    if (from == to || !moved)
        return;
    // Worn equipment can only change places with its twin slot. The container is known to exist by
    // now, because an item was found in it.
    if ((con == EICT_Equipment && !areTwinSlots(from, to)) || !container(con)->hasCell(to))
        return;
    const f_item* target = getItemAt(con, to);
    // The storage takes a move only onto a free cell. Elsewhere an occupied cell is allowed unless
    // its item still waits for an earlier answer.
    if (target && (con == EICT_Storage || target->isLocked()))
        return;

    // The first lock skips the redraw, since the second one draws both. Locking a free target cell
    // changes nothing but still refreshes.
    lockItemAt(con, from, false);
    lockItemAt(con, to, true);

    const auto isBook = [this](const f_item* item) {
        return item && getItemTypeData(item->typeId()).kind == ePackageItemType::KungfuBook;
    };
    // Two books are not swapped: the merge takes over with both already locked, and no move is
    // sent.
    if (con == EICT_Bag && isBook(moved) && isBook(target)) {
        beginKungfuMerge(*moved, *target);
        return;
    }
    sendMessage(NET_SIC_item_position_change{
        .container = con,
        .serial = moved->serial(),
        .count = static_cast<int16_t>(count),
        .cell = to,
        .npcId = keeperOf(con),
    });
}

void PackageManager::changeItemPosition(EItemConType fromCon, EItemConType toCon, ItemCell from, ItemCell to, int) {
    if (!ensure(fromCon != toCon))
        return;

    // The order of the branches matters. Equipment is tested first, so an item from the storage
    // can be put on directly, while a worn piece can go only to the bag. The storage comes before
    // the kungfu slots, so any remaining move that touches it is sent as a storage move.
    if (toCon == EICT_Equipment) {
        requestEquip(fromCon, from, to);
    } else if (fromCon == EICT_Equipment) {
        if (toCon == EICT_Bag && bag_.hasCell(to))
            requestUnequip(fromCon, from, to);
    } else if (fromCon == EICT_Storage || toCon == EICT_Storage) {
        // An unknown container has a capacity of 0, so this also refuses a move to or from one.
        if (to < 0 || to >= getCapacity(toCon) || from >= getCapacity(fromCon))
            return;
        requestStorageMove(fromCon, toCon, from, to);
    } else if (toCon == EICT_KungfuEquipment) {
        requestKungfuEquip(fromCon, from, to);
    } else if (fromCon == EICT_KungfuEquipment && toCon == EICT_Bag) {
        requestUnequip(fromCon, from, to);
    }
    refreshPortraitHint();
}

void PackageManager::requestEquip(EItemConType fromCon, ItemCell from, ItemCell slot) {
    const f_item* item = getItemAt(fromCon, from);
    if (!item || !isEquipType(item->typeId()))
        return;
    sendMessage(NET_SIC_equip{.slot = EEquipPos{slot}, .serial = item->serial()});
    lockItemAt(fromCon, from, true);
    lockItemAt(EICT_Equipment, slot, true);
    // Kept by serial so that the slot asked for can be found again when the answer comes. Asking
    // again for the same item replaces the slot.
    pendingEquips_[item->serial()] = slot;
}

void PackageManager::requestKungfuEquip(EItemConType fromCon, ItemCell from, ItemCell slot) {
    const f_item* book = getItemAt(fromCon, from);
    if (!book || !isEquipType(book->typeId()))
        return;
    // A slot that already holds a book leads to a merge instead of a swap, and no request to equip
    // is sent from here.
    if (const f_item* worn = kungfu_.at(slot)) {
        beginKungfuMerge(*book, *worn);
        return;
    }
    sendMessage(NET_SIC_equip_kungfu{.slot = EKungfuEquipPos{slot}, .serial = book->serial()});
    lockItemAt(fromCon, from, true);
    pendingKungfuEquips_[book->serial()] = slot;
}

void PackageManager::requestUnequip(EItemConType wornCon, ItemCell slot, ItemCell bagCell) {
    const f_item* worn = getItemAt(wornCon, slot);
    // Taking off never swaps: the bag cell has to be free.
    if (!worn || bag_.at(bagCell))
        return;
    if (wornCon == EICT_Equipment)
        sendMessage(NET_SIC_unequip{.bagCell = bagCell, .serial = worn->serial()});
    else
        sendMessage(NET_SIC_unequip_kungfu{.bagCell = bagCell, .serial = worn->serial()});
    lockItemAt(wornCon, slot, true);
    updateUiWithConType(EICT_Bag);
}

void PackageManager::requestStorageMove(EItemConType fromCon, EItemConType toCon, ItemCell from, ItemCell to) {
    const f_item* item = getItemAt(fromCon, from);
    if (!item)
        return;
    // The keeper is named in both directions, for deposits as well as withdrawals.
    sendMessage(NET_SIC_item_position_change_extend{
        .source = fromCon,
        .serial = item->serial(),
        .target = toCon,
        .cell = to,
        .npcId = keeperOf(EICT_Storage),
    });
    lockItemAt(fromCon, from, true);
    // An item in the target cell is locked too, since the answer can move two items at once.
    lockItemAt(toCon, to, true);
}

/// Whether each item is named once and goes to a cell of its own, which is free or is being left.
bool PackageManager::canPlace(std::span<const Placement> placements) const {
    return std::ranges::all_of(placements, [&](const Placement& placement) {
        // An item can be taken out of its container only once, so a second mention would leave
        // nothing to put down.
        if (std::ranges::count(placements, placement.item, &Placement::item) > 1)
            return false;
        // An item that is used up needs no cell, so its target is not checked.
        if (placement.usedUp)
            return true;

        const auto wantsTheCell = [&](const Placement& other) {
            return !other.usedUp && other.container == placement.container && other.cell == placement.cell;
        };
        const f_item* holder = getItemAt(placement.container, placement.cell);
        // The count includes the placement itself, so 1 means that no other wants the cell.
        // Whoever holds the cell now must be among the placements. In a swap of cells 3 and 5 each
        // holder is named and both pass; if only the item from 3 were named, cell 5 would still be
        // taken and the whole set is refused.
        return placement.cell >= 0 && std::ranges::count_if(placements, wantsTheCell) == 1 &&
               (!holder || std::ranges::count(placements, holder, &Placement::item) > 0);
    });
}

/// Unlocks the items and carries out all the placements, or none if that would lose an item.
bool PackageManager::place(std::span<const Placement> placements) {
    // Done before the check, so that a refused answer does not leave its items locked. The items
    // must not be null; the callers rule that out.
    for (const Placement& placement : placements)
        placement.item->unlock();
    if (!canPlace(placements))
        return false;

    std::vector<std::unique_ptr<f_item>> inHand;
    // Everything is lifted out before anything is put down. Otherwise the first half of a swap
    // would meet a cell that is still occupied.
    for (const Placement& placement : placements)
        inHand.push_back(container(placement.item->container())->take(placement.item->cell()));

    for (size_t i = 0; i < placements.size(); ++i) {
        const Placement& placement = placements[i];
        // A used-up item stays in hand and is destroyed when this method returns, so the caller's
        // pointer to it is dead afterwards.
        if (placement.usedUp)
            continue;
        tagItem& record = inHand[i]->record();
        record.container = placement.container;
        record.cell = placement.cell;
        record.count = placement.count;
        // The container gets no cell as an argument, so the record must already hold the new one.
        container(placement.container)->put(std::move(inHand[i]));
    }
    updateTempItemCon();
    return true;
}

/// The new stack is copied before the old one moves, since the old one may have nothing left.
bool PackageHandlers::split(f_item& item, const NET_SIS_item_position_change& msg) {
    // Unlocked here because the refusal below returns before place could do it.
    item.unlock();
    const f_item* holder = getItemAt(msg.container, msg.cell2);
    // The new stack may also take the cell that the old one is leaving, unless the old one is to
    // stay there with something left. Splitting 4 off a stack of 10 leaves 6 in cell1 and needs
    // cell2 to be another cell.
    const bool cellIsFree = (!holder || holder == &item) && (msg.count1 <= 0 || msg.cell1 != msg.cell2);
    if (msg.cell2 < 0 || !cellIsFree || getItem(msg.serial2))
        return false;

    std::unique_ptr<f_item> stack = item.clone();
    stack->record().serial = msg.serial2;
    stack->record().cell = msg.cell2;
    stack->record().count = msg.count2;

    const Placement rest[] = {{&item, msg.container, msg.cell1, msg.count1, msg.count1 <= 0}};
    if (!place(rest))
        return false;
    // Added last, because its cell may be the one that place has just cleared.
    addNewItem(std::move(stack));
    return true;
}

unsigned PackageHandlers::onItemPositionChanged(const NET_SIS_item_position_change& msg) {
    f_item* first = getItem(msg.container, msg.serial1);
    f_item* second = getItem(msg.container, msg.serial2);
    const bool hasSecond = msg.serial2 != kNoSerial;
    // In a split the second serial is new, so its absence is expected; in any other answer both
    // items must be here.
    if (!first || (hasSecond && !msg.split && !second))
        return dropMessage(msg, "no such item");

    std::vector<Placement> placements{{first, msg.container, msg.cell1, msg.count1, msg.count1 <= 0}};
    if (second)
        placements.push_back({second, msg.container, msg.cell2, msg.count2});
    const bool done = hasSecond && msg.split ? split(*first, msg) : place(placements);

    // place unlocks only the items it was given. This frees whatever now lies in the two cells,
    // also when the move was refused.
    unLockItemAt(msg.container, msg.cell1, false);
    unLockItemAt(msg.container, msg.cell2, false);
    refreshGrids();
    return done ? 0 : dropMessage(msg, "the cells collide");
}

unsigned PackageHandlers::onItemPositionChangedEx(const NET_SIS_item_position_change_extend& msg) {
    // Runs before the checks, so the piece that was worn is freed even if the rest of the answer
    // is dropped.
    if (msg.target1 == EICT_Equipment)
        unLockItem(EICT_Equipment, msg.serial2, true);

    const EItemConType named[] = {msg.source1, msg.source2, msg.target1, msg.target2};
    // The containers are used without a further test when the items are put down, so an unknown
    // one has to stop here.
    if (!std::ranges::all_of(named, [this](EItemConType con) { return getItemMap(con) != nullptr; }))
        return dropMessage(msg, "no such container");

    std::vector<Placement> placements;
    if (msg.serial1 != kNoSerial)
        placements.push_back({getItem(msg.source1, msg.serial1), msg.target1, msg.cell1, msg.count1, msg.count1 <= 0});
    if (msg.serial2 != kNoSerial)
        placements.push_back({getItem(msg.source2, msg.serial2), msg.target2, msg.cell2, msg.count2});
    // Checked for both items together before anything moves, since place follows these pointers.
    if (std::ranges::count(placements, nullptr, &Placement::item) > 0)
        return dropMessage(msg, "no such item");

    const bool done = place(placements);
    unLockItemAt(msg.target1, msg.cell1, false);
    unLockItemAt(msg.target2, msg.cell2, false);
    // The set names each container once: a swap between bag and storage mentions four but redraws
    // two.
    for (const EItemConType con : std::set(std::begin(named), std::end(named)))
        updateUiWithConType(con);
    return done ? 0 : dropMessage(msg, "the cells collide");
}
