// The running sum that zlib streams end with, worked out several bytes at a time where the processor can.
#pragma once

#include "core/Bytes.h"

#include <cstdint>

namespace engine {

/// The sum to start from.
inline constexpr uint32_t kAdler32Start = 1;

/// The sum `sum` continued over `bytes`: what zlib's adler32() gives, several times faster for large runs.
uint32_t adler32Of(uint32_t sum, ByteView bytes);

} // namespace engine
