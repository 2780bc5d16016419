// The texts of the skill book and of a skill's introduction.
#pragma once

namespace skill_book_texts {

inline constexpr auto kTitleToOpen = "开启条件";
inline constexpr auto kTitleToRaise = "升级条件";

// The material follows.
inline constexpr auto kNeedsItem = "需要物品：";

// The level follows.
inline constexpr auto kLevelCaption = "等级：";

// Between the skill that opens this one and the level it needs.
inline constexpr auto kOpensOnReaching = "达到";

// Follows that level.
inline constexpr auto kOpensAfterLevel = "级后将自动开启";

// The level follows.
inline constexpr auto kNeedsSkillLevel = "需要技能等级：";
inline constexpr auto kTextAtTopLevel = "已是最高等级无法继续升级！";
inline constexpr auto kTextNoMaterial = "升级材料不足！";
inline constexpr auto kTextAskNoMore = "不再提示！";

// The captions of the button.
inline constexpr auto kOpen = "开启";
inline constexpr auto kRaise = "升级";

} // namespace skill_book_texts
