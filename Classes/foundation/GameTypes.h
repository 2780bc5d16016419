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
    EICT_Equip = 5,
    EICT_Kungfu = 13,
    EICT_DropTarget = 15,
    EICT_SkillSlot = 16,
    EICT_ForgePicker = 17,
    EICT_MercenaryBag = 18,
    EICT_MercenaryEquip = 19,
};
using enum EItemConType;
