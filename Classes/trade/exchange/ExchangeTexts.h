// The exchange's texts: the numbers of those in the string table, and those that the code spells out.
#pragma once

#include <array>

namespace exchange_texts {

inline constexpr int kAskExchange = 2011;
inline constexpr int kNotEnoughMaterials = 111;

inline constexpr auto kExchange = "兑换";
inline constexpr auto kExchangeFailed = "兑换失败！";
/// The titles of the groups, by their tab.
inline constexpr std::array kGroupTitles{"额外兑换", "佣兵兑换", "节日兑换"};

} // namespace exchange_texts
