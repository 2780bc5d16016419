// The ladder's own texts, and the numbers of its texts in the string table.
#pragma once

namespace ladder_texts {

inline constexpr auto kNoMatchesLeft = "今日匹配次数已满";
inline constexpr auto kScoreTooLow = "积分不足，无法兑换";
inline constexpr auto kCancelFirst = "请先取消匹配";
inline constexpr auto kSoloMatch = "单人匹配";
inline constexpr auto kPartyMatch = "多人匹配";
inline constexpr auto kCancelMatch = "取消匹配";
inline constexpr auto kFighting = "对战中";
inline constexpr auto kMatching = "匹配中.";
inline constexpr auto kLeaveParty = "退出";
inline constexpr auto kKickMember = "踢出";
inline constexpr auto kRevivesIn = "秒后复活";
inline constexpr auto kDot = ".";

inline constexpr int kTextQueuedAlready = 112;
inline constexpr int kTextTimeLeft = 122;
inline constexpr int kTextTeamTooLarge = 126;
inline constexpr int kTextBagFull = 161;
inline constexpr int kTextMemberBandHigher = 2197;
inline constexpr int kTextMemberBandLower = 2198;
inline constexpr int kTextSoloChallenge = 2202;
inline constexpr int kTextTrioChallenge = 2203;
inline constexpr int kTextRules = 6123;
/// The class texts follow this number: 8 warrior, 9 mage, 10 assassin.
inline constexpr int kTextClassBefore = 7;

} // namespace ladder_texts
