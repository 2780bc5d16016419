// The two ways of naming a map, as types that cannot be mixed up.
#pragma once

#include <cstdint>

/// The hash of a map's file name. Messages carry this.
enum class MapId : uint32_t {};

/// The number in a map's file name ("m12" is 12). Routes, triggers and the tables use this.
enum class MapNumber : int32_t {};

/// Stands for whichever map the player is on.
inline constexpr MapNumber kCurrentMap{-1};
