// The inventory's tables: item and equipment types, costs and icons.
#include "items/inventory/PackageHandlers.h"

#include "foundation/config/CFGReader.h"
#include "foundation/db/Query.h"
#include "ui/helpers/NodeHelpers.h"

namespace {

constexpr auto kFrameWithoutIcon = "mainui_yuanhunhbtn";
constexpr auto kFrameSelection = "icon_package_select";

// Each column listed here becomes an attribute of the equipment type; the names must match the
// columns of EquipData exactly, misspellings included.
constexpr std::pair<const char*, ERoleAttribute> kAttributeColumns[] = {
    {"AtcMin", ERoleAttribute::MinAttack},
    {"ActMax", ERoleAttribute::MaxAttack},
    {"Wfang", ERoleAttribute::PhysicalDefence},
    {"Mfang", ERoleAttribute::MagicDefence},
    {"Life", ERoleAttribute::Life},
    {"Mana", ERoleAttribute::Mana},
    {"Hit", ERoleAttribute::Hit},
    {"Miss", ERoleAttribute::Dodge},
    {"Baoji", ERoleAttribute::Critical},
    {"huixue", ERoleAttribute::LifeRegeneration},
    {"renxing", ERoleAttribute::Toughness},
};
// Only -1 means that the equipment lacks the attribute; a 0 in the table is stored as a value.
constexpr int kAttributeAbsent = -1;

// The column Type fills kind, which the pickers and useBagItem() go by, while ItemType fills
// category, which decides whether an item is forgeable.
ItemTypeData readItemType(const Row& row) {
    return {
        .kind = ePackageItemType{row.integer("Type")},
        .category = ItemCategory{row.integer("ItemType")},
        .itemTypeEx = row.integer("ItemTypeEx"),
        .itemTypeReserved = row.integer("ItemTypeReserved"),
        .name = row.text("Name"),
        .description = row.text("Desc"),
        .icon = row.text("Icon"),
        .cooldownMs = row.integer("CD"),
        .autoSell = row.boolean("autoSell"),
        .useTime = row.integer("UseTime"),
        .useLevel = row.integer("uselv"),
        .species = static_cast<int16_t>(row.integer("Species")),
        .stackNumber = static_cast<int16_t>(row.integer("StackNumber")),
        .canSell = row.integer("cansell"),
        .period = row.integer("period"),
        .specialValue = row.integer("special_value_1"),
        .identifyLevel = row.integer("jiandinglvl"),
        .value = row.integer("value"),
        .shortcut = ItemShortcut{row.integer("goto")},
    };
}

EquipTypeData readEquipType(const Row& row) {
    // The table writes 0 for equipment without an upgrade. It is turned into kNoId here because
    // isEquipmentShengJiNum() tests for that value.
    const ItemTypeId upgradeTypeId = row.unsignedInteger("levelUpId");
    EquipTypeData type{
        .name = row.text("Name"),
        .positionName = row.text("Pos"),
        .profession = row.integer("Profession"),
        .level = row.integer("Level"),
        .durability = row.integer("Durability"),
        .sex = row.integer("Sex"),
        .luck = row.integer("Luck"),
        .price = row.integer("price"),
        .identifyLevel = row.integer("jiandinglvl"),
        .slot = EEquipPos{row.integer("PosIndex")},
        .upgradeTypeId = upgradeTypeId == 0 ? kNoId : upgradeTypeId,
        .material1 = {row.unsignedInteger("stuff1Id"), row.integer("stuff1Num")},
        .material2 = {row.unsignedInteger("stuff2Id"), row.integer("stuff2Num")},
        .quality = row.integer("quality"),
        .isSetItem = row.integer("taozhuang") == 1,
    };
    for (const auto& [column, attribute] : kAttributeColumns) {
        if (const int value = row.integer(column); value != kAttributeAbsent)
            type.attributes.push_back({attribute, value});
    }
    return type;
}

/// The last digit of the type id is the equipment's tier.
int nextStarCostId(const f_equipment& equipment) {
    // Each tier has a block of 100 ids: type 9001003 at 4 stars reads row 3 * 100 + 5 = 305. The
    // blocks stay apart as long as the star level is below 100.
    return static_cast<int>(equipment.typeId() % 10) * 100 + equipment.spec().starLevel + 1;
}

} // namespace

void PackageManager::cacheAllItemTypeData() {
    itemTypes_.clear();
    for (const Row& row : Query("SELECT * FROM PackageData")) {
        const ItemTypeId typeId = row.unsignedInteger("TypeId");
        // The reference is to the stored entry. If a type id occurs twice, the later row replaces
        // the earlier one.
        const ItemTypeData& type = itemTypes_[typeId] = readItemType(row);
        // Only types with a cool-down get an entry, set to 0 for ready. Loading the table again
        // therefore also ends the cool-downs running for these types.
        if (type.cooldownMs > 0)
            cooldowns_[typeId] = 0;
    }
}

// An unknown type gives the shared invalid entry instead of an error, so callers can read its
// fields without a check.
const ItemTypeData& PackageManager::getItemTypeData(ItemTypeId typeId) const {
    const auto found = itemTypes_.find(typeId);
    return found == itemTypes_.end() ? ItemTypeData::INVALID_TYPE_DATA : found->second;
}

// Types are read from the database on first request and then kept. Failed look-ups are not kept,
// so an unknown id runs the query each time. isEquipmentShengJiNum() holds one returned reference
// while it asks for a second type, so equipTypes_ must be a container whose entries stay put on
// insertion.
const EquipTypeData& PackageManager::getEquipTypeData(ItemTypeId typeId) {
    if (const auto found = equipTypes_.find(typeId); found != equipTypes_.end())
        return found->second;

    std::optional<EquipTypeData> type = readLastRow("SELECT * FROM EquipData WHERE typeId = ?1", typeId, readEquipType);
    if (!type || !type->isValid())
        return EquipTypeData::INVALID_EQUIP_TYPE_DATA;
    return equipTypes_[typeId] = std::move(*type);
}

// Gives the cost of the next star, not of the present one. Equipment of the same tier and star
// level shares one cached row; a serial that is not equipment, or a missing row, gives an empty
// cost.
ConsolidData PackageManager::getConsolidData(ItemSerial serial) {
    const f_equipment* equipment = getEquipment(serial);
    if (!equipment)
        return {};

    const auto readCost = [](const Row& row) {
        return ConsolidData{row.integer("stuffCount"), row.integer("money"), row.integer("successRate")};
    };
    const ConsolidData* cost =
        cachedRow(starCosts_, nextStarCostId(*equipment), "SELECT * FROM ConsolidData WHERE id = ?1", readCost);
    return cost ? *cost : ConsolidData{};
}

NewItemInfo PackageManager::getNewItemInfo(ItemTypeId typeId) const {
    NewItemInfo info;
    // If several rows match, the last one counts; if none does, the default values are returned.
    for (const Row& row : Query("SELECT * FROM newiteminfo WHERE itemid = ?1", typeId)) {
        info = {row.unsignedInteger("itemid"), row.unsignedInteger("toitemid"), row.integer("num"),
                ItemShortcut{row.integer("gotoui")}};
    }
    return info;
}

// The three outputs are written only when a row is found, so on false they keep what the caller
// put in them.
bool PackageManager::getUnpackMsg(int num, std::string& message, int& bagGoldCost, int& baibaoGoldCost) const {
    bool found = false;
    for (const Row& row : Query("SELECT * FROM UnpackData WHERE num = ?1", num)) {
        message = row.text("msg");
        bagGoldCost = row.integer("zuanshi");
        baibaoGoldCost = row.integer("shuijing");
        found = true;
    }
    return found;
}

SpriteFrame* PackageManager::getIconFrameByName(const std::string& name) {
    return getIconFrame(name);
}

std::string PackageManager::getIconFrameName(ItemTypeId typeId) const {
    const std::string& icon = getItemTypeData(typeId).icon;
    // The fallback name is returned directly, without asking for its frame as is done for a named
    // icon.
    if (icon.empty())
        return kFrameWithoutIcon;
    // The frame itself is dropped here; the caller gets only the name.
    getIconFrameByName(icon);
    return icon;
}

std::string PackageManager::getSelectFrameName() {
    getIconFrameByName(kFrameSelection);
    return kFrameSelection;
}
