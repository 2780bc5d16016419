// The rows of the tables that describe the types of items and equipment.
#pragma once

#include "foundation/time/Clock.h"
#include "items/model/ItemRecords.h"

#include <string>
#include <vector>

/// A role's equipment is rated in stars of so much each, from one to ten: the inspection counts the summed worth of the
/// pieces, the head bar the fight power.
inline constexpr int kWorthPerEquipStar = 10328;
inline constexpr int kFewestEquipStars = 1;
inline constexpr int kMostEquipStars = 10;

struct ItemTypeRange {
    constexpr bool contains(ItemTypeId typeId) const { return typeId >= first && typeId <= last; }

    ItemTypeId first;
    ItemTypeId last;
};

/// Column "Type": what using an item does. Kinds that are not named here are simply sent to the server.
enum class ePackageItemType : int32_t {
    Invalid = -1,
    // The kinds that the forging picker lists.
    Equipment = 3,
    Gem = 5,
    IdentifyMaterial = 6,
    UpgradeMaterial = 7,
    BagExtension = 10,
    SkillBook = 11,
    AbraseStone = 12,
    Luck = 13,
    KungfuBook = 14,
    RenameCard = 15,
};

/// Column "ItemType". Materials of the second and fourth category identify equipment.
enum class ItemCategory : int32_t {
    None = 0,
    Forgeable = 1,
    IdentifyMaterial = 2,
    FineIdentifyMaterial = 4,
    NeverForged = 9,
    Openable = 12
};

/// Column "goto": the window that using an item opens instead.
enum class ItemShortcut : int32_t { None, Strengthen, Identify, Inlay, Upgrade, Mount, Skills, Loudspeaker };

/// A row of "PackageData".
struct ItemTypeData {
    static const ItemTypeData INVALID_TYPE_DATA;

    bool isValid() const { return kind != ePackageItemType::Invalid; }
    float cooldownSeconds() const { return static_cast<float>(cooldownMs) / kMillisecondsInASecond; }

    ePackageItemType kind = ePackageItemType::Invalid;
    ItemCategory category = ItemCategory::None;
    int itemTypeEx = 0;
    int itemTypeReserved = 0;
    std::string name;
    std::string description;
    std::string icon;
    int cooldownMs = 3000;
    bool autoSell = false;
    /// From 2 up, the item is used up by uses and not by pieces.
    int useTime = 0;
    int useLevel = 0;
    /// The group by which automatic play decides what to pick up.
    int16_t species = -1;
    int16_t stackNumber = 1;
    int canSell = 0;
    int period = -1;
    /// The skill that a skill book teaches.
    int specialValue = -1;
    int identifyLevel = 0;
    int value = 0;
    ItemShortcut shortcut = ItemShortcut::None;
};

/// A row of "EquipData".
struct EquipTypeData {
    static const EquipTypeData INVALID_EQUIP_TYPE_DATA;

    struct Material {
        bool isNeeded() const { return typeId != 0 && typeId != kNoId; }

        ItemTypeId typeId = kNoId;
        int count = 0;
    };

    bool isValid() const { return slot != kEquipNone; }

    std::string name;
    std::string positionName;
    int profession = 0;
    int level = 0;
    int durability = 0;
    int sex = 0;
    int luck = -1;
    int price = 0;
    int identifyLevel = 0;
    EEquipPos slot = kEquipNone;
    ItemTypeId upgradeTypeId = kNoId;
    Material material1{.count = -1};
    Material material2;
    std::vector<EquipAttribute> attributes;
    int quality = 0;
    bool isSetItem = false;
};

/// A row of "ConsolidData": what the next star costs.
struct ConsolidData {
    int stuffCount = 0;
    int money = 0;
    int successRate = 0;
};

/// A row of "newiteminfo": when a new item is worth offering at once, and where it is used.
struct NewItemInfo {
    ItemTypeId itemid = kNoId;
    ItemTypeId toitemid = 0;
    int num = 0;
    ItemShortcut gotoui = ItemShortcut::None;
};

inline const ItemTypeData ItemTypeData::INVALID_TYPE_DATA{};
inline const EquipTypeData EquipTypeData::INVALID_EQUIP_TYPE_DATA{};
