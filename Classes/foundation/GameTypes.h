// The ids that every subsystem passes around.
#pragma once

#include <cstdint>

using RoleId = uint32_t;
using ItemTypeId = uint32_t;
using ItemSerial = int64_t;

/// What the server writes where a 32-bit id names nothing.
inline constexpr uint32_t kNoId = 0xFFFFFFFF;
inline constexpr ItemSerial kNoSerial = -1;
