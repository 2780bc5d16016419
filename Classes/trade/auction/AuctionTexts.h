// The auction's texts: the numbers of those in the string table, and the few that the code spells out.
#pragma once

namespace auction_texts {

// Refusals of a sale, by the server's result code.
inline constexpr int kSaleRefused1 = 343;
inline constexpr int kSaleRefused2 = 344;
inline constexpr int kSaleRefused3 = 345;
inline constexpr int kSaleRefused4 = 346;
inline constexpr int kSaleRefused10 = 347;
inline constexpr int kSaleRefused12 = 349;
/// A purchase refused with the code that has a text of its own.
inline constexpr int kPurchaseRefused17 = 182;

/// Asks whether to buy: "*" is the price, then "**" the item's name.
inline constexpr int kAskBuy = 99;
inline constexpr int kPriceTooLow = 125;
inline constexpr int kNothingToTakeBack = 351;
inline constexpr int kOwnPageHint = 6110;
inline constexpr int kSellPageHint = 6111;

inline constexpr auto kRecharge = "充值";
inline constexpr auto kBuy = "购买";

} // namespace auction_texts
