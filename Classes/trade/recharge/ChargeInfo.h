// A tier of the recharge rewards, as the table "ChargeInfo" gives it for the local player's sex and class.
#pragma once

#include <array>
#include <cstdint>
#include <string>

struct ChargeInfo {
    static constexpr int kTierCount = 12;
    static constexpr int kRewardCount = 8;

    /// The total recharged gold at which the tier is reached; -1 when the table has no such row.
    int32_t gold = -1;
    uint8_t sex = 0;
    uint8_t roleClass = 0;
    std::array<int32_t, kRewardCount> items{};
    std::array<int32_t, kRewardCount> counts{};
    std::string description;
};

/// Empty without a local player, for another tier, or for a role of no known class.
ChargeInfo readChargeInfo(int tier);

/// The tier that the account's total recharged gold has come to.
int currentChargeTier();
