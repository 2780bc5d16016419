// The numbers of the team's texts in the string table.
#pragma once

namespace team_texts {

inline constexpr int kLadderTeamFull = 127;
inline constexpr int kTeamIsFull = 200;
inline constexpr int kAlreadyTeammate = 201;
inline constexpr int kHasTeam = 202;
inline constexpr int kNotLeader = 203;
inline constexpr int kNotTeammate = 205;
inline constexpr int kOffline = 206;
inline constexpr int kAskLeave = 208;
inline constexpr int kInviteeBusy = 210;
inline constexpr int kJoined = 211;
inline constexpr int kLeaderRefused = 212;
inline constexpr int kApplied = 214;
inline constexpr int kLeaderBusy = 215;
// Stands alone, like kDissolved and kYouLeft: endTeam shows each of the three as a tip after the
// roster and its views are cleared.
inline constexpr int kYouWereExpelled = 216;
inline constexpr int kDissolved = 217;
inline constexpr int kYouLead = 218;
inline constexpr int kYouLeft = 221;
inline constexpr int kHasNoTeam = 236;
inline constexpr int kLockedByLadder = 2305;

// A name follows these.
inline constexpr int kAskExpel = 204;
// The name is appended to the text here, whereas in the next group the text is appended to the
// name.
inline constexpr int kAskHandOver = 207;

// These follow a name.
inline constexpr int kInvitesYou = 209;
inline constexpr int kWantsToJoin = 213;
// changeLeader puts the front member's name before this text.
inline constexpr int kNowLeads = 219;
// setOnline picks between this and kCameOnline by its flag.
inline constexpr int kWentOffline = 220;
// Passed to removeMember, as kWasExpelled is, to tell a departure from an expulsion.
inline constexpr int kLeft = 222;
inline constexpr int kCameOnline = 223;
inline constexpr int kRefusedYou = 224;
inline constexpr int kStrangerInvitesYou = 225;
inline constexpr int kWasExpelled = 237;

// The buttons of an invitation.
inline constexpr auto kAgree = "同意";
inline constexpr auto kRefuse = "拒绝";

} // namespace team_texts
