/*
 * Holds the local player's items in four containers and answers lookups over them, while init asks
 * the server to fill them. Lookups by serial, cell or type go through getItemMap, so a container
 * kind it does not know comes out as null, zero or an empty result instead of a crash. Locking
 * goes through setLocked or the two loops over a whole container, and then redraws the windows
 * that show that container if the caller wants it. update runs the cool-downs every frame, and
 * destroy empties the containers and drops the handlers, so init has to run again before messages
 * are heard.
 */
#include "items/inventory/PackageManager.h"

#include "foundation/net/InitialState.h"
#include "items/bag/Package.h"
#include "items/bag/Storage.h"
#include "items/character/RoleUi.h"
#include "items/inventory/ForgingWindow.h"
#include "items/warehouse/StoreMgr.h"
#include "quests/mounts/MountUi.h"
#include "ui/windows/UiBackground.h"
#include "world/World.h"
#include "world/hud/RoleHeadUi.h"
#include "world/roles/LocalPlayer.h"
#include "world/roles/RoleManager.h"

#include <algorithm>

namespace {

/// In the order in which a serial is looked for.
constexpr EItemConType kOwnContainers[] = {EICT_Bag, EICT_Equipment, EICT_Storage, EICT_KungfuEquipment};

} // namespace

void PackageManager::init() {
    using P = PackageManager;
    handlers_.add(this, &P::onInitLocalPlayerItem, &P::onAddNewItem, &P::onAddNewEquitItem, &P::onAddStackItem,
                  &P::onItemRemove, &P::onBagExtend, &P::onKeyInfo);
    handlers_.add(this, &P::onItemPositionChanged, &P::onItemPositionChangedEx, &P::onItemStack, &P::onReorderItem,
                  &P::onReorderItemEx);
    handlers_.add(this, &P::onInitStateMoney, &P::onMoneyChange, &P::onBaibaoYuanbaoChange, &P::onBagYuanbaoChanged,
                  &P::onRongYuChange, &P::onTotalYBConsume, &P::onConsumeYBReplyData, &P::onDouble_ChongZhi);
    handlers_.add(this, &P::onItemUsed, &P::onItemPutDown, &P::onLeranSkillInfo, &P::onEquipLuckChange,
                  &P::onFretchPet);
    handlers_.add(this, &P::onEquipItem, &P::onUnEquipItem, &P::onEquipKungfu, &P::onUnEquipKungfu, &P::onEquipRide,
                  &P::onUnEquipRide, &P::onEquipAttrChange, &P::onNewessChanged, &P::onKungfuExpChange);
    handlers_.add(this, &P::onEquipStrengthen, &P::onEquipIndentify, &P::onEquipChisel, &P::onEquipInlay, &P::onUnBeset,
                  &P::onEquipLevelUp, &P::onEquipTurn);

    // Asked for only after the handlers are in place, so that the answers find someone to receive
    // them.
    sendMessage(NET_SIC_get_role_init_state{.kind = InitialState::Items});
    sendMessage(NET_SIC_get_role_init_state{.kind = InitialState::Money});
    // An answer that never came before a restart would otherwise keep item use blocked.
    mayUse_ = true;

    const LocalPlayer* player = localPlayer();
    // The same character coming back keeps the cool-downs that are still running; another
    // character starts with none. The entries are set to zero and not erased, because isCDItem
    // tells from the keys alone which types have a cool-down.
    if (player && player->getId() != cooldownOwner_) {
        cooldownOwner_ = player->getId();
        for (auto& [typeId, secondsLeft] : cooldowns_)
            secondsLeft = 0;
    }
}

void PackageManager::update(float seconds) {
    for (auto& [typeId, secondsLeft] : cooldowns_) {
        // The floor of zero keeps a long frame from leaving a negative rest. With 4 seconds left
        // of 10, a step of 0.5 leaves 3.5, and the share passed on is 0.35.
        secondsLeft = std::max(secondsLeft - seconds, 0.0F);
        // The test also avoids a division by zero for a type whose cool-down has no length, since
        // its rest is then zero too. Finished types still pass on a share of 0, which tells both
        // windows that nothing is left.
        const float share = secondsLeft > 0 ? secondsLeft / getItemTypeData(typeId).cooldownSeconds() : 0;
        Package::getInstance()->updateItemCd(typeId, share);
        Storage::getInstance()->updateItemCd(typeId, share);
    }
}

void PackageManager::destroy() {
    for (const EItemConType con : kOwnContainers)
        container(con)->clear();
    // The pending requests name items by serial, and those items have just been dropped.
    pendingEquips_.clear();
    pendingKungfuEquips_.clear();
    pendingRides_.clear();
    mergePair_ = {};
    mayUse_ = true;
    // init adds the whole set again, so handlers left here would be registered twice.
    handlers_.clear();
}

// The null for other kinds is part of the contract: the lookups below test for it, and a new
// container kind needs a case here before any of them can see it.
const ItemContainer* PackageManager::getItemMap(EItemConType con) const {
    switch (con) {
    case EICT_Bag:
        return &bag_;
    case EICT_Storage:
        return &storage_;
    case EICT_Equipment:
        return &equipment_;
    case EICT_KungfuEquipment:
        return &kungfu_;
    default:
        return nullptr;
    }
}

// The cast is sound because this method is not const, so the containers behind the pointer are not
// const either. The result can be null, just as with getItemMap.
ItemContainer* PackageManager::container(EItemConType con) {
    return const_cast<ItemContainer*>(getItemMap(con));
}

int PackageManager::getCapacity(EItemConType con) const {
    const ItemContainer* items = getItemMap(con);
    return items ? items->capacity() : 0;
}

// Takes the first match, so the order of kOwnContainers decides where the search ends.
f_item* PackageManager::getItem(ItemSerial serial) const {
    for (const EItemConType con : kOwnContainers) {
        if (f_item* item = getItem(con, serial))
            return item;
    }
    return nullptr;
}

f_item* PackageManager::getItem(EItemConType con, ItemSerial serial) const {
    const ItemContainer* items = getItemMap(con);
    // kNoSerial stands for "no item" and is never looked up, so callers may pass it on unchecked.
    return items && serial != kNoSerial ? items->find(serial) : nullptr;
}

f_item* PackageManager::getItemAt(EItemConType con, ItemCell cell) const {
    const ItemContainer* items = getItemMap(con);
    return items ? items->at(cell) : nullptr;
}

f_item* PackageManager::getItemOfType(EItemConType con, ItemTypeId typeId) const {
    const ItemContainer* items = getItemMap(con);
    return items ? items->smallestStack(typeId) : nullptr;
}

f_item* PackageManager::getItemOfType(EItemConType con, ItemTypeId typeId, bool bound) const {
    const ItemContainer* items = getItemMap(con);
    // The bound state is a preference and not a filter: if only unbound stacks exist and bound
    // ones are wanted, the smallest unbound stack is returned. A caller that must have one kind
    // has to check the result.
    f_item* preferred = items ? items->smallestStack(typeId, bound) : nullptr;
    return preferred ? preferred : getItemOfType(con, typeId);
}

f_equipment* PackageManager::getEquipment(ItemSerial serial) const {
    f_item* item = getItem(serial);
    return item ? item->asEquipment() : nullptr;
}

ItemCell PackageManager::getItemPos(EItemConType con, ItemSerial serial) const {
    const f_item* item = getItem(con, serial);
    return item ? item->cell() : kNoCell;
}

int PackageManager::getItemNumber(EItemConType con, ItemTypeId typeId) const {
    const ItemContainer* items = getItemMap(con);
    return items ? items->countOf(typeId) : 0;
}

int PackageManager::getBlankCount(EItemConType con) const {
    // Only the bag is counted, so 0 for another container does not mean that it is full. A bag of
    // 40 cells with 33 items gives 7.
    return con == EICT_Bag ? bag_.capacity() - bag_.size() : 0;
}

ItemCell PackageManager::getBlankSpace(EItemConType con) const {
    const ItemContainer* items = getItemMap(con);
    for (ItemCell cell = 0; items && bag_.hasCell(cell); ++cell) {
        if (!items->at(cell))
            return cell;
    }
    return kNoCell;
}

// Returns serials because the item pointers last only until the next message, and the sale itself
// brings such messages.
std::vector<ItemSerial> PackageManager::getSellAll() const {
    std::vector<ItemSerial> serials;
    for (const auto& [cell, item] : bag_) {
        if (getItemTypeData(item->typeId()).autoSell)
            serials.push_back(item->serial());
    }
    return serials;
}

// A null item changes no lock, yet the refresh still happens, so callers may pass an empty cell.
// The container serves only to choose the windows to redraw; it is not compared with where the
// item lies.
void PackageManager::setLocked(f_item* item, bool locked, EItemConType con, bool refresh) {
    if (item && locked)
        item->lock();
    else if (item)
        item->unlock();
    if (refresh)
        updateUiWithConType(con);
}

void PackageManager::lockItem(EItemConType con, ItemSerial serial, bool refresh) {
    setLocked(getItem(con, serial), true, con, refresh);
}

void PackageManager::unLockItem(EItemConType con, ItemSerial serial, bool refresh) {
    setLocked(getItem(con, serial), false, con, refresh);
}

void PackageManager::lockItemAt(EItemConType con, ItemCell cell, bool refresh) {
    setLocked(getItemAt(con, cell), true, con, refresh);
}

void PackageManager::unLockItemAt(EItemConType con, ItemCell cell, bool refresh) {
    setLocked(getItemAt(con, cell), false, con, refresh);
}

void PackageManager::unLockOwnedItem(ItemSerial serial) {
    // The container is read from the item itself, for answers that name only a serial. An item
    // that is already gone is ignored.
    if (f_item* item = getItem(serial))
        setLocked(item, false, item->container(), true);
}

void PackageManager::lockAllItems(EItemConType con, bool refresh) {
    if (const ItemContainer* items = getItemMap(con)) {
        for (const auto& [cell, item] : *items)
            item->lock();
    }
    // One redraw after the loop serves for all the items.
    if (refresh)
        updateUiWithConType(con);
}

void PackageManager::unLockAllItems(EItemConType con, bool refresh) {
    if (const ItemContainer* items = getItemMap(con)) {
        for (const auto& [cell, item] : *items)
            item->unlock();
    }
    if (refresh)
        updateUiWithConType(con);
}

bool PackageManager::hasLockItem(EItemConType con) const {
    const ItemContainer* items = getItemMap(con);
    return items && std::ranges::any_of(*items, [](const auto& entry) { return entry.second->isLocked(); });
}

// Worn equipment shows in three places, so all three are told. The kungfu slots have no branch
// here, and a refresh for them redraws nothing.
void PackageManager::updateUiWithConType(EItemConType con) {
    if (con == EICT_Bag) {
        Package::getInstance()->updateData();
    } else if (con == EICT_Storage) {
        Storage::getInstance()->updateData();
    } else if (con == EICT_Equipment) {
        notifyUi(&RoleUi::updateEquipment);
        tellForging(&ForgingWindow::updateEquipPack);
        notifyUi(&MountUi::updateData);
    }
}

/// Requests about the storage name the warehouse keeper who opened it.
RoleId PackageManager::keeperOf(EItemConType con) {
    return con == EICT_Storage ? StoreMgr::getInstance()->npcRoleId() : kNoId;
}

void PackageManager::refreshGrids() {
    Package::getInstance()->updateData();
    Storage::getInstance()->updateData();
}

void PackageManager::refreshPortraitHint() {
    // The head-up display may have no portrait at this moment, and then there is nothing to
    // refresh.
    if (RoleHeadUi* portrait = World::getInstance()->getRoleHeadUi())
        portrait->show_Ti_Shi();
}

void PackageManager::refreshHints() {
    UiBackground::Update_Feature_Tip();
    refreshPortraitHint();
}
