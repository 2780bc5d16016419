// The texts of the stalls.
#pragma once

namespace stall_texts {

inline constexpr auto kLevelTooLow = "您需要达到35级才可以进行摆摊";
inline constexpr auto kIncome = "收益：{}";
inline constexpr auto kUnitPrice = "单价：{}";

} // namespace stall_texts
