// What the player could forge, and the lists of items from which the forging and mercenary windows pick.
#include "items/inventory/PackageManager.h"

#include "items/inventory/ForgingWindow.h"
#include "world/roles/LocalPlayer.h"
#include "world/roles/RoleManager.h"

#include <algorithm>

namespace {

constexpr int kLastHintedLevel = 30;
constexpr int kLeastStonesToHint = 3;
// Counts bag entries, not pieces in a stack, because isEquipmentJianDingNum runs count_if over the
// container's cells.
constexpr int kMaterialsToIdentify = 3;
constexpr int kBestIdentifiableQuality = 3;
constexpr size_t kPickerColumns = 6;

/// Hints are for beginners.
const LocalPlayer* hintedPlayer() {
    const LocalPlayer* player = localPlayer();
    return player && player->getLevel() <= kLastHintedLevel ? player : nullptr;
}

// Quality 0 allows 3 stars, quality 1 allows 6 and quality 3 allows 12.
int maxStars(int quality) {
    return quality * 3 + 3;
}

// The first star costs 2 stones; going from 4 stars to 5 costs 2 * 5 = 10.
int stonesForNextStar(int stars) {
    return 2 * (stars + 1);
}

// Both factors are widened before the multiplication, so the products are computed in 64 bits. At
// 5 stars and equipment level 40 the price is 5000 + 20000 = 25000.
int64_t silverForNextStar(int stars, int equipmentLevel) {
    return int64_t{stars} * 1000 + int64_t{equipmentLevel} * 500;
}

bool anyEquipment(const ItemContainer& items, const std::function<bool(const f_equipment&)>& matches) {
    return std::ranges::any_of(items, [&](const auto& entry) {
        const f_equipment* equipment = entry.second->asEquipment();
        return equipment && matches(*equipment);
    });
}

/// What the forging picker lists, which decides how equipment is chosen.
ForgingTab pickerType() {
    // The forging window supplies a callback; while none is set, the picker behaves as on the
    // strengthening tab.
    const auto& type = forgingWindow().pickerType;
    return type ? type() : ForgingTab::Strengthen;
}

// A negative index or one past the end gives kNoSerial, so callers may pass a position without
// checking it. std::ssize keeps the comparison signed.
ItemSerial serialAt(const std::vector<ItemSerial>& serials, int index) {
    return index >= 0 && index < std::ssize(serials) ? serials[index] : kNoSerial;
}

} // namespace

bool isStarterEquipment(ItemTypeId typeId) {
    // With five ids per class, the first range covers 9001001 to 9001005.
    constexpr ItemTypeId kFirstOfEachClass[] = {9001001, 9002001, 9003001};
    constexpr ItemTypeId kPerClass = 5;
    return std::ranges::any_of(kFirstOfEachClass,
                               [&](ItemTypeId first) { return typeId >= first && typeId < first + kPerClass; });
}

bool PackageManager::isForgeable(const f_item& item) const {
    return getItemTypeData(item.typeId()).category == ItemCategory::Forgeable;
}

bool PackageManager::hasMaterial(const EquipTypeData::Material& material) const {
    return bag_.countOf(material.typeId) >= material.count;
}

// The cheap tests on level and stones come first and spare the walk over the worn equipment. One
// worn piece that is below its star limit and affordable is enough: with 4 stones, a piece at 1
// star qualifies and one at 2 stars, which needs 6, does not.
bool PackageManager::isEquipmentQiangHuaNum() {
    const int stones = bag_.countOf(kTypeStrengtheningStone);
    if (!hintedPlayer() || stones < kLeastStonesToHint)
        return false;
    return anyEquipment(equipment_, [&](const f_equipment& worn) {
        const int stars = worn.spec().starLevel;
        return stars < maxStars(worn.get_item_quality()) && isForgeable(worn) && stones >= stonesForNextStar(stars) &&
               silver_ >= silverForNextStar(stars, getEquipTypeData(worn.typeId()).level);
    });
}

// The first material must be named and in the bag, while the second counts only if the type names
// one. The level compared is that of the upgraded type, so no hint appears for a result above the
// player's own level.
bool PackageManager::isEquipmentShengJiNum() {
    const LocalPlayer* player = hintedPlayer();
    return player && anyEquipment(equipment_, [&](const f_equipment& worn) {
               const EquipTypeData& type = getEquipTypeData(worn.typeId());
               return type.upgradeTypeId != kNoId && type.material1.isNeeded() && hasMaterial(type.material1) &&
                      (!type.material2.isNeeded() || hasMaterial(type.material2)) &&
                      getEquipTypeData(type.upgradeTypeId).level <= player->getLevel();
           });
}

bool PackageManager::isEquipmentJianDingNum() {
    if (!hintedPlayer())
        return false;
    return anyEquipment(equipment_, [&](const f_equipment& worn) {
        const int quality = worn.get_item_quality();
        if (!isForgeable(worn) || quality < 1 || quality > kBestIdentifiableQuality)
            return false;

        // The worn piece sets the bar: a bag item serves if its own identify level is equal or
        // higher, and set items are never counted as material.
        const int neededLevel = getItemTypeData(worn.typeId()).identifyLevel;
        const auto serves = [&](const auto& entry) {
            const f_item& item = *entry.second;
            return isEquipType(item.typeId()) && isForgeable(item) &&
                   getItemTypeData(item.typeId()).identifyLevel >= neededLevel &&
                   !getEquipTypeData(item.typeId()).isSetItem;
        };
        return std::ranges::count_if(bag_, serves) >= kMaterialsToIdentify;
    });
}

// Pass false for refresh to gather several kinds and rebuild the list once with the last. Kinds
// are not checked for repeats, so adding one twice lists its items twice.
void PackageManager::appendTempItemCon(ePackageItemType kind, bool refresh) {
    pickerKinds_.push_back(kind);
    if (refresh)
        updateTempItemCon();
}

// Without a refresh the old pickerItems_ stay in place until the next updateTempItemCon().
void PackageManager::clearTempItemCon(bool refresh) {
    pickerKinds_.clear();
    if (refresh)
        updateTempItemCon();
}

// Everything that is not equipment passes. For inheriting, being forgeable is the only condition,
// so set items may be listed there; on the other tabs set items, starter equipment and types that
// are never forged are left out.
bool PackageManager::isOfferedByPicker(const f_item& item) {
    if (!isEquipType(item.typeId()))
        return true;
    if (pickerType() == ForgingTab::Inherit)
        return isForgeable(item);
    return !getEquipTypeData(item.typeId()).isSetItem &&
           getItemTypeData(item.typeId()).category != ItemCategory::NeverForged && !isStarterEquipment(item.typeId());
}

void PackageManager::updateTempItemCon() {
    pickerItems_.clear();
    // The padding fills the last row with empty serials: after 8 items, 4 are added and the next
    // kind starts at index 12. A kind without items leaves no blank row, since the size is then
    // already a multiple of 6.
    for (const ePackageItemType kind : pickerKinds_) {
        // Each kind starts a new row.
        while (pickerItems_.size() % kPickerColumns != 0)
            pickerItems_.push_back(kNoSerial);
        for (const auto& [cell, item] : bag_) {
            if (getItemTypeData(item->typeId()).kind == kind && isOfferedByPicker(*item))
                pickerItems_.push_back(item->serial());
        }
    }
    // The window is told only once the list is complete.
    tellForging(&ForgingWindow::updateSelectItemPack);
    tellForging(&ForgingWindow::updateEquipment);
}

// Positions below kEquipSlotCount are the worn slots; the rest index pickerItems_ after
// subtracting that count. Picked items are found by serial at each call, so no pointer to them is
// kept.
f_item* PackageManager::getTempItemConItem(int position) const {
    if (position >= kEquipSlotCount)
        return getItem(EICT_Bag, serialAt(pickerItems_, position - kEquipSlotCount));
    return position >= 0 ? equipment_.at(static_cast<ItemCell>(position)) : nullptr;
}

// Worn slots are searched first, so a worn item wins over a bag item of the same type.
int PackageManager::getTempItemPos(ItemTypeId typeId) const {
    for (int position = 0; position < kEquipSlotCount + std::ssize(pickerItems_); ++position) {
        const f_item* item = getTempItemConItem(position);
        if (item && item->typeId() == typeId)
            return position;
    }
    return kNoCell;
}

// This list is a snapshot of serials. It must be rebuilt after the bag changes, as
// getEquipItemConBagItem() only indexes into it.
void PackageManager::updatr_Temp_Equip_Con_Bag() {
    bagEquipment_.clear();
    for (const auto& [cell, item] : bag_) {
        if (isForgeable(*item))
            bagEquipment_.push_back(item->serial());
    }
}

f_item* PackageManager::getEquipItemConBagItem(int index) const {
    return getItem(EICT_Bag, serialAt(bagEquipment_, index));
}
