// The texts of the roles.
#pragma once

namespace role_texts {

// The owner's name, then the creature's.
inline constexpr auto kSummoned = "{}的{}";

// The names of the classes.
inline constexpr auto kWarrior = "战士";
inline constexpr auto kMage = "法师";
inline constexpr auto kAssassin = "刺客";

// Takes the number of casts.
inline constexpr auto kMulticast = "{}x  多重施法！！！";
inline constexpr auto kDodge = "闪躲";

// Where the text of a raised mount takes the name of its stage.
inline constexpr auto kStagePlaceholder = "*星";
inline constexpr auto kCastleGuildSuffix = "<王者>";

} // namespace role_texts
