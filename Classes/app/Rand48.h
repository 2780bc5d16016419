// The numbers that lrand48() gives after srand48(seed), without touching the generator of the process.
#pragma once

#include <array>
#include <cstdint>
#include <cstdlib>

class Rand48 {
public:
    explicit Rand48(uint32_t seed) : state_{kLowWord, static_cast<uint16_t>(seed), static_cast<uint16_t>(seed >> 16)} {}

    /// From 0 to bound - 1.
    int below(int bound) { return static_cast<int>(nrand48(state_.data()) % bound); }

private:
    static constexpr uint16_t kLowWord = 0x330E;

    std::array<uint16_t, 3> state_;
};
