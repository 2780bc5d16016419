// The texts of masters and prentices: numbers of the string table, and the few that the game writes out.
#pragma once

namespace prentice_texts {

// Applying to a master and taking a prentice.
inline constexpr int kYouAreMaster = 2233;
inline constexpr int kYouHaveMaster = 2234;
inline constexpr int kApplyLevel = 2235;
inline constexpr int kMasterTooYoung = 2236;
inline constexpr int kMasterFull = 2237;
inline constexpr int kMasterHasMaster = 2238;
inline constexpr int kMasterBusy = 2239;
inline constexpr int kMasterRefused = 2241;
inline constexpr int kMasterOffline = 2242;
inline constexpr int kTooManyPrentices = 2244;
inline constexpr int kPrenticeHasMaster = 2246;
inline constexpr int kPrenticeIsMaster = 2247;
inline constexpr int kPrenticeLevel = 2248;
inline constexpr int kPrenticeOffline = 2249;
inline constexpr int kPrenticeRefused = 2250;
inline constexpr int kPrenticeBusy = 2251;
inline constexpr int kNoSuchRole = 2266;
inline constexpr int kMasterGone = 2267;
inline constexpr int kTakeLevel = 2273;
inline constexpr int kNotInTeam = 2274;
inline constexpr int kMasterNotTeammate = 2278;
inline constexpr int kPrenticeNotTeammate = 2279;
inline constexpr int kMasterTooFar = 2285;
inline constexpr int kPrenticeTooFar = 2286;
inline constexpr int kMasterCoolingDown = 2289;
inline constexpr int kPrenticeCoolingDown = 2290;

// After a name.
inline constexpr int kWantsYouAsMaster = 2240;
inline constexpr int kIsYourPrentice = 2243;
inline constexpr int kWantsYouAsPrentice = 2252;
inline constexpr int kIsYourMaster = 2253;
inline constexpr int kLeftYou = 2259;

/// When a name arrives after the question: "**" is the name.
inline constexpr auto kLateApplication = "**想拜您为师，是否同意";
inline constexpr auto kLateInvitation = "**想收您为徒，是否同意";

// Parting; "**" is the name.
inline constexpr int kAskBreak = 2254;
inline constexpr int kYouLeft = 2256;
inline constexpr int kYouWereReleased = 2257;
inline constexpr int kReleased = 2258;
inline constexpr int kYouGraduated = 2260;
inline constexpr int kGraduated = 2261;

// Graduating.
inline constexpr int kNoMaster = 2268;
inline constexpr int kMastersDoNotGraduate = 2269;
inline constexpr int kGraduateLevel = 2270;
inline constexpr int kGraduateInTeam = 2271;
inline constexpr int kMasterNotHere = 2272;

// Teaching; "**" is the prentice.
inline constexpr int kTooStrongToTeach = 2262;
inline constexpr int kTaughtToday = 2263;
/// The experience follows.
inline constexpr int kYouWereTaught = 2264;
inline constexpr int kYouTaught = 2265;

// Coming and going.
inline constexpr int kMasterLoggedIn = 2281;
inline constexpr int kMasterLoggedOut = 2282;
/// "**" is the prentice.
inline constexpr int kPrenticeLoggedIn = 2283;
inline constexpr int kPrenticeLoggedOut = 2284;

} // namespace prentice_texts
