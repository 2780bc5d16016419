// The texts of the friends and the social window.
#pragma once

namespace friend_texts {

// Takes the name.
inline constexpr auto kAskBlacklist = "将{}拉黑";
inline constexpr auto kNameCopied = "昵称复制成功！";

} // namespace friend_texts
