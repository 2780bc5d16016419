// Seeded mischief for the hostile-input tests: the seed that repeats a run, and damaged copies of messages and files.
#pragma once

#include "core/Bytes.h"

#include <cstdint>
#include <random>
#include <string_view>

namespace hostile {

/// QIVO_FUZZ_SEED when it is set, else `fallback`, so that a plain run repeats itself. It is printed at once, so that
/// even a run that a sanitizer ends says how to repeat it.
uint64_t seed(std::string_view test, uint64_t fallback);

/// The ways in which a message is spoiled.
enum class Spoil { CutShort, Zeros, Ones, ExtremeWords, SmallCounts, RandomBytes, kCount };

class Mischief {
public:
    explicit Mischief(uint64_t seed) : random_(seed) {}

    /// A message with this id, header first, whose body was meant to hold at least `leastSize` bytes with its header.
    engine::Bytes message(uint32_t id, size_t leastSize, Spoil spoil);
    /// The file cut at a random point, or with a few bytes flipped, or both.
    engine::Bytes damaged(engine::ByteView file);

    size_t below(size_t bound) { return bound == 0 ? 0 : std::uniform_int_distribution<size_t>(0, bound - 1)(random_); }
    std::mt19937_64& engine() { return random_; }

private:
    uint32_t extremeWord();

    std::mt19937_64 random_;
};

} // namespace hostile
