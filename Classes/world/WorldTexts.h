// The texts of the world controller: death, experience and the time away.
#pragma once

namespace world_texts {

inline constexpr auto kTextChooseRevival = "请选择复活方式";

// The p takes the price.
inline constexpr auto kTextChooseRevivalAtPrice = "请选择复活方式，原地复活会消耗p钻石或者紫水晶";

// The experience follows.
inline constexpr auto kGotExp = "您获得了经验";
inline constexpr auto kTextOfflineExpWaits = "你的离线时间已超过一小时，在奖励界面可以领取大量离线经验！";

// Takes the experience.
inline constexpr auto kWelcomeBack = "欢迎回来，您获得{}离线经验";

} // namespace world_texts
