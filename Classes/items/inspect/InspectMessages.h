// The messages with which one looks at another player's equipment, attributes and card.
#pragma once

#include "items/model/ItemRecords.h"
#include "world/roles/RemoteStateMessages.h"

/// A piece of equipment that another player wears.
struct [[gnu::packed]] tagEquipViewInfo {
    struct [[gnu::packed]] Bonus {
        uint32_t attribute;
        int32_t value;
    };

    ItemTypeId typeId;
    Padding<4> unused1;
    uint8_t starLevel;
    uint8_t quality;
    uint8_t bindState;
    Padding<1> unused2;
    uint32_t wear;
    std::array<Bonus, 15> bonuses;
    WireArray<ItemTypeId, 5> runeIds; ///< 0 or kNoId in an empty socket.
    Padding<6> unused3;

    bool isBound() const { return isBoundState(bindState); }
};
static_assert(offsetof(tagEquipViewInfo, bindState) == 10 && offsetof(tagEquipViewInfo, runeIds) == 136 &&
              sizeof(tagEquipViewInfo) == 162);

struct [[gnu::packed]] NET_SIC_get_remote_role_equip_info : s_net_cmd {
    RoleId roleId;
};
static_assert(sizeof(NET_SIC_get_remote_role_equip_info) == 12);

struct [[gnu::packed]] NET_SIS_get_remote_role_equip_info : s_net_cmd {
    RoleId roleId;
    int32_t equipCount; ///< So many tagEquipViewInfo follow the record.
    int32_t level;
    RemoteValues values;
    uint32_t guildId;
    int32_t rebirthLevel;
    uint8_t roleClass;
    uint8_t sex;
    Padding<12> unused1;
    int32_t extraValue; ///< One more number that the inspection window shows.
    WireLook look;
    Padding<4> unused2;
};
static_assert(offsetof(NET_SIS_get_remote_role_equip_info, guildId) == 156 &&
              offsetof(NET_SIS_get_remote_role_equip_info, extraValue) == 178 &&
              sizeof(NET_SIS_get_remote_role_equip_info) == 210);

struct [[gnu::packed]] NET_SIS_get_remote_role_equip_info_offline : s_net_cmd {};

struct [[gnu::packed]] NET_SIC_get_role_card : s_net_cmd {
    RoleId roleId;
};
static_assert(sizeof(NET_SIC_get_role_card) == 12);

struct [[gnu::packed]] NET_SIS_get_role_card : s_net_cmd {
    Padding<4> unused1;
    RoleId roleId;
    Padding<24> unused2;
    uint8_t constellation;
    Utf16Field<7> address;
    uint8_t signatureBytes; ///< So many bytes of UTF-16 follow.
};
static_assert(offsetof(NET_SIS_get_role_card, constellation) == 40 && sizeof(NET_SIS_get_role_card) == 56);
