// The texts of the pop-ups that offer a new item.
#pragma once

namespace popup_texts {

inline constexpr auto kOpenNow = "立即开启";
inline constexpr auto kEquipNow = "立即装备";
inline constexpr auto kUseNow = "立即使用";

} // namespace popup_texts
