// The VIP window's texts.
#pragma once

namespace vip_texts {

/// The privileges of every level, in the panel that the description button shows.
inline constexpr int kPrivileges = 2172;
/// Shown at the top level in place of the way to the next one.
inline constexpr int kTopLevelReached = 123;
/// "**" is the gold still to recharge and "*" the next level, replaced in that order.
inline constexpr int kToNextLevel = 320;

inline constexpr auto kVip = "VIP";
inline constexpr auto kLevelRewards = "级奖励";

} // namespace vip_texts
