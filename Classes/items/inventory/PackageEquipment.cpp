// Putting equipment, kungfu books and mounts on and off.
#include "items/inventory/PackageHandlers.h"

#include "foundation/text/StringMgr.h"
#include "items/inventory/PackageHooks.h"
#include "ui/UiSounds.h"
#include "ui/text/TextHelpers.h"
#include "ui/tips/CodeTips.h"
#include "ui/tips/Tips.h"
#include "world/roles/LocalPlayer.h"
#include "world/roles/RoleRegistry.h"

#include <algorithm>

namespace {

constexpr int kTextNearlyWornOut = 2053;
constexpr int kTextRideRankTooLow = 2202;
// Each pair maps an error code of the answer to the id of the text shown for it: code 9 shows text
// 2017.
constexpr CodeText kEquipErrors[] = {{9, 2017}, {10, 2019}, {11, 2018}, {102, 2051}};

constexpr auto kSoundTakeOff = "UISound/tuoxiazhuangbei";

// The types that canAutoEquip refuses. As quest rewards they take the ordinary path in
// receiveItem, with an announcement and no offer.
constexpr ItemTypeId kNeverOffered[] = {9021001, 9022001, 9023001};

/// Ride levels count from 0 in the tables, and four of them make a rank.
int rideRankOf(int level) {
    constexpr int kTopLevel = 19;
    constexpr int kLevelsPerRank = 4;
    // Levels 0 to 3 give rank 1, level 7 gives 7 / 4 + 1 = 2, and level 19 gives 5. The clamp
    // keeps levels outside the table within ranks 1 to 5.
    return std::clamp(level, 0, kTopLevel) / kLevelsPerRank + 1;
}

} // namespace

bool PackageManager::canAutoEquip(ItemTypeId typeId) {
    return std::ranges::count(kNeverOffered, typeId) == 0;
}

// Picks the slot a ring goes to when the player did not name one. An empty slot is preferred to an
// occupied one, and the first slot is looked at before the second.
EEquipPos PackageManager::chooseRingSlot() {
    const f_item* first = equipment_.at(kEquipFirstRing);
    const f_item* second = equipment_.at(kEquipSecondRing);
    if (!first)
        return kEquipFirstRing;
    if (!second || getEquipTypeData(second->typeId()).level > getEquipTypeData(first->typeId()).level)
        return kEquipSecondRing;
    return kEquipFirstRing;
}

// Puts on a piece from the bag. A serial that is not in the bag, or is not equipment, is ignored.
void PackageManager::putonEquip(ItemSerial serial) {
    const f_item* item = getItem(EICT_Bag, serial);
    if (!item || !item->asEquipment())
        return;

    const EEquipPos slot = getEquipTypeData(item->typeId()).slot;
    // Mounts have their own request with its own rank check and locks, so they must leave before
    // the ordinary move below.
    if (slot == kEquipMount) {
        equipRide(serial);
        return;
    }
    // The tables give rings the first ring slot, so that value stands for either of the two; other
    // pieces have one fixed slot.
    const EEquipPos target = slot == kEquipFirstRing ? chooseRingSlot() : slot;
    changeItemPosition(EICT_Bag, EICT_Equipment, item->cell(), static_cast<ItemCell>(target));
}

// Needs a free cell in the bag; with a full bag nothing is sent and the piece stays on.
void PackageManager::putdownEquip(ItemSerial serial) {
    const f_item* item = getItem(EICT_Equipment, serial);
    const ItemCell freeCell = getBlankSpace(EICT_Bag);
    if (item && item->asEquipment() && freeCell != kNoCell)
        changeItemPosition(EICT_Equipment, EICT_Bag, item->cell(), freeCell);
}

// Closes the request that an answer belongs to. The pending map leads from the serial of the piece
// to the worn cell it was meant for, so that a refusal can release both ends of the move.
void PackageHandlers::endEquipRequest(std::map<ItemSerial, ItemCell>& pending, EItemConType wornCon,
                                      const EquipAnswer& answer) {
    // The entry is removed on success as well, or it would be taken for an open request later. The
    // unary plus passes a plain copy of the serial instead of a reference into the message.
    const auto request = pending.extract(+answer.serial);
    if (answer.error == 0)
        return;
    unLockOwnedItem(answer.serial);
    // An answer without a recorded request has no worn cell to release; the item itself has been
    // unlocked above.
    if (request)
        unLockItemAt(wornCon, request.mapped(), true);
}

unsigned PackageHandlers::onEquipItem(const NET_SIS_equip& msg) {
    endEquipRequest(pendingEquips_, EICT_Equipment, msg);
    if (msg.error != 0) {
        showCodeTip(kEquipErrors, msg.error);
        return 0;
    }
    playSound(kSoundPutItem);
    // Reached only after a success, so the hook does not hear of refused pieces.
    packageHooks().onEquipItem(msg.serial);
    return 0;
}

// A refusal releases the worn piece, which stays where it is; a success plays the sound.
unsigned PackageHandlers::onUnEquipItem(const NET_SIS_unequip& msg) {
    if (msg.error != 0)
        unLockItem(EICT_Equipment, msg.serial, true);
    else
        playSound(kSoundTakeOff);
    return 0;
}

// Same bookkeeping as for equipment, but with its own map and worn container, and without a tip or
// a sound.
unsigned PackageHandlers::onEquipKungfu(const NET_SIS_equip_kungfu& msg) {
    endEquipRequest(pendingKungfuEquips_, EICT_KungfuEquipment, msg);
    return 0;
}

unsigned PackageHandlers::onUnEquipKungfu(const NET_SIS_unequip_kungfu& msg) {
    if (msg.error != 0)
        unLockItem(EICT_KungfuEquipment, msg.serial, true);
    return 0;
}

void PackageManager::equipRide(ItemSerial serial) {
    const f_item* mount = getItem(EICT_Bag, serial);
    const LocalPlayer* player = localPlayer();
    // The lock marks a mount whose request is still open; refusing it here keeps a second click
    // from queuing the same serial twice.
    if (!mount || mount->isLocked() || !player)
        return;

    const int needed =
        RoleManager::getInstance()->getRideModeData(mount->typeId(), player->getAttribute(kAttrSex)).level;
    // The player's level has to be above the table's level. With 4 needed, a player at 4 is
    // refused and told rank 4 / 4 + 1 = 2, while 5 passes.
    if (player->getRideLv() <= needed) {
        showTip(replaceStr(uiText(kTextRideRankTooLow), kPlaceholder, rideRankOf(needed)), 1);
        return;
    }
    sendMessage(NET_SIC_Equip_ride{.serial = serial});
    lockItem(EICT_Bag, serial, true);
    // The order of this list is what endRideRequest relies on, so serials must be appended in the
    // order the requests are sent.
    pendingRides_.push_back(serial);
}

// Shares the pending list with equipRide, because both kinds of answer end in endRideRequest.
void PackageManager::unEquipRide(ItemSerial serial) {
    const f_item* mount = getItem(EICT_Equipment, serial);
    if (!mount || mount->isLocked())
        return;
    sendMessage(NET_SIC_UnEquip_ride{.serial = serial});
    lockItem(EICT_Equipment, serial, true);
    pendingRides_.push_back(serial);
    RoleManager::getInstance()->syncRideData();
}

/// The answers name neither the mount nor the outcome, but they come in the order of the requests.
void PackageManager::endRideRequest() {
    // The oldest request is the one being answered, so the front is unlocked and dropped. An
    // answer with nothing pending just refreshes the two grids.
    if (!pendingRides_.empty()) {
        unLockOwnedItem(pendingRides_.front());
        pendingRides_.erase(pendingRides_.begin());
    }
    updateUiWithConType(EICT_Bag);
    updateUiWithConType(EICT_Equipment);
}

unsigned PackageHandlers::onEquipRide(const NET_SIS_Equip_ride&) {
    endRideRequest();
    return 0;
}

unsigned PackageHandlers::onUnEquipRide(const NET_SIS_UnEquip_ride&) {
    endRideRequest();
    return 0;
}

// Replaces the whole spec of the piece; a serial that is not found is ignored.
unsigned PackageHandlers::onEquipAttrChange(const NET_SIS_equip_change& msg) {
    if (f_equipment* equipment = getEquipment(msg.serial))
        equipment->setSpec(msg.spec);
    return 0;
}

unsigned PackageHandlers::onNewessChanged(const NET_SIS_newess_change& msg) {
    f_equipment* equipment = getEquipment(msg.serial);
    if (!equipment)
        return 0;
    // Stored before the check below, and kept even for types that cannot wear out.
    equipment->record().wear = msg.wear;

    const EquipTypeData& type = getEquipTypeData(equipment->typeId());
    // A durability of 0 marks a type without wear, for which no share could be worked out. The tip
    // appears at every change while the piece counts as nearly worn out.
    if (type.durability != 0 &&
        isNearlyWornOut(remainingDurability(type.durability, msg.wear, type.slot), type.durability))
        showTip(replaceStr(uiText(kTextNearlyWornOut), kPlaceholder, type.name));
    return 0;
}
