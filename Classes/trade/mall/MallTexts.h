// The item mall's texts: the numbers of those in the string table, and its sounds.
#pragma once

namespace mall_texts {

/// Too few crystals for a purchase of the crystal sheet.
inline constexpr int kNotEnoughCrystals = 109;

// Refusals of a purchase, by the server's result code.
inline constexpr int kRefusedGone = 165;
inline constexpr int kRefused13 = 2226;
inline constexpr int kRefused59 = 2224;
inline constexpr int kRefused60 = 2225;
inline constexpr int kRefused201 = 232;

inline constexpr auto kSoundFreePurchase = "UISound/miandan";
inline constexpr auto kSoundFreeRefused = "SkillSound/baofengxue";
inline constexpr auto kSoundWindowShown = "NPCTalk/19";

} // namespace mall_texts
