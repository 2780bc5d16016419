// The texts of creating, choosing and entering with a role.
#pragma once

namespace role_entry_texts {

inline constexpr auto kNameEmpty = "名字不能为空";
inline constexpr auto kRenameTooSoon = "角色改名天数限制";
inline constexpr auto kNotEnoughDiamonds = "钻石不足";
inline constexpr auto kLeaderCannotDelete = "会长无法删除！";

// The old name, then the new one.
inline constexpr auto kAskRename = "确定要花费300钻石将{}更名为{}";
inline constexpr auto kEnterFailed = "进入游戏失败，请稍后再试";
inline constexpr auto kCreateRole = "创建角色";

} // namespace role_entry_texts
