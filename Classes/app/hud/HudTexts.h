// The texts of the heads-up display and the mini map.
#pragma once

namespace hud_texts {

inline constexpr auto kNoAutoPlayInArena = "角斗场不允许挂机";
inline constexpr auto kIllegalCharacters = "包含有非法字符！";

} // namespace hud_texts
