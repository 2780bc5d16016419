/*
 * Makes bad input from a seeded generator. Choices are drawn from the one random_, so a seed
 * repeats its damage only while the calls and their order stay the same; an added or removed draw
 * changes what follows. message() builds a spoiled message from nothing, while damaged() alters a
 * copy of a given file.
 */
#include "fuzz/Hostile.h"

#include <array>
#include <bit>
#include <cstdlib>
#include <cstring>
#include <fmt/core.h>
#include <limits>
#include <string>

namespace hostile {
namespace {

constexpr size_t kHeaderSize = 8;
/// How far a tail may run past the record.
constexpr size_t kLongestTail = 300;
constexpr size_t kMostFlips = 8;

} // namespace

uint64_t seed(std::string_view test, uint64_t fallback) {
    uint64_t chosen = fallback;
    if (const char* given = std::getenv("QIVO_FUZZ_SEED"))
        chosen = std::strtoull(given, nullptr, 0);
    fmt::print(stderr, "{}: seed {} (QIVO_FUZZ_SEED={} repeats it)\n", test, chosen, chosen);
    return chosen;
}

uint32_t Mischief::extremeWord() {
    // Limits of 16- and 32-bit integers, then the bits of floats that upset comparisons or
    // arithmetic, such as NaN; -1e30 is finite but far outside the range of a 32-bit int.
    static constexpr std::array<uint32_t, 14> kWords{
        0,
        1,
        0xFFFF'FFFF,
        0x7FFF'FFFF,
        0x8000'0000,
        0xFFFF,
        0x8000,
        0x7FFF,
        std::bit_cast<uint32_t>(std::numeric_limits<float>::quiet_NaN()),
        std::bit_cast<uint32_t>(std::numeric_limits<float>::infinity()),
        std::bit_cast<uint32_t>(-std::numeric_limits<float>::infinity()),
        std::bit_cast<uint32_t>(std::numeric_limits<float>::max()),
        std::bit_cast<uint32_t>(-1e30F),
        std::bit_cast<uint32_t>(std::numeric_limits<float>::denorm_min()),
    };
    return kWords[below(kWords.size())];
}

engine::Bytes Mischief::message(uint32_t id, size_t leastSize, Spoil spoil) {
    leastSize = std::max(leastSize, kHeaderSize);
    size_t length = leastSize + below(kLongestTail);
    // A leastSize of 20 gives 8 to 19 bytes: the header stays whole and at least one byte is
    // lacking. A message that is all header can't be cut.
    if (spoil == Spoil::CutShort)
        length = leastSize > kHeaderSize ? kHeaderSize + below(leastSize - kHeaderSize) : kHeaderSize;
    engine::Bytes bytes(length, spoil == Spoil::Ones ? 0xFF : 0);

    // Zeros and Ones keep their fill, and so does a rest of fewer than four bytes.
    for (size_t at = kHeaderSize; at + sizeof(uint32_t) <= length; at += sizeof(uint32_t)) {
        uint32_t word = 0;
        if (spoil == Spoil::ExtremeWords)
            word = extremeWord();
        else if (spoil == Spoil::SmallCounts)
            word = below(4) == 0 ? extremeWord() : static_cast<uint32_t>(below(6));
        else if (spoil == Spoil::RandomBytes || spoil == Spoil::CutShort)
            word = static_cast<uint32_t>(random_());
        else
            continue;
        std::memcpy(bytes.data() + at, &word, sizeof word);
    }
    // About one message in eight states an extreme size in place of its length.
    const auto size = static_cast<uint32_t>(below(8) == 0 ? extremeWord() : length);
    std::memcpy(bytes.data(), &id, sizeof id);
    std::memcpy(bytes.data() + sizeof id, &size, sizeof size);
    return bytes;
}

engine::Bytes Mischief::damaged(engine::ByteView file) {
    engine::Bytes bytes(file.begin(), file.end());
    // 0 cuts, 1 flips, 2 does both. A cut drops at least one byte and can leave none, and then
    // there is nothing to flip.
    const size_t how = below(3);
    if (how != 1 && !bytes.empty())
        bytes.resize(below(bytes.size()));
    if (how != 0 && !bytes.empty()) {
        // Makes 1 to 8 flips. The mask is never 0, so each flip changes its byte, though a later
        // one on the same byte can undo it.
        for (size_t flip = 0, flips = 1 + below(kMostFlips); flip < flips; ++flip)
            bytes[below(bytes.size())] ^= static_cast<uint8_t>(1 + below(255));
    }
    return bytes;
}

} // namespace hostile
