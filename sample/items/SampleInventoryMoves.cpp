// The stand-in's answers to moving, tidying and wearing items.
#include "items/SampleInventory.h"

#include "items/inventory/PackageManager.h"
#include "world/SampleWorld.h"

namespace {

// wearingError answers one of these, or 0 for a piece that may be worn. kErrorWrongSlot also goes
// out for refused requests to take a piece off or to move a kungfu book.
constexpr int kErrorLevelTooLow = 9;
constexpr int kErrorWrongClass = 10;
constexpr int kErrorWrongSlot = 102;

/// How many kungfu books can be worn at once.
constexpr ItemCell kKungfuSlots = 4;

// What a displayed part is set to; 0 stands for nothing shown there.
constexpr uint32_t kLookPlainWeapon = 1;
constexpr uint32_t kLookFineWeapon = 2;
constexpr uint32_t kLookWings = 3;

/// How many pieces of `source` fit onto `target`.
int16_t mergeable(const tagItem& source, const tagItem& target) {
    // Bound and unbound pieces of one type are kept in separate stacks.
    if (source.typeId != target.typeId || source.isBound() != target.isBound())
        return 0;
    // With a limit of 20, a target of 15 and a source of 8, 5 pieces fit and 3 stay behind. The
    // clamp turns the negative room of an overfull target into 0.
    const int room = PackageManager::getInstance()->getItemTypeData(target.typeId).stackNumber - target.count;
    return static_cast<int16_t>(std::clamp<int>(room, 0, source.count));
}

/// Only the storage's requests name a keeper.
EItemConType containerKeptBy(RoleId npcId) {
    return npcId == kNoId ? EICT_Bag : EICT_Storage;
}

} // namespace

// Works within the stack's own container and ends in one of three ways: part of the stack splits
// off into an empty cell, pieces merge into a like stack, or the stack moves, changing places with
// whatever is there.
void SampleInventory::onMove(const NET_SIC_item_position_change& request) {
    tagEquip* moved = find(request.serial);
    if (!moved)
        return;
    tagItem& first = moved->item;
    tagEquip* other = at(first.container, request.cell);
    // A split needs an empty cell and a count below the whole stack, such as 3 of 10. A count of 0
    // or of all 10 moves the stack itself.
    const bool splits = !other && request.count > 0 && request.count < first.count;
    if (splits) {
        // Adding to a std::list leaves `first` valid. The copy keeps everything but serial, cell
        // and count, and starts with 0 pieces because the transfer below fills it.
        other = &stacks_.emplace_back(*moved);
        other->item.serial = ++lastSerial_;
        other->item.cell = request.cell;
        other->item.count = 0;
    }

    // A merge passes as many pieces as fit and ignores the requested count. Zero, for an empty
    // cell, a full target or another type, means that the cells change instead.
    const int16_t passed = splits ? request.count : other ? mergeable(first, other->item) : int16_t{0};
    if (passed > 0) {
        first.count = static_cast<int16_t>(first.count - passed);
        other->item.count = static_cast<int16_t>(other->item.count + passed);
    } else {
        // The other stack must get the old cell before it is overwritten.
        if (other)
            other->item.cell = first.cell;
        first.cell = request.cell;
    }

    // Without a second stack the client is told of an empty serial and cell.
    const tagItem second = other ? other->item : tagItem{.serial = kNoSerial, .cell = kNoCell};
    send(NET_SIS_item_position_change{.container = first.container,
                                      .serial1 = first.serial,
                                      .serial2 = second.serial,
                                      .cell1 = first.cell,
                                      .cell2 = second.cell,
                                      .count1 = first.count,
                                      .count2 = second.count,
                                      .split = splits});
    // Only now may a stack emptied by a merge go: `first` refers into the list, and the message
    // above still reports its count of 0.
    stacks_.remove_if([](const tagEquip& stack) { return stack.item.count <= 0; });
}

/// Whatever lies in the cell changes places with the stack.
void SampleInventory::moveBetween(tagEquip& stack, EItemConType con, ItemCell cell) {
    // The old place is needed after the stack's own fields have been overwritten.
    const tagItem before = stack.item;
    tagEquip* other = at(con, cell);
    // Sent before anything changes. The stack goes to `cell` in `con`, and the other one, if any,
    // to the place that the stack leaves.
    send(NET_SIS_item_position_change_extend{.source1 = before.container,
                                             .source2 = con,
                                             .target1 = con,
                                             .target2 = before.container,
                                             .cell1 = cell,
                                             .cell2 = before.cell,
                                             .serial1 = before.serial,
                                             .serial2 = other ? other->item.serial : kNoSerial,
                                             .count1 = before.count,
                                             .count2 = other ? other->item.count : int16_t{0}});
    stack.item.container = con;
    stack.item.cell = cell;
    if (other) {
        other->item.container = before.container;
        other->item.cell = before.cell;
        // Both stacks are in their new places before either signal, so a listener that counts the
        // bag gets the final number. The plus passes a plain value instead of the field inside the
        // stack.
        countChanged.emit(+other->item.typeId);
    }
    countChanged.emit(+before.typeId);
}

void SampleInventory::onMoveBetween(const NET_SIC_item_position_change_extend& request) {
    if (tagEquip* stack = find(request.serial))
        moveBetween(*stack, request.target, request.cell);
}

void SampleInventory::onStack(const NET_SIC_stack_item& request) {
    // Serials are kept instead of pointers and looked up again for each pair, since a stack
    // emptied by an earlier merge may be gone.
    std::vector<ItemSerial> serials;
    for (const tagEquip& stack : stacks_) {
        if (stack.item.container == request.container)
            serials.push_back(stack.item.serial);
    }
    // Each stack is poured into those before it, from the front. With a limit of 20, stacks of 15,
    // 10 and 8 become 20, 5 and 8, and then 20 and 13.
    for (size_t later = 1; later < serials.size(); ++later) {
        for (size_t earlier = 0; earlier < later; ++earlier) {
            tagEquip* source = find(serials[later]);
            tagEquip* target = find(serials[earlier]);
            if (const int passed = source && target ? mergeable(source->item, target->item) : 0) {
                // The source is lowered last, as it may be emptied by that and its pointer is not
                // used afterwards.
                setCount(*target, target->item.count + passed, ObtainReason::Silent);
                setCount(*source, source->item.count - passed, ObtainReason::Silent);
            }
        }
    }
    send(NET_SIS_stack_item{.container = request.container});
}

void SampleInventory::reorder(EItemConType con, const std::vector<CellMove>& moves) {
    // All stacks are looked up by their old cells before any is moved. If cells were written at
    // once, the second half of a swap such as 0 to 1 and 1 to 0 could find the wrong stack. Moves
    // from empty cells are skipped.
    std::map<tagEquip*, ItemCell> targets;
    for (const CellMove move : moves) {
        if (tagEquip* stack = at(con, move.from))
            targets[stack] = move.to;
    }
    for (const auto& [stack, cell] : targets)
        stack->item.cell = cell;
}

// The list gives the old cells in their new order, so a stack's position in it is its new cell: 5,
// 2, 0 moves cell 5 to 0, 2 to 1 and 0 to 2.
void SampleInventory::onReorder(const NET_SIC_item_reorder& request, MessageReader& tail) {
    const auto cells = tail.readList<ItemCell>(request.count);
    std::vector<CellMove> moves;
    for (const ItemCell cell : cells)
        moves.push_back({cell, static_cast<ItemCell>(moves.size())});
    const NET_SIS_item_reorder done{.container = containerKeptBy(request.npcId)};
    reorder(done.container, moves);
    send(MessageWriter(done).append(request.count).appendList(cells));
}

// Here every move names both its cells, so stacks that are not listed stay where they are.
void SampleInventory::onReorderSome(const NET_SIC_item_reorder_extend& request, MessageReader& tail) {
    const auto moves = tail.readList<CellMove>(request.count);
    const NET_SIS_item_reorder_extend done{.container = containerKeptBy(request.npcId)};
    reorder(done.container, moves);
    send(MessageWriter(done).append(request.count).appendList(moves));
}

// The first failing check decides the answer: slot, then class, then level. A null stack is looked
// up as kNoId, and onEquip tests the pointer itself before it moves anything.
int SampleInventory::wearingError(const tagEquip* stack, EEquipPos slot) const {
    const EquipTypeData& type = PackageManager::getInstance()->getEquipTypeData(stack ? stack->item.typeId : kNoId);
    // Ring types are listed for the first ring's slot, so the second slot accepts them too.
    if (slot >= kEquipSlotCount || type.slot != (slot == kEquipSecondRing ? kEquipFirstRing : slot))
        return kErrorWrongSlot;
    // Profession 0 fits every class.
    if (type.profession != 0 && type.profession != world_.player().roleClass)
        return kErrorWrongClass;
    return type.level > world_.player().level ? kErrorLevelTooLow : 0;
}

void SampleInventory::onEquip(const NET_SIC_equip& request) {
    tagEquip* stack = find(request.serial);
    const int error = wearingError(stack, request.slot);
    if (stack && error == 0) {
        // A piece already worn in the slot goes to where the new one came from.
        moveBetween(*stack, EICT_Equipment, static_cast<ItemCell>(request.slot));
        showWornEquipment();
    }
    send(NET_SIS_equip{{.error = error, .serial = request.serial}});
}

void SampleInventory::onUnequip(const NET_SIC_unequip& request) {
    tagEquip* stack = find(request.serial);
    // The bag cell must be empty, so nothing is swapped into the worn equipment without the checks
    // of wearingError.
    const bool possible = stack && !at(EICT_Bag, request.bagCell);
    if (possible) {
        moveBetween(*stack, EICT_Bag, request.bagCell);
        showWornEquipment();
    }
    send(NET_SIS_unequip{{.error = possible ? 0 : kErrorWrongSlot, .serial = request.serial}});
}

// A mount has one fixed place; one already there goes to where the new one lay. The answer carries
// no error and is sent even when the serial is unknown.
void SampleInventory::onEquipRide(const NET_SIC_Equip_ride& request) {
    if (tagEquip* mount = find(request.serial))
        moveBetween(*mount, EICT_Equipment, kEquipMount);
    send(NET_SIS_Equip_ride{});
}

void SampleInventory::onUnequipRide(const NET_SIC_UnEquip_ride& request) {
    // Room is checked before firstFreeCell is asked for a cell. With a full bag the mount stays
    // on.
    if (tagEquip* mount = find(request.serial); mount && freeCells() > 0)
        moveBetween(*mount, EICT_Bag, firstFreeCell());
    send(NET_SIS_UnEquip_ride{});
}

// Accepts null, so callers can pass on what find answered and read the book's fields after this
// test.
bool SampleInventory::isKungfuBook(const tagEquip* stack) const {
    return stack &&
           PackageManager::getInstance()->getItemTypeData(stack->item.typeId).kind == ePackageItemType::KungfuBook;
}

/// A book goes into a free place among the worn ones; a book already there would have been merged instead.
void SampleInventory::onEquipKungfu(const NET_SIC_equip_kungfu& request) {
    tagEquip* book = find(request.serial);
    const auto slot = static_cast<ItemCell>(request.slot);
    // The slot comes from the client and must be 0 to 3. The book test stands first because the
    // next one reads through the pointer.
    const bool possible = isKungfuBook(book) && book->item.container == EICT_Bag && slot >= 0 && slot < kKungfuSlots &&
                          !at(EICT_KungfuEquipment, slot);
    if (possible)
        moveBetween(*book, EICT_KungfuEquipment, slot);
    send(NET_SIS_equip_kungfu{{.error = possible ? 0 : kErrorWrongSlot, .serial = request.serial}});
}

void SampleInventory::onUnequipKungfu(const NET_SIC_unequip_kungfu& request) {
    tagEquip* book = find(request.serial);
    // With a capacity of 40 the last valid cell is 39. The cell must be empty, so the move never
    // swaps.
    const bool possible = isKungfuBook(book) && book->item.container == EICT_KungfuEquipment && request.bagCell >= 0 &&
                          request.bagCell < bagCapacity && !at(EICT_Bag, request.bagCell);
    if (possible)
        moveBetween(*book, EICT_Bag, request.bagCell);
    send(NET_SIS_unequip_kungfu{{.error = possible ? 0 : kErrorWrongSlot, .serial = request.serial}});
}

// To be called after the worn equipment has changed, once the stacks are in their new places.
void SampleInventory::showWornEquipment() {
    const auto dress = [this](ePlayerDisplayAttr part, uint32_t look) {
        // The exchange stores the new look and hands back the old one, so the client hears only of
        // real changes.
        if (std::exchange(world_.player().look[part], look) != look)
            send(NET_SIS_avatar_equip_change{.roleId = world_.player().id, .value = look, .kind = part});
    };
    const tagEquip* weapon = at(EICT_Equipment, kEquipWeapon);
    dress(kDisplayWeapon, !weapon ? 0 : weapon->spec.quality > 0 ? kLookFineWeapon : kLookPlainWeapon);
    dress(kDisplayWing, at(EICT_Equipment, kEquipFirstTrinket) ? kLookWings : 0);
    // Sent even when no look changed, since another piece with the same look can have other
    // attributes.
    sendWornValues();
}

// Sums the worn pieces afresh each time, so repeated calls do not add up. Pieces lying elsewhere
// count as 0.
void SampleInventory::sendWornValues() {
    std::map<ERoleAttribute, int> worn;
    for (const tagEquip& stack : stacks_) {
        for (const EquipAttribute attribute : stack.spec.attributes)
            worn[attribute.kind] += stack.item.container == EICT_Equipment ? attribute.value : 0;
    }
    // The mean of both attack values, rounded down: 10 and 21 give 15. The player's bonuses hold
    // the equipment's share alone, while the client is sent totals with the bare values.
    world_.player().attackBonus = (worn[ERoleAttribute::MinAttack] + worn[ERoleAttribute::MaxAttack]) / 2;
    world_.player().defenseBonus = worn[ERoleAttribute::PhysicalDefence];

    const auto report = [&](OwnValue value, ERoleAttribute kind) {
        world_.sendOwnValue(value, bareValues_[kind] + worn[kind]);
    };
    report(OwnValue::MinDamage, ERoleAttribute::MinAttack);
    report(OwnValue::MaxDamage, ERoleAttribute::MaxAttack);
    report(OwnValue::OuterDefense, ERoleAttribute::PhysicalDefence);
    report(OwnValue::InnerDefense, ERoleAttribute::MagicDefence);
}
