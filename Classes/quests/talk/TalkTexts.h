// The texts of talking with an NPC.
#pragma once

namespace talk_texts {

inline constexpr auto kAccept = "接受任务";
inline constexpr auto kComplete = "完成任务";
inline constexpr auto kNotDone = "未完成";

} // namespace talk_texts
