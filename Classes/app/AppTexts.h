// The texts of start-up and of the main loop.
#pragma once

namespace app_texts {

inline constexpr auto kDisconnected = "你已经掉线，请重新连接！";

} // namespace app_texts
