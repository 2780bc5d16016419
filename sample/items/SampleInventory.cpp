/*
 * Holds the stacks and the money of one role at a time and tells the client about each change. put
 * adds a stack and setCount alters one; the giving and taking methods are built on these two. The
 * starting kit goes in without messages, because the client fetches it with the initial state.
 * Serials identify stacks across changes, since setCount removes those that have run out.
 * countChanged follows a change of the stored count, so listeners can count anew.
 */
#include "items/SampleInventory.h"

#include "app/roles/RoleListAnswers.h"
#include "foundation/db/Query.h"
#include "items/inventory/ItemMessages.h"
#include "items/inventory/MoneyMessages.h"
#include "items/inventory/PackageManager.h"
#include "world/SampleWorld.h"
#include "world/ground/SampleGround.h"

#include <algorithm>

namespace {

const RegisterAnswers<SampleInventory> registration;

/// By Currency.
constexpr std::array<int64_t, 3> kStartingMoney{20000, 500, 100};
constexpr uint8_t kBound = 2;

// At least 1, so that a type listed with 0 fits one to a cell. With a limit of 0, hasRoomFor would
// find no room for it.
int stackLimitOf(ItemTypeId typeId) {
    return std::max<int>(PackageManager::getInstance()->getItemTypeData(typeId).stackNumber, 1);
}

// Keeps stacks in other containers out of the counting, filling and taking that go by type.
bool isInBag(const tagEquip& stack, ItemTypeId typeId) {
    return stack.item.container == EICT_Bag && stack.item.typeId == typeId;
}

} // namespace

SampleInventory::SampleInventory(StandInServer& server) : Answers(server), world_(feature<SampleWorld>()) {
    using S = SampleInventory;
    answer(&S::onStateRequest, &S::onMove, &S::onMoveBetween, &S::onStack, &S::onReorder, &S::onReorderSome);
    answer(&S::onEquip, &S::onUnequip, &S::onEquipRide, &S::onUnequipRide, &S::onEquipKungfu, &S::onUnequipKungfu);
    answer(&S::onUse, &S::onSmelt, &S::onExtend, &S::onLearnSkill, &S::onRepair, &S::onLuck, &S::onMergeBooks);
    world_.entered.connect(this, &S::stockNewRole);
    feature<RoleListAnswers>().describingRole.connect([this](NET_SIS_get_role_init_state_att& role) {
        bareValues_ = {{ERoleAttribute::MinAttack, +role.minDamage},
                       {ERoleAttribute::MaxAttack, +role.maxDamage},
                       {ERoleAttribute::PhysicalDefence, +role.outerDefense},
                       {ERoleAttribute::MagicDefence, +role.innerDefense}};
    });
    // The answer tells the ground whether the drop fitted into the bag.
    feature<SampleGround>().take = [this](const SampleDrop& drop) { return give(drop.typeId, drop.count); };
}

/// A role that comes straight back keeps what it had.
void SampleInventory::stockNewRole() {
    // Stores the new owner and compares the old one in one step. Just the last owner is
    // remembered, so a role that returns after another has played starts from the kit again.
    if (std::exchange(owner_, world_.player().id) == world_.player().id)
        return;
    stacks_.clear();
    money_ = kStartingMoney;
    // Rows of class 0 are for everyone.
    Query kit("SELECT * FROM SampleStarterKit WHERE class IN (0, ?1) AND fromLevel <= ?2", world_.player().roleClass,
              world_.player().level);
    for (const Row& row : kit) {
        // Container and cell come straight from the table, without put's check for a cell that is
        // taken.
        tagItem& item = stacks_.emplace_back(makeItem(row.unsignedInteger("typeId"), row.integer("count"))).item;
        item.container = EItemConType{row.unsignedInteger("container")};
        item.cell = static_cast<ItemCell>(row.integer("cell"));
        item.bindState = row.boolean("bound") ? kBound : 0;
    }
}

void SampleInventory::onStateRequest(const NET_SIC_get_role_init_state& request) {
    if (request.kind == InitialState::Money) {
        send(NET_SIS_get_role_init_state_money{.bagGold = static_cast<int32_t>(money(Currency::Crystals)),
                                               .silver = money(Currency::Silver),
                                               .baibaoGold = static_cast<int32_t>(money(Currency::Diamonds))});
    } else if (request.kind == InitialState::Items) {
        // The count covers stacks. An item of an equipment type is followed by its spec, so a
        // reader has to look at the type to know where the next item starts.
        MessageWriter list(NET_SIS_get_role_init_state_item{.bagCapacity = bagCapacity,
                                                            .storageCapacity = storageCapacity,
                                                            .itemCount = static_cast<int32_t>(stacks_.size())});
        for (const tagEquip& stack : stacks_) {
            list.append(stack.item);
            if (isEquipType(stack.item.typeId))
                list.append(stack.spec);
        }
        send(list);
        sendWornValues();
    }
}

tagEquip SampleInventory::makeItem(ItemTypeId typeId, int count) {
    // Each call uses up a serial. The stack has no place yet; put or the starting kit gives it
    // one.
    tagEquip stack{.item = {.serial = ++lastSerial_, .typeId = typeId, .count = static_cast<int16_t>(count)}};
    if (!isEquipType(typeId))
        return stack;
    const EquipTypeData& type = PackageManager::getInstance()->getEquipTypeData(typeId);
    stack.spec.quality = static_cast<uint8_t>(type.quality);
    // Filled first, because the type may list fewer attributes than the spec has places for.
    stack.spec.attributes.fill({ERoleAttribute::None, 0});
    std::ranges::copy(type.attributes, stack.spec.attributes.begin());
    // kNoId marks a closed hole and 0 an open, empty one. All are closed first, then the open ones
    // are reset below: with 3 open, holes 0 to 2 become 0.
    for (size_t hole = 0; hole < tagEquipSpec::kHoleCount; ++hole)
        stack.spec.holes.set(hole, kNoId);
    // The clamp keeps the loop below within the holes that exist.
    for (const Row& row : Query("SELECT holes FROM EquipData WHERE typeId = ?1", typeId))
        stack.spec.openHoles = static_cast<uint8_t>(std::clamp<int>(row.integer("holes"), 0, tagEquipSpec::kHoleCount));
    for (size_t hole = 0; hole < stack.spec.openHoles; ++hole)
        stack.spec.holes.set(hole, 0);
    return stack;
}

bool SampleInventory::give(ItemTypeId typeId, int count, ObtainReason reason) {
    // All or nothing: once past this, the whole count has a place.
    if (!hasRoomFor(typeId, count))
        return false;
    const int limit = stackLimitOf(typeId);
    // Tops up stacks before opening new ones. With a limit of 20 and a stack of 15, giving 30 adds
    // 5 to it and then makes stacks of 20 and 5.
    for (tagEquip& stack : stacks_) {
        if (const int added = std::min(count, limit - stack.item.count); isInBag(stack, typeId) && added > 0) {
            // The new count is above 0, so setCount's clean-up leaves the stack on which the loop
            // stands.
            setCount(stack, stack.item.count + added, reason);
            count -= added;
            countChanged.emit(typeId);
        }
    }
    for (; count > 0; count -= limit)
        give(makeItem(typeId, std::min(count, limit)), reason);
    return true;
}

tagEquip* SampleInventory::give(const tagEquip& stack, ObtainReason reason) {
    // With a full bag the cell is kNoCell, and put answers null.
    return put(stack, EICT_Bag, firstFreeCell(), reason);
}

// Takes its own copy, since it fills in place and reason. Nothing is sent or stored when the cell
// is missing or taken.
tagEquip* SampleInventory::put(tagEquip stack, EItemConType con, ItemCell cell, ObtainReason reason) {
    if (cell == kNoCell || at(con, cell))
        return nullptr;
    stack.item.container = con;
    stack.item.cell = cell;
    stack.item.reason = reason;
    if (isEquipType(stack.item.typeId))
        send(NET_SIS_new_equip_add{.equip = stack});
    else
        send(NET_SIS_new_item_add{.item = stack.item});
    // Stored before the signal, so that listeners already find it.
    tagEquip& kept = stacks_.emplace_back(stack);
    countChanged.emit(+stack.item.typeId);
    return &kept;
}

// The count is the new total, not the difference. Callers emit countChanged themselves.
void SampleInventory::setCount(tagEquip& stack, int count, ObtainReason reason) {
    // Copied for the old count, which tells adding from removing once the stack has been changed.
    const tagItem item = stack.item;
    const auto left = static_cast<int16_t>(count);
    stack.item.count = left;
    if (count > item.count)
        send(NET_SIS_item_add{.container = item.container, .cell = item.cell, .count = left, .reason = reason});
    else
        send(NET_SIS_item_remove{
            .container = item.container, .serial = item.serial, .cell = item.cell, .countLeft = left});
    // A count of 0 destroys the stack here, so the caller's reference is dead afterwards.
    stacks_.remove_if([](const tagEquip& kept) { return kept.item.count <= 0; });
}

bool SampleInventory::take(ItemTypeId typeId, int wanted) {
    if (count(typeId) < wanted)
        return false;
    while (wanted > 0) {
        // A copy, because takeFromStack may remove the stack. The count above ensures that one is
        // found: 30 from stacks of 20 and 15 takes 20, then 10.
        const tagItem item = firstOfType(typeId)->item;
        const int taken = std::min<int>(wanted, item.count);
        takeFromStack(item.serial, taken);
        wanted -= taken;
    }
    return true;
}

bool SampleInventory::takeFromStack(ItemSerial serial, int count) {
    tagEquip* stack = find(serial);
    if (!stack || count < 1 || count > stack->item.count)
        return false;
    // Read now, since setCount may destroy the stack before the signal needs it.
    const ItemTypeId typeId = stack->item.typeId;
    setCount(*stack, stack->item.count - count, ObtainReason::Silent);
    countChanged.emit(typeId);
    return true;
}

// Empties every container, not just the bag. Each stack must hold at least 1: takeFromStack
// refuses 0, and the loop would not move on.
void SampleInventory::takeAll() {
    while (!stacks_.empty())
        takeFromStack(stacks_.front().item.serial, stacks_.front().item.count);
}

tagEquip* SampleInventory::find(ItemSerial serial) {
    const auto found =
        std::ranges::find_if(stacks_, [&](const tagEquip& stack) { return stack.item.serial == serial; });
    return found == stacks_.end() ? nullptr : &*found;
}

tagEquip* SampleInventory::at(EItemConType con, ItemCell cell) {
    const auto found = std::ranges::find_if(
        stacks_, [&](const tagEquip& stack) { return stack.item.container == con && stack.item.cell == cell; });
    return found == stacks_.end() ? nullptr : &*found;
}

tagEquip* SampleInventory::firstOfType(ItemTypeId typeId) {
    const auto found = std::ranges::find_if(stacks_, [&](const tagEquip& stack) { return isInBag(stack, typeId); });
    return found == stacks_.end() ? nullptr : &*found;
}

int SampleInventory::count(ItemTypeId typeId) const {
    int total = 0;
    for (const tagEquip& stack : stacks_)
        total += isInBag(stack, typeId) ? stack.item.count : 0;
    return total;
}

int SampleInventory::freeCells() const {
    const auto isBagged = [](const tagEquip& stack) { return stack.item.container == EICT_Bag; };
    // A stack fills one cell, whatever its count.
    return bagCapacity - static_cast<int>(std::ranges::count_if(stacks_, isBagged));
}

bool SampleInventory::hasRoomFor(ItemTypeId typeId, int count) const {
    const int limit = stackLimitOf(typeId);
    // With a limit of 20, two free cells and a stack of 15 there is room for 45. The max keeps an
    // overfull stack from taking room away.
    int room = freeCells() * limit;
    for (const tagEquip& stack : stacks_)
        room += isInBag(stack, typeId) ? std::max(limit - stack.item.count, 0) : 0;
    return count <= room;
}

ItemCell SampleInventory::firstFreeCell() {
    // The lowest free cell wins.
    for (ItemCell cell = 0; cell < bagCapacity; ++cell) {
        if (!at(EICT_Bag, cell))
            return cell;
    }
    return kNoCell;
}

void SampleInventory::recharge(int64_t diamonds) {
    int64_t& amount = money_[static_cast<size_t>(Currency::Diamonds)];
    amount += diamonds;
    // Leaves notRecharged unset, unlike changeMoney, so the client can tell bought diamonds from
    // other gains.
    send(NET_SIS_baibao_yuanbao{.gold = static_cast<int32_t>(amount), .change = static_cast<int32_t>(diamonds)});
}

bool SampleInventory::changeMoney(Currency currency, int64_t change) {
    int64_t& amount = money_[static_cast<size_t>(currency)];
    // A negative change spends. Going down to exactly 0 is allowed; below that nothing changes and
    // nothing is sent.
    if (amount + change < 0)
        return false;
    amount += change;
    const auto gold = static_cast<int32_t>(amount);
    // Each currency has its own message. Silver goes out in full width, the other two are narrowed
    // to 32 bits.
    if (currency == Currency::Silver)
        send(NET_SIS_bag_silver{.silver = amount, .change = change});
    else if (currency == Currency::Diamonds)
        send(NET_SIS_baibao_yuanbao{.gold = gold, .change = static_cast<int32_t>(change), .notRecharged = 1});
    else
        send(NET_SIS_bag_yuanbao{.gold = gold, .change = static_cast<int32_t>(change)});
    return true;
}
