// The texts of the login screens.
#pragma once

namespace login_texts {

inline constexpr auto kServerListFailed = "加载服务器列表失败，是否重新加载？";

// The stars take the number of players ahead.
inline constexpr auto kQueueAhead = "前面还有**个玩家在排队，请耐心等待！";

// The version follows.
inline constexpr auto kVersionCaption = "版本号：";
inline constexpr auto kUnderMaintenance = "当前服务器正在维护中......";

} // namespace login_texts
