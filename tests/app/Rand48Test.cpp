#include "app/Rand48.h"

#include <gtest/gtest.h>

#include <cstdlib>

// The map-change tips and the suggested names depend on drawing what the C library's generator would draw.
TEST(Rand48, DrawsWhatTheProcessGeneratorDrawsAfterTheSameSeed) {
    for (const uint32_t seed : {0U, 1U, 1718186400U, 0xFFFFFFFFU}) {
        srand48(seed);
        Rand48 chance(seed);
        for (const int bound : {29, 999, 2, 29}) {
            const auto expected = static_cast<int>(lrand48() % bound);
            EXPECT_EQ(chance.below(bound), expected) << seed << " " << bound;
        }
    }
}
