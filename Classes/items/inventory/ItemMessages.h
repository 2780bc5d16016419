// The messages about the items that the player owns: arrivals, moves, sorting, use and equipping.
#pragma once

#include "foundation/net/Message.h"
#include "items/model/ItemRecords.h"
#include "items/model/ItemTypes.h"

// Arrivals and departures.

struct [[gnu::packed]] NET_SIS_get_role_init_state_item : s_net_cmd {
    // Both capacities and the count are fixed fields; the items follow as a tail that the size
    // check does not cover.
    int16_t bagCapacity;
    int16_t storageCapacity;
    int32_t itemCount; // so many tagItem or tagEquip follow
};
static_assert(sizeof(NET_SIS_get_role_init_state_item) == 16);

struct [[gnu::packed]] NET_SIS_new_item_add : s_net_cmd {
    tagItem item;
};
static_assert(sizeof(NET_SIS_new_item_add) == 93);

struct [[gnu::packed]] NET_SIS_new_equip_add : s_net_cmd {
    tagEquip equip;
};
static_assert(sizeof(NET_SIS_new_equip_add) == 269);

// Names the stack by container and cell alone, whereas NET_SIS_item_remove also gives the serial.
// The reason sits at the odd offset 25, after one byte of padding, so the record has to stay
// packed.
struct [[gnu::packed]] NET_SIS_item_add : s_net_cmd {
    Padding<8> unused8;
    EItemConType container;
    ItemCell cell;
    int16_t count;
    Padding<1> unused24;
    ObtainReason reason;
};
static_assert(offsetof(NET_SIS_item_add, container) == 16 && sizeof(NET_SIS_item_add) == 29);

struct [[gnu::packed]] NET_SIS_item_remove : s_net_cmd {
    EItemConType container;
    ItemSerial serial;
    ItemCell cell;
    int16_t countLeft;
};
static_assert(sizeof(NET_SIS_item_remove) == 24);

struct [[gnu::packed]] NET_SIS_equip_change : s_net_cmd {
    ItemSerial serial;
    // The whole specification is sent, 176 bytes, and not just the part that changed.
    tagEquipSpec spec;
};
static_assert(sizeof(NET_SIS_equip_change) == 192);

struct [[gnu::packed]] NET_SIS_newess_change : s_net_cmd {
    ItemSerial serial;
    int32_t wear;
};
static_assert(sizeof(NET_SIS_newess_change) == 20);

struct [[gnu::packed]] NET_SIC_role_putdown_item : s_net_cmd {
    ItemSerial serial;
    // One byte at offset 16, followed by padding, which makes the odd size of 21.
    uint8_t outsideBag;
    Padding<4> unused;
};
static_assert(sizeof(NET_SIC_role_putdown_item) == 21);

struct [[gnu::packed]] NET_SIS_role_putdown_item : s_net_cmd {
    ItemSerial serial;
    int32_t error;
};
static_assert(sizeof(NET_SIS_role_putdown_item) == 20);

// Request and answer consist of the header alone.
struct [[gnu::packed]] NET_SIC_key_info : s_net_cmd {};
struct [[gnu::packed]] NET_SIS_key_info : s_net_cmd {};

// Room.

struct [[gnu::packed]] NET_SIC_bag_extend : s_net_cmd {
    ItemSerial serial; // of the item that pays; kNoSerial to pay with gold
    Extension kind;
};
static_assert(sizeof(NET_SIC_bag_extend) == 20);

struct [[gnu::packed]] NET_SIS_bag_extend : s_net_cmd {
    Padding<4> unused;
    // Lies at offset 12 here but at 16 in the request, so the two records cannot share a layout.
    Extension kind;
    int16_t capacity;
};
static_assert(sizeof(NET_SIS_bag_extend) == 18);

// Moves.

struct [[gnu::packed]] NET_SIC_item_position_change : s_net_cmd {
    // There is one container for both ends of the move; NET_SIC_item_position_change_extend names
    // a source and a target.
    EItemConType container;
    ItemSerial serial;
    int16_t count; // 0 for the whole stack
    ItemCell cell;
    RoleId npcId;
};
static_assert(sizeof(NET_SIC_item_position_change) == 28);

// Describes both items with their cells and counts, so one message covers a swap as well as a
// split.
struct [[gnu::packed]] NET_SIS_item_position_change : s_net_cmd {
    EItemConType container;
    ItemSerial serial1;
    ItemSerial serial2;
    ItemCell cell1;
    ItemCell cell2;
    int16_t count1;
    int16_t count2;
    uint32_t split; // whether item 2 is new, split off item 1
};
static_assert(sizeof(NET_SIS_item_position_change) == 40);

// Has no count, unlike NET_SIC_item_position_change, so it cannot ask for part of a stack.
struct [[gnu::packed]] NET_SIC_item_position_change_extend : s_net_cmd {
    EItemConType source;
    ItemSerial serial;
    EItemConType target;
    ItemCell cell;
    Padding<2> unused26;
    RoleId npcId;
    Padding<4> unused32;
};
static_assert(offsetof(NET_SIC_item_position_change_extend, npcId) == 28);
static_assert(sizeof(NET_SIC_item_position_change_extend) == 36);

struct [[gnu::packed]] NET_SIS_item_position_change_extend : s_net_cmd {
    // Each item has its own source and target container, so two items can change places between
    // containers in one message.
    EItemConType source1;
    EItemConType source2;
    EItemConType target1;
    EItemConType target2;
    ItemCell cell1;
    ItemCell cell2;
    ItemSerial serial1;
    ItemSerial serial2;
    int16_t count1;
    int16_t count2;
};
static_assert(sizeof(NET_SIS_item_position_change_extend) == 48);

// Sorting: the server stacks, then the client proposes an order, as a whole list or as the moves alone.

struct [[gnu::packed]] NET_SIC_stack_item : s_net_cmd {
    EItemConType container;
};
struct [[gnu::packed]] NET_SIS_stack_item : s_net_cmd {
    EItemConType container;
};
static_assert(sizeof(NET_SIC_stack_item) == 12 && sizeof(NET_SIS_stack_item) == 12);

// Four bytes a move, against two bytes a cell in the whole list: 3 moves take 12 bytes, a list of
// 40 cells takes 80.
struct [[gnu::packed]] CellMove {
    ItemCell from;
    ItemCell to;
};

struct [[gnu::packed]] NET_SIC_item_reorder : s_net_cmd {
    RoleId npcId;
    Padding<1> unused;
    // The place in the list is the new cell and the entry is the old one. A list of 5, 2 puts the
    // item from cell 5 into cell 0 and the one from cell 2 into cell 1; as moves that is 5 to 0
    // and 2 to 1.
    uint16_t count; // so many ItemCell follow: where the item for cell 0, 1, 2 ... lies now
};
static_assert(sizeof(NET_SIC_item_reorder) == 15);

struct [[gnu::packed]] NET_SIC_item_reorder_extend : s_net_cmd {
    RoleId npcId;
    uint16_t count; // so many CellMove follow
};
static_assert(sizeof(NET_SIC_item_reorder_extend) == 14);

/// On success an int16 count and so many ItemCell follow.
struct [[gnu::packed]] NET_SIS_item_reorder : s_net_cmd {
    // Has to be checked before the tail is read, since the list is there only on success.
    int32_t error;
    EItemConType container;
};

/// On success an int16 count and so many CellMove follow.
struct [[gnu::packed]] NET_SIS_item_reorder_extend : s_net_cmd {
    int32_t error;
    EItemConType container;
};
// Covers the fixed part, 8 + 4 + 4 bytes; the count and the entries come on top.
static_assert(sizeof(NET_SIS_item_reorder) == 16 && sizeof(NET_SIS_item_reorder_extend) == 16);

// Use.

struct [[gnu::packed]] NET_SIC_use_item : s_net_cmd {
    // Takes 12 bytes, which puts the target at offset 20 and the serial at 24.
    WirePoint position;
    RoleId targetId;
    ItemSerial serial;
    Padding<4> unused;
};
static_assert(sizeof(NET_SIC_use_item) == 36);

// Gives the user and the type of the item besides its serial. The error comes last, at offset 36,
// behind 8 bytes of padding.
struct [[gnu::packed]] NET_SIS_use_item : s_net_cmd {
    RoleId userId;
    Padding<4> unused12;
    ItemSerial serial;
    ItemTypeId typeId;
    Padding<8> unused28;
    int32_t error;
};
static_assert(offsetof(NET_SIS_use_item, serial) == 16 && sizeof(NET_SIS_use_item) == 40);

struct [[gnu::packed]] NET_SIC_learn_skill : s_net_cmd {
    int32_t skillId;
    RoleId teacherId;
    ItemSerial serial;
};
static_assert(sizeof(NET_SIC_learn_skill) == 24);

/// On success the int32 id of the skill follows.
struct [[gnu::packed]] NET_SIS_learn_skill : s_net_cmd {
    // Read this first: on failure no skill id follows, and the message ends after these 12 bytes.
    int32_t result;
};
static_assert(sizeof(NET_SIS_learn_skill) == 12);

// This request and the next two have the same layout, a serial at offset 8, and differ only in
// their type.
struct [[gnu::packed]] NET_SIC_abrase_stone : s_net_cmd {
    ItemSerial serial;
};
struct [[gnu::packed]] NET_SIC_use_luck_you : s_net_cmd {
    ItemSerial serial;
};
struct [[gnu::packed]] NET_SIC_use_pet_egg : s_net_cmd {
    ItemSerial serial;
};
static_assert(sizeof(NET_SIC_abrase_stone) == 16 && sizeof(NET_SIC_use_luck_you) == 16);
static_assert(sizeof(NET_SIC_use_pet_egg) == 16);

struct [[gnu::packed]] NET_SIS_use_luck_you : s_net_cmd {
    int8_t luck;
    int8_t direction;
    // Starts at offset 10, straight after the two signed bytes; without packing it would move to
    // 12.
    uint32_t error;
};
static_assert(sizeof(NET_SIS_use_luck_you) == 14);

struct [[gnu::packed]] NET_SIS_use_pet_egg : s_net_cmd {
    Padding<8> unused;
    // Lies at offset 16, behind the padding, not directly after the header.
    int32_t result;
};
static_assert(sizeof(NET_SIS_use_pet_egg) == 20);

// Equipment, kungfu books and mounts. The items themselves move with NET_SIS_item_position_change_extend.

struct [[gnu::packed]] NET_SIC_equip : s_net_cmd {
    // Takes 4 bytes, as the kungfu slot does, so the serial is at offset 12 in both requests.
    EEquipPos slot;
    ItemSerial serial;
};
struct [[gnu::packed]] NET_SIC_equip_kungfu : s_net_cmd {
    EKungfuEquipPos slot;
    ItemSerial serial;
};
static_assert(sizeof(NET_SIC_equip) == 20 && sizeof(NET_SIC_equip_kungfu) == 20);

struct [[gnu::packed]] NET_SIC_unequip : s_net_cmd {
    // The cell and its padding fill the 4 bytes that the slot has in NET_SIC_equip, so the serial
    // stays at offset 12.
    ItemCell bagCell;
    Padding<2> unused;
    ItemSerial serial;
};
struct [[gnu::packed]] NET_SIC_unequip_kungfu : s_net_cmd {
    ItemCell bagCell;
    Padding<2> unused;
    ItemSerial serial;
};
static_assert(sizeof(NET_SIC_unequip) == 20 && sizeof(NET_SIC_unequip_kungfu) == 20);

// Shared by the four answers below. They add no members, so this one size check speaks for their
// layout, while each remains a type of its own.
struct [[gnu::packed]] EquipAnswer : s_net_cmd {
    int32_t error;
    ItemSerial serial;
};
static_assert(sizeof(EquipAnswer) == 20);
struct [[gnu::packed]] NET_SIS_equip : EquipAnswer {};
struct [[gnu::packed]] NET_SIS_unequip : EquipAnswer {};
struct [[gnu::packed]] NET_SIS_equip_kungfu : EquipAnswer {};
struct [[gnu::packed]] NET_SIS_unequip_kungfu : EquipAnswer {};

// The values 0, 1 and 2 travel as a byte in NET_SIC_Kungfu_Exp_Up, so the order must not change.
enum class KungfuMerge : uint8_t { InBag, WornSurvives, BagSurvives };

struct [[gnu::packed]] NET_SIC_Kungfu_Exp_Up : s_net_cmd {
    // With BagSurvives this is the worn book, so the survivor is `second`; in the other two modes
    // the survivor is `first`.
    ItemSerial first;  // the book that survives in the bag, or the worn one
    ItemSerial second; // the other
    KungfuMerge mode;
};
static_assert(sizeof(NET_SIC_Kungfu_Exp_Up) == 25);
// Bears neither an error nor a serial, so it tells no more than that the answer has come.
struct [[gnu::packed]] NET_SIS_Kungfu_Exp_Up : s_net_cmd {};

struct [[gnu::packed]] NET_SIC_Equip_ride : s_net_cmd {
    ItemSerial serial;
};
struct [[gnu::packed]] NET_SIC_UnEquip_ride : s_net_cmd {
    ItemSerial serial;
};
static_assert(sizeof(NET_SIC_Equip_ride) == 16 && sizeof(NET_SIC_UnEquip_ride) == 16);
// Unlike EquipAnswer, the two mount answers have no error and no serial.
struct [[gnu::packed]] NET_SIS_Equip_ride : s_net_cmd {};
struct [[gnu::packed]] NET_SIS_UnEquip_ride : s_net_cmd {};
