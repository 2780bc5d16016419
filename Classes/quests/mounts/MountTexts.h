// The mount window's own texts, and the numbers of its texts in the string table.
#pragma once

namespace mount_texts {

inline constexpr auto kRecharge = "充值";

inline constexpr int kAskTenItems = 95;
inline constexpr int kAskHundredIngots = 97;
inline constexpr int kAskRecharge = 164;
inline constexpr int kHelp = 2145;
inline constexpr int kTooFewItems = 2188;
inline constexpr int kTooFewForTen = 2189;
inline constexpr int kTooFewIngots = 2190;
inline constexpr int kTooFewForHundred = 2191;
inline constexpr int kBagFullForMount = 2221;

} // namespace mount_texts
