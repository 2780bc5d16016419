// The texts of the automatic play's settings.
#pragma once

namespace autoplay_texts {

// The minutes (kMinutes, or nothing), then the seconds.
inline constexpr auto kCooldown = "距离下次使用还有{}{}秒";
inline constexpr auto kMinutes = "{}分";

// Follows the range.
inline constexpr auto kRangeUnit = "码";

} // namespace autoplay_texts
