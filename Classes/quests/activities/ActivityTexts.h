// The activities' own texts, and the numbers of their texts in the string table.
#pragma once

namespace activity_texts {

inline constexpr auto kNoActivity = "当前没有活动";
inline constexpr auto kLeaveHere = "是否要离开此地？";
inline constexpr auto kSureTo = "确定";
inline constexpr auto kJoin = "要参加";
inline constexpr auto kActivity = "活动";
inline constexpr auto kYesterdaysRank = "您昨日排名：%d";
inline constexpr auto kNotRanked = "您当前不在排名内";

inline constexpr int kTextNotOpen = 31;
inline constexpr int kTextOver = 33;
inline constexpr int kTextRunning = 34;
inline constexpr int kTextInPractice = 2101;
inline constexpr int kTextInStall = 2102;
/// The descriptions of the seven contests of a new server follow this one.
inline constexpr int kTextFirstContest = 6000;

} // namespace activity_texts
