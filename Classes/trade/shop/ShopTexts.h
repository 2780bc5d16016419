// The texts of the shops.
#pragma once

namespace shop_texts {

// The option of an NPC's menu.
inline constexpr auto kBuyGoods = "购买商品";
inline constexpr auto kAskSellAll = "杂物和低级装备将自动卖出，是否继续";

} // namespace shop_texts
