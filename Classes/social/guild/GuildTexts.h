// The texts of the guild, and the numbers of those that its window takes from the string table.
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

// The window's.
inline constexpr auto kBackToGuild = "返回公会";
inline constexpr auto kEditNotice = "修改公告";
inline constexpr auto kOnlyLeadersEditNotice = "只有会长和副会长才可修改公告";
inline constexpr auto kLeaderMustHandOver = "会长需先移交职位，才可退出公会！";
inline constexpr auto kJuniorSacrifice = "初级献祭";
inline constexpr auto kMiddleSacrifice = "中级献祭";
inline constexpr auto kSeniorSacrifice = "高级献祭";
inline constexpr auto kPostTooLow = "你的职位太低无法操作！";
inline constexpr auto kEmptyInput = "内容不能为空";
inline constexpr auto kDigitsOnly = "请输入数字！";
inline constexpr auto kAboveTopLevel = "超出最高等级！";
inline constexpr auto kOnline = "在线";
inline constexpr auto kOffline = "离线";
inline constexpr auto kVipFormat = "VIP {}";
inline constexpr auto kCannotDismissSelf = "无法对自己撤职。";
inline constexpr auto kCannotExpelSelf = "无法开除自己。";
inline constexpr auto kAskGoToApollosa = "是否要到阿波罗撒？";
inline constexpr auto kAskGoToHuangyu = "是否要到慌狱林地？";

// Texts of the string table.
inline constexpr int kNoApplicants = 57;
inline constexpr int kJuniorSacrificeQuestion = 70;
inline constexpr int kMiddleSacrificeQuestion = 71;
inline constexpr int kSeniorSacrificeQuestion = 72;
inline constexpr int kAskLeave = 93;
inline constexpr int kOnlyLeadersSignUp = 226;
inline constexpr int kSiegeDescription = 234;
inline constexpr int kMemberOffline = 2019;
inline constexpr int kBlacklisted = 2215;
inline constexpr int kAlreadyFriend = 2216;
/// The names of the classes follow it, one for each class from 1.
inline constexpr int kClassNames = 7;

} // namespace guild_texts
