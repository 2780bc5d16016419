// The texts of the profile window: numbers of the string table, and those that the game writes out.
#pragma once

#include <array>

namespace profile_texts {

inline constexpr int kWarrior = 8;
inline constexpr int kMage = 9;
inline constexpr int kAssassin = 10;
/// The twelve signs in the order of their numbers: the eighth and the ninth have their texts the other way round.
inline constexpr std::array<int, 12> kConstellations{51, 52, 53, 54, 55, 56, 57, 59, 58, 60, 61, 62};
/// Also what a sign that is none of the twelve shows.
inline constexpr int kNone = 73;

/// The ranks by the highest value that each takes; any value above the last is kHighestRank.
struct RankBracket {
    int upTo;
    int textId;
};
inline constexpr std::array<RankBracket, 10> kRankBrackets{{{499, 73},
                                                            {1999, 63},
                                                            {4999, 64},
                                                            {12499, 65},
                                                            {31249, 66},
                                                            {78124, 67},
                                                            {195312, 68},
                                                            {488280, 69},
                                                            {1220702, 70},
                                                            {3051757, 71}}};
inline constexpr int kHighestRank = 72;

inline constexpr auto kMale = "男";
inline constexpr auto kFemale = "女";
inline constexpr auto kNobody = "无";

} // namespace profile_texts
