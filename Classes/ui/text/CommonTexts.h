// The texts that several features show with one meaning, and the numbers of such texts in the string table. The others
// stay with their user.
#pragma once

/// Plus the number of a class, it is the name of that class.
inline constexpr int kTextBeforeClassNames = 7;
inline constexpr int kTextDoNotAskAgain = 98;
inline constexpr int kTextBagFull = 161;
/// Asks whether to recharge.
inline constexpr int kTextNotEnoughGold = 164;
inline constexpr int kTextBannedWord = 189;
inline constexpr int kTextCannotMoveNow = 2101;

inline constexpr auto kTextInvitationSent = "邀请已发出，请等待";
