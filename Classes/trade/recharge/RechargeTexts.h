// The recharge windows' texts.
#pragma once

namespace recharge_texts {

// The spaces at the ends belong to the texts, since packMarkup() joins numbers and words without
// adding any of its own.
inline constexpr auto kDiamonds = "  钻石";
inline constexpr auto kFirstRechargeGift = " + 超值礼包";
inline constexpr auto kPlus = " + ";
inline constexpr auto kAmethysts = "紫水晶";
inline constexpr auto kRmb = "RMB  ";

inline constexpr auto kAskSupremePack = "是否要购买至尊礼包？";
inline constexpr auto kShortOfDiamonds = "钻石不足，是否充值？";
inline constexpr auto kBuy = "购买";
inline constexpr auto kRecharge = "充值";

} // namespace recharge_texts
