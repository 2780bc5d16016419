// The texts of the inventory: arrivals, forging and renaming.
#pragma once

namespace inventory_texts {

// The item's name, then the count.
inline constexpr auto kGotItem = "您获得物品{}*{}";
inline constexpr auto kEnhanceFailed = "强化失败!";
inline constexpr auto kBagFullForUpgrade = "背包已满，请清理后再进行装备升级";
inline constexpr auto kNoMaterial = "材料不足";
inline constexpr auto kAskNewName = "请输入新角色名";

} // namespace inventory_texts
