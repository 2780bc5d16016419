// The texts of the string table with which the client and the server refuse a chat line.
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
