// The lucky draw's own texts, and the numbers of its texts in the string table.
#pragma once

namespace gamble_texts {

inline constexpr auto kRecharge = "充值";
inline constexpr auto kDailyCount = "每日旋转次数：";
inline constexpr auto kYouWon = "您获得物品";

inline constexpr int kFreeDrawNotYet = 110;
inline constexpr int kBagFull = 161;
inline constexpr int kNoDrawsLeft = 163;
inline constexpr int kAskRecharge = 164;
inline constexpr int kLogWon = 314;
inline constexpr int kLogTopPrize = 315;
inline constexpr int kNextFreeDraw = 316;
inline constexpr int kNoIngots = 400;
inline constexpr int kDailyLimitReached = 401;
inline constexpr int kNoBagCell = 402;
inline constexpr int kAskTenDraws = 2046;
inline constexpr int kAskOneDraw = 2098;

} // namespace gamble_texts
