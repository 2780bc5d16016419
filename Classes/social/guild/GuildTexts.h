// The texts of the guild.
#pragma once

namespace guild_texts {

// Who is appointed, when it is the player.
inline constexpr auto kYou = "您";

// Who, then the post.
inline constexpr auto kAppointed = "{}在公会中被任命为{}";

// Who, then the old post.
inline constexpr auto kPostRemoved = "{}公会撤除了{}职位";
inline constexpr auto kYouWereExpelled = "你被踢出了公会。";

// Takes the name.
inline constexpr auto kJoined = "{}加入了您的行会";
inline constexpr auto kOfferedToday = "您今天已经献祭过了";
inline constexpr auto kAlreadyApplied = "您已在行会招募榜中，无法再次申请";
inline constexpr auto kAlreadyMember = "您已在行会中不能再次申请加入";
inline constexpr auto kLevelTooLow = "您的等级不足，无法加入行会";

// Who invites, then the guild.
inline constexpr auto kInvitesYou = "{}希望您加入工会{}";
inline constexpr auto kNoSuchMember = "公会中没有改成员！";
inline constexpr auto kNotYourself = "您无法任命自己";
inline constexpr auto kCannotRecruit = "您没有招人的权限";

// Takes the name.
inline constexpr auto kAskHandOver = "您确定要移交会长给{}";

} // namespace guild_texts
