// The texts of the chat: its own, and the numbers of the string table's with which the client and the server refuse
// a line.
#pragma once

inline constexpr int kTextChannelClosed = 175;
inline constexpr int kTextLeadingBlank = 176;
inline constexpr int kTextChatRefused = 177;
inline constexpr int kTextListenerOffline = 178;
inline constexpr int kTextLineTooLong = 179;
inline constexpr int kTextNoLoudspeakerItem = 233;
inline constexpr int kTextNoPaidChatItem = 234;
inline constexpr int kTextChatTooSoon = 2029;
inline constexpr int kTextEmptyLine = 2047;

// The links of a challenge: the caption, then the call, whose brackets are already markup.
inline constexpr auto kTextSoloChallenge = "天梯solo";
inline constexpr auto kTextSoloChallengeCall = "&lt;谁来与我决一死战！&gt;";
inline constexpr auto kTextTrioChallenge = "3v3专业黑";
inline constexpr auto kTextTrioChallengeCall = "&lt;尔等敢应战否！&gt;";

/// Follows the level at which the next function opens.
inline constexpr auto kTextOpensAtLevel = "级开启";
inline constexpr auto kCaptionBuy = "购买";
