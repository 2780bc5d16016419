// Items as the server sends them, in the inventory's messages and inside those of trade, stalls, mail and chat.
#pragma once

#include "foundation/GameTypes.h"
#include "foundation/net/WireTypes.h"
#include "foundation/time/DwordTime.h"

#include <cstddef>

/// A place in a container, counted from 0.
using ItemCell = int16_t;
inline constexpr ItemCell kNoCell = -1;

inline constexpr ItemTypeId kFirstEquipType = 9000000;

/// Equipment travels as a tagEquip and lives as an f_equipment; all else as a tagItem and an f_item.
constexpr bool isEquipType(ItemTypeId typeId) {
    return typeId >= kFirstEquipType;
}

/// The cells of the worn-equipment container.
enum EEquipPos : int32_t {
    kEquipNone = -1,
    kEquipWeapon = 0,
    kEquipLastWearing = 7, ///< Equipment in later slots neither wears out nor takes stars.
    kEquipFirstTrinket = 8,
    kEquipFirstRing = 9,
    kEquipSecondRing = 10,
    kEquipLastTrinket = 11,
    kEquipSlotCount = 12,
    kEquipMount = 13,
};

/// The cells of the container of worn kungfu books.
enum EKungfuEquipPos : int32_t {};

/// What an equipment can add to. These are not the indices of a role's own attributes.
enum class ERoleAttribute : int32_t {
    None = -1,
    MaxLife = 8,
    Life = 9,
    MaxMana = 10,
    PhysicalDefence = 13,
    MagicDefence = 15,
    Hit = 16,
    Dodge = 17,
    Critical = 19,
    CriticalResistance = 20,
    LifeRegeneration = 23,
    Mana = 24,
    WalkSpeed = 29,
    MinAttack = 33,
    MaxAttack = 34,
    AttackSpeed = 35,
    Toughness = 36,
};

struct [[gnu::packed]] EquipAttribute {
    ERoleAttribute kind;
    int32_t value;
};

/// The values of an item's `bindState` that say it is bound, and to what. Those below are free to trade.
inline constexpr uint8_t kBoundToRole = 2;
inline constexpr uint8_t kBoundBySystem = 3;

constexpr bool isBoundState(uint8_t bindState) {
    return bindState >= kBoundToRole;
}

/// How an item came to the player, as far as that changes how it is announced.
enum class ObtainReason : uint32_t { Loot = 2, QuestReward = 3, Gift = 8, Silent = 21 };

struct [[gnu::packed]] tagItem {
    ItemSerial serial;
    ItemTypeId typeId;
    int16_t count;
    Padding<2> flags;
    uint8_t bindState;
    /// An equipment's wear; the uses left of an item that has several.
    int32_t wear;
    Padding<8> carried21;
    EItemConType container;
    ItemCell cell;
    Padding<2> carried35;
    ObtainReason reason;
    Padding<16> carried41;
    tagDWORDTime timeStamp;
    Padding<24> carried61;

    bool isBound() const { return isBoundState(bindState); }
};
static_assert(offsetof(tagItem, wear) == 17 && offsetof(tagItem, cell) == 33 && offsetof(tagItem, reason) == 37);
static_assert(offsetof(tagItem, timeStamp) == 57 && sizeof(tagItem) == 85);

struct [[gnu::packed]] tagEquipSpec {
    /// The first so many attributes are the base ones, which stars raise; identifying adds the others.
    static constexpr size_t kBaseAttributeCount = 10;
    static constexpr size_t kAttributeCount = 15;
    static constexpr size_t kHoleCount = 5;
    static constexpr uint8_t kNoQuality = 255;
    static constexpr uint8_t kMaxStarLevel = 15;

    int32_t kungfuLevel;
    int32_t kungfuValue;
    std::array<EquipAttribute, kAttributeCount> attributes;
    Padding<20> carried128;
    int8_t luck;
    uint8_t quality;
    uint32_t carried150;
    uint8_t openHoles;
    uint8_t starLevel;
    /// kNoId where there is no hole, 0 for an empty one, else the type of the gem in it.
    WireArray<ItemTypeId, kHoleCount> holes;
};
static_assert(offsetof(tagEquipSpec, luck) == 148 && offsetof(tagEquipSpec, starLevel) == 155);
static_assert(sizeof(tagEquipSpec) == 176);

struct [[gnu::packed]] tagEquip {
    tagItem item;
    tagEquipSpec spec;
};
static_assert(sizeof(tagEquip) == 261);

/// What is left of an equipment's durability. A weapon wears nine times slower than armour.
constexpr int64_t remainingDurability(int maximum, int32_t wear, EEquipPos slot) {
    constexpr int kWearPerWeaponPoint = 450;
    constexpr int kWearPerArmourPoint = 50;
    return int64_t{maximum} - wear / (slot == kEquipWeapon ? kWearPerWeaponPoint : kWearPerArmourPoint);
}

/// Whether no more than a tenth of the durability is left.
constexpr bool isNearlyWornOut(int64_t remaining, int maximum) {
    return remaining * 10 <= maximum;
}
