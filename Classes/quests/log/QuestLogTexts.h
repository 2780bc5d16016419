// The texts of the quest log and the tracker.
#pragma once

namespace quest_log_texts {

// Follows a team member's name.
inline constexpr auto kOfflineSuffix = "(离线)";
inline constexpr auto kNoSuchQuest = "任务不存在";
inline constexpr auto kTooFarToTake = "距离过远，无法接取任务";
inline constexpr auto kLevelTooLow = "等级不够";
inline constexpr auto kTakenEnoughToday = "今日接取任务次数已满";
inline constexpr auto kNotInTeam = "组队状态无法接取该任务";
inline constexpr auto kTooFarToComplete = "距离过远，无法完成任务";

// The button that completes a quest at once.
inline constexpr auto kCompleteNow = "完成";

// A quest's state in the tracker.
inline constexpr auto kReady = "(完成)";
inline constexpr auto kWaiting = "(未完成)";
inline constexpr auto kOpensAtLevel = "({}级可接)";
inline constexpr auto kOffered = "(可接)";

} // namespace quest_log_texts
