// The messages of the player's mercenaries.
#pragma once

#include "foundation/net/Message.h"
#include "items/model/ItemRecords.h"

using MercenaryId = uint32_t;
using MercenaryTypeId = uint32_t;

inline constexpr int kMercenaryAttributeCount = 11;

enum class MercenaryState : uint8_t { Resting = 0, Fighting = 1, Dead = 2 };

/// Asks for one NET_SIS_get_pet_att per mercenary.
struct [[gnu::packed]] NET_SIC_get_pet_att : s_net_cmd {
    static constexpr MercenaryId kAllMercenaries = 0xFFFF'FFFF;

    RoleId roleId;
    MercenaryId mercenaryId;
};
static_assert(sizeof(NET_SIC_get_pet_att) == 16);

/// So many tagEquip follow as `equipmentCount` says.
struct [[gnu::packed]] NET_SIS_get_pet_att : s_net_cmd {
    Padding<4> unused;
    MercenaryId mercenaryId;
    MercenaryTypeId typeId;
    WireArray<int32_t, kMercenaryAttributeCount> attributes;
    int8_t equipmentCount;
    Padding<1> unused65;
    int32_t level;
    int32_t extra1;
    int32_t extra2;
    MercenaryState state;
};
static_assert(offsetof(NET_SIS_get_pet_att, attributes) == 20 && offsetof(NET_SIS_get_pet_att, level) == 66 &&
              offsetof(NET_SIS_get_pet_att, state) == 78 && sizeof(NET_SIS_get_pet_att) == 79);

struct [[gnu::packed]] NET_SIC_set_pet_state : s_net_cmd {
    MercenaryId mercenaryId;
    uint8_t always1;
    uint8_t intoBattle; ///< 1 into battle, 0 to rest.
};
static_assert(sizeof(NET_SIC_set_pet_state) == 14);

struct [[gnu::packed]] NET_SIS_set_pet_state : s_net_cmd {
    MercenaryId mercenaryId;
    MercenaryState state;
    uint32_t result;
};
static_assert(offsetof(NET_SIS_set_pet_state, result) == 13 && sizeof(NET_SIS_set_pet_state) == 17);

/// The value follows: a uint32_t for an attribute or the level, a uint8_t for the state.
struct [[gnu::packed]] NET_SIS_pet_att_change : s_net_cmd {
    static constexpr uint8_t kState = 11;
    static constexpr uint8_t kLevel = 14;

    MercenaryId mercenaryId;
    uint8_t index;
};
static_assert(sizeof(NET_SIS_pet_att_change) == 13);

struct [[gnu::packed]] NET_SIC_reborn_pet : s_net_cmd {
    MercenaryId mercenaryId;
    Padding<8> unused;
};
static_assert(sizeof(NET_SIC_reborn_pet) == 20);

struct [[gnu::packed]] NET_SIS_reborn_pet : s_net_cmd {
    uint32_t result;
};
static_assert(sizeof(NET_SIS_reborn_pet) == 12);

/// Spends space-time energy on the next level.
struct [[gnu::packed]] NET_SIC_pet_pour_exp : s_net_cmd {
    MercenaryId mercenaryId;
};
static_assert(sizeof(NET_SIC_pet_pour_exp) == 12);

struct [[gnu::packed]] NET_SIS_pet_pour_exp : s_net_cmd {
    static constexpr uint32_t kTopLevel = 11;

    uint32_t result;
};
static_assert(sizeof(NET_SIS_pet_pour_exp) == 12);

struct [[gnu::packed]] NET_SIC_pet_equip : s_net_cmd {
    MercenaryId mercenaryId;
    uint8_t slot;
    ItemSerial serial;
};
static_assert(sizeof(NET_SIC_pet_equip) == 21);

/// What a success carries after the result.
struct [[gnu::packed]] PetEquipped {
    MercenaryId mercenaryId;
    tagEquip equipment;
};
static_assert(sizeof(PetEquipped) == 265);

/// A refusal may end at its result; a success has a PetEquipped after it.
struct [[gnu::packed]] NET_SIS_pet_equip : s_net_cmd {
    uint32_t result;
};
static_assert(sizeof(NET_SIS_pet_equip) == 12);

struct [[gnu::packed]] NET_SIC_pet_unequip : s_net_cmd {
    MercenaryId mercenaryId;
    ItemCell bagCell;
    ItemSerial serial;
};
static_assert(offsetof(NET_SIC_pet_unequip, serial) == 14 && sizeof(NET_SIC_pet_unequip) == 22);

/// What a success carries after the result.
struct [[gnu::packed]] PetUnequipped {
    MercenaryId mercenaryId;
    ItemSerial serial;
};
static_assert(sizeof(PetUnequipped) == 12);

/// A refusal may end at its result; a success has a PetUnequipped after it.
struct [[gnu::packed]] NET_SIS_pet_unequip : s_net_cmd {
    uint32_t result;
};
static_assert(sizeof(NET_SIS_pet_unequip) == 12);
