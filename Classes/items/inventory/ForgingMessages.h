// The messages of strengthening, identifying, inlaying, upgrading and inheriting.
#pragma once

#include "foundation/net/Message.h"
#include "items/model/ItemRecords.h"

inline constexpr ItemTypeId kTypeStrengtheningStone = 1400015;

// The numbers in the padding names are byte offsets: after the 8 bytes of s_net_cmd come serial at
// 8, stoneType at 20 and guaranteed at 24.
struct [[gnu::packed]] NET_SIC_shengxing : s_net_cmd {
    ItemSerial serial;
    Padding<4> unused16;
    ItemTypeId stoneType;
    uint8_t guaranteed;
    Padding<7> unused25;
};
static_assert(offsetof(NET_SIC_shengxing, stoneType) == 20 && sizeof(NET_SIC_shengxing) == 32);

struct [[gnu::packed]] NET_SIS_shengxing : s_net_cmd {
    ItemSerial serial;
    int32_t error;
};
static_assert(sizeof(NET_SIS_shengxing) == 20);

struct [[gnu::packed]] NET_SIC_identify_equip : s_net_cmd {
    ItemSerial material;
    ItemSerial equipment;
};
static_assert(sizeof(NET_SIC_identify_equip) == 24);

struct [[gnu::packed]] NET_SIS_identify_equip : s_net_cmd {
    // Here the error precedes the serial, the reverse of NET_SIS_shengxing. Both records have 20
    // bytes, so the size check would not notice a swap.
    int32_t error;
    ItemSerial serial;
};
static_assert(sizeof(NET_SIS_identify_equip) == 20);

/// For each hole: the type of the gem in it (0 if empty), the serial of the gem to put in, or -1 if it is not open.
using InlayEntries = std::array<int64_t, tagEquipSpec::kHoleCount>;

struct [[gnu::packed]] NET_SIC_inlay : s_net_cmd {
    ItemSerial serial;
    // Carries as many values, of the same type, as InlayEntries: 8 + 8 + 5 * 8 = 56 bytes.
    WireArray<int64_t, tagEquipSpec::kHoleCount> holes;
};
static_assert(sizeof(NET_SIC_inlay) == 56);

// Ends on a single byte, so the size stays 21 only because the record is packed.
struct [[gnu::packed]] NET_SIC_unbeset : s_net_cmd {
    ItemSerial serial;
    Padding<4> unused;
    uint8_t hole;
};
static_assert(sizeof(NET_SIC_unbeset) == 21);

// These three answers carry no serial, so they do not say which piece they are about.
struct [[gnu::packed]] NET_SIS_chisel : s_net_cmd {
    int32_t error;
};
struct [[gnu::packed]] NET_SIS_inlay : s_net_cmd {
    int32_t error;
};
struct [[gnu::packed]] NET_SIS_unbeset : s_net_cmd {
    int32_t error;
};
static_assert(sizeof(NET_SIS_chisel) == 12 && sizeof(NET_SIS_inlay) == 12 && sizeof(NET_SIS_unbeset) == 12);

struct [[gnu::packed]] NET_SIC_equip_type_change : s_net_cmd {
    ItemSerial serial;
    // Materials are named by type, the piece itself by serial.
    ItemTypeId material1;
    ItemTypeId material2;
    Padding<4> unused;
};
static_assert(sizeof(NET_SIC_equip_type_change) == 28);

struct [[gnu::packed]] NET_SIS_equip_type_change : s_net_cmd {
    ItemSerial serial;
    int32_t error;
};
static_assert(sizeof(NET_SIS_equip_type_change) == 20);

struct [[gnu::packed]] NET_SIC_equip_inherit : s_net_cmd {
    // Both fields have one type, so swapping them would still compile and pass the size check.
    ItemSerial target;
    ItemSerial source;
};
static_assert(sizeof(NET_SIC_equip_inherit) == 24);

struct [[gnu::packed]] NET_SIS_equip_inherit : s_net_cmd {
    Padding<8> unused;
    int32_t error;
};
static_assert(sizeof(NET_SIS_equip_inherit) == 20);
