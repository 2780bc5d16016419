// zlib streams: their running sum worked out several bytes at a time where the processor can, and whole streams of a
// known size inflated in one pass with that sum checked.
#pragma once

#include "core/Bytes.h"

#include <cstdint>
#include <span>

namespace engine {

/// The sum to start from.
inline constexpr uint32_t kAdler32Start = 1;

/// The sum `sum` continued over `bytes`: what zlib's adler32() gives, several times faster for large runs.
uint32_t adler32Of(uint32_t sum, ByteView bytes);

/// The two bytes that open a zlib stream: deflate, a window that inflating with the largest one reads, no preset
/// dictionary, and their check.
bool isZlibStreamHeader(ByteView bytes);

/// Whether `stream` opens with a zlib stream of exactly `plain.size()` bytes whose sum is right; they are then in
/// `plain`. Anything after the stream is ignored, as zlib's uncompress() ignores it.
bool inflateWhole(ByteView stream, std::span<uint8_t> plain);

/// For a zlib stream whose blocks are all stored, as deflate leaves bytes that it cannot shrink (a picture compressed
/// already): where inflateWhole() would give exactly `plainSize` bytes, moves them to the front of `stream`, cuts it to
/// them and gives true, so that they need no buffer of their own. Otherwise, for a stream with any other block or any
/// fault, leaves `stream` as it is and gives false.
bool unpackStoredInPlace(Bytes& stream, size_t plainSize);

} // namespace engine
