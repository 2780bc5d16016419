// The texts of rewards and the welfare window, and the numbers of their texts in the string table.
#pragma once

namespace reward_texts {

// A text like this goes to showTip as it stands. The constants whose names begin with kText are
// numbers and go to showTipText or uiText instead.
inline constexpr auto kSerialAccepted = "兑换成功请查看邮件!";
inline constexpr auto kCannotClaimYet = "不可领取";
inline constexpr auto kClaim = "领取";
inline constexpr auto kSignInDay = "连续签到第**天";
// The leading space belongs to the text and keeps it apart from a number put before it.
inline constexpr auto kHours = " 小时";
inline constexpr auto kPointsNow = "当前活跃度：";
inline constexpr auto kPointsNeeded = "需要活跃度 ";
inline constexpr auto kTakePart = "参加";
inline constexpr auto kLevelTooLow = "您当前等级不足";
inline constexpr auto kNoOfflineExp = "当前离线经验为0，无法领取";
inline constexpr auto kNoActivity = "当前没有活动";
inline constexpr auto kNotice = "提示";
inline constexpr auto kRecharge = "充值";
inline constexpr auto kCancel = "取消";

// Each number must match its entry in the string table; the compiler cannot notice a wrong one.
inline constexpr int kTextBagFull = 161;
inline constexpr int kTextClaimable = 317;
inline constexpr int kTextWaitForEarlier = 318;
inline constexpr int kTextClaimed = 319;
// Used for the online gifts, while signing in with a full bag shows kTextBagFull.
inline constexpr int kTextNoRoomForRewards = 2043;
inline constexpr int kTextSignedInToday = 2052;
inline constexpr int kTextNoSuchGift = 2073;
inline constexpr int kTextTaskDone = 2099;
inline constexpr int kTextAskRecharge = 2100;
inline constexpr int kTextPractising = 2101;
inline constexpr int kTextStalling = 2102;
inline constexpr int kTextCodeUnknown = 2157;
inline constexpr int kTextCodeUsed = 2158;
inline constexpr int kTextVitalityTooLow = 2160;
inline constexpr int kTextVitalityTaken = 2161;
inline constexpr int kTextSpendingClaimed = 2175;
inline constexpr int kTextSpendingTooLow = 2313;
// Shared by the contests and the spending rewards, where it answers result 1 in both.
inline constexpr int kTextRewardRefused = 6007;
inline constexpr int kTextContestNotYet = 6008;
inline constexpr int kTextContestTaken = 6009;
inline constexpr int kTextContestNoRank = 6010;
inline constexpr int kTextContestClaimed = 6011;

} // namespace reward_texts
