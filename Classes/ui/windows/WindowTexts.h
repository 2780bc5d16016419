// The texts of the window frame.
#pragma once

namespace window_texts {

// The captions of the frame's tabs, from the left.
inline constexpr auto kTabBack = "返回";
inline constexpr auto kTabRole = "角色";
inline constexpr auto kTabAttributes = "属性";
inline constexpr auto kTabSkills = "技能";
inline constexpr auto kTabGuild = "公会";
inline constexpr auto kTabFriends = "好友";
inline constexpr auto kTabStrengthen = "强化";
inline constexpr auto kTabMount = "光环";
inline constexpr auto kTabAuction = "寄卖";
inline constexpr auto kTabSystem = "系统";

} // namespace window_texts
