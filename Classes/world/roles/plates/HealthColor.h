// How much of a bar is filled, and in which colour.
#pragma once

#include "foundation/EngineNames.h"

#include <algorithm>

/// Red below a tenth of the maximum, `wounded` below three tenths, else `healthy`.
constexpr Color healthColor(int64_t hp, int64_t maxHp, Color wounded, Color healthy) {
    if (hp * 10 < maxHp)
        return engine::kRed;
    return hp * 10 < maxHp * 3 ? wounded : healthy;
}

/// The amber of the bars that roles carry.
inline constexpr Color kPlateWounded{255, 216, 0};

/// From 0 to 1; 0 for a maximum that is not positive.
constexpr float shareOf(int value, int maximum) {
    return maximum > 0 ? std::clamp(static_cast<float>(value) / static_cast<float>(maximum), 0.0F, 1.0F) : 0;
}
