// The texts of the character window.
#pragma once

namespace character_texts {

// In place of the worn title's name.
inline constexpr auto kNoTitle = "无";
inline constexpr auto kUseTitle = "使用";
inline constexpr auto kNotActivated = "未激活";

} // namespace character_texts
