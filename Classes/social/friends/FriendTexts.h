// The texts of the friends and of the friend window: numbers of the string table, and those that the game writes out.
#pragma once

namespace friend_texts {

// Takes the name.
inline constexpr auto kAskBlacklist = "将{}拉黑";
inline constexpr auto kNameCopied = "昵称复制成功！";

inline constexpr int kIsBlacklisted = 2215;
inline constexpr int kIsFriend = 2216;
/// The class names follow this number: 8, 9 and 10 for the classes 1 to 3.
inline constexpr int kClassNamesBefore = 7;

inline constexpr auto kOfflineNoEquipment = "对方不在线，无法查看装备！";
inline constexpr auto kOffline = "对方不在线！";
inline constexpr auto kDelete = "删除";
inline constexpr auto kMale = "男";
inline constexpr auto kFemale = "女";
inline constexpr auto kNoPage = "-----";

} // namespace friend_texts
