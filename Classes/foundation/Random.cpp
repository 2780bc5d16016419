/*
 * Draws all numbers from one generator, so seedRandom() fixes the sequence that both functions
 * share.
 */
#include "foundation/Random.h"

#include <cmath>
#include <random>

namespace {

std::minstd_rand& generator() {
    static std::minstd_rand generator(std::random_device{}());
    return generator;
}

} // namespace

int randomBelow(int bound) {
    // Both ends are included: a bound of 6 gives 0 to 5.
    return bound > 0 ? std::uniform_int_distribution(0, bound - 1)(generator()) : 0;
}

float randomBetween(float low, float high) {
    return std::lerp(low, high, std::uniform_real_distribution<float>()(generator()));
}

void seedRandom(unsigned seed) {
    generator().seed(seed);
}
