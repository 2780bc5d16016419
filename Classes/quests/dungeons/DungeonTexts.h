// The texts of instances and dungeons, and the numbers of their texts in the string table.
#pragma once

namespace dungeon_texts {

inline constexpr auto kAlreadyHere = "你已经在这里了。。。";
inline constexpr auto kFinished = "已完成";
inline constexpr auto kNextStage = "挑战下一关";
/// After the seconds that an instance took.
inline constexpr auto kSecondsSuffix = "S";

/// After the whole seconds of the countdown to an instance's result.
inline constexpr int kTextCountdownSuffix = 61;
inline constexpr int kTextLevelTooLow = 238;
inline constexpr int kTextBusyPractising = 2101;
inline constexpr int kTextBusyStall = 2102;
inline constexpr int kTextPosthouseRefused = 2132;
inline constexpr int kTextSweepNotPassed = 2205;
inline constexpr int kTextSweepNoEntries = 2206;
inline constexpr int kTextSweepRunning = 2207;
/// The money of a dungeon, with "*", "**" and so on for its amounts.
inline constexpr int kTextDungeonMoney = 324;

} // namespace dungeon_texts
