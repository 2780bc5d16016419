// The texts of the item and equipment tips.
#pragma once

namespace tip_texts {

inline constexpr auto kEquip = "装备";
inline constexpr auto kTakeOff = "卸下";

// The item's name, then the count.
inline constexpr auto kAskSmelt = "您确定要熔炼{}*{}";

} // namespace tip_texts
