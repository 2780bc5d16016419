// The ids and kinds that every subsystem passes around.
#pragma once

#include <cstdint>

using RoleId = uint32_t;
using ItemTypeId = uint32_t;
using ItemSerial = int64_t;

/// What the server writes where a 32-bit id names nothing.
inline constexpr uint32_t kNoId = 0xFFFFFFFF;
inline constexpr ItemSerial kNoSerial = -1;

/// The kinds of place that hold items or take part in dragging them. Only the first four are the inventory's own.
enum class EItemConType : uint32_t {
    EICT_Null = 0,
    EICT_Bag = 1,
    EICT_Storage = 4,
    EICT_Equipment = 5,
    EICT_KungfuEquipment = 13,
    EICT_DropTarget = 15,
    EICT_Skill = 16,
    EICT_ItemPicker = 17,
    EICT_BagEquipment = 18,
    EICT_MercenaryEquipment = 19,
};
using enum EItemConType;
