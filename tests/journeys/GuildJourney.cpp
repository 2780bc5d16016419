/*
 * Plays the guild's rules without its window: the tests call the client's guild manager directly
 * and check the requests it sends, the tips it shows and the state it keeps. GuildAnswers plays
 * the server and holds the sample guilds, which a test may change before or during play. Where an
 * exact message matters, the test builds its bytes by hand and sends them, which changes the
 * client's copy but not the sample guilds. Requests pile up until they are expected or forgotten,
 * so tests clear them before they check what one call sends.
 */
#include "journeys/SocialJourney.h"

#include "items/SampleInventory.h"
#include "social/chat/ChatMgr.h"
#include "social/guild/GuildAnswers.h"
#include "world/roles/LocalPlayer.h"
#include "world/roles/RoleRegistry.h"

using testing::IsEmpty;
using enum EGuildMemberPos;

namespace {

constexpr uint32_t kRainTower = GuildAnswers::kFirstGuildId;
constexpr ItemTypeId kCharter = 1400060;

class GuildJourney : public SocialJourney {
protected:
    GuildAnswers& guilds() { return server().feature<GuildAnswers>(); }

    // The position is written into the sample guild before the town is entered, so that the first
    // member list already carries it. The requests of the entry are then forgotten, leaving only
    // those that the test causes.
    void enterAs(EGuildMemberPos position) {
        guilds().guilds.at(kRainTower).members[kSelf] = position;
        enterTown();
        waitUntil([] { return !guild().members().empty(); }, "the member list");
        forgetRequests();
    }

    // Sets the level and the funds in the client's copy alone, as one byte at 24 and a number at
    // 32. The sample guild keeps its own figures.
    void setFigures(uint8_t level, int funds) {
        send(LiteralBytes("NET_SIS_synchronize_guild_info", 54).at(24, level).at(32, funds));
    }
};

} // namespace

TEST_F(GuildJourney, EachInvitationBoxAnswersItsOwnInviterAndLeavingForgetsTheGuild) {
    enterTown();
    sendWords("NET_SIS_guild_join_request", {900, kRainTower});
    // The invitation of role 900 opens no box, unlike those of Crane and Shadow below.
    EXPECT_FALSE(hasText("希望您加入工会"));

    actOn(kCrane, "onGuanZhuBtnPressed");
    waitText("云中鹤希望您加入工会听雨楼");
    // The name looks like markup on purpose: the box must show it letter by letter instead of
    // breaking the line.
    guilds().guilds[8] = {.id = 8, .name = "<br/>", .members = {{kShadow, Leader}}};
    guilds().inviteFrom(kShadow);
    waitText("夜无影希望您加入工会<br/>");
    // Two boxes are open and the later one, Shadow's, lies on top. Cancelling it must send 1 with
    // Shadow and guild 8, and confirming the one beneath must send 0 with Crane and the first
    // guild. Mixing them up would join the wrong guild.
    tapText("取消");
    expectWords("NET_SIC_guild_join_request_result", {1, kShadow, 8});
    tapText("确定");
    expectWords("NET_SIC_guild_join_request_result", {0, kCrane, kRainTower});

    waitUntil([] { return guild().members().size() == 10 && !guild().notice().empty(); });
    EXPECT_EQ(localPlayer()->getGuildId(), kRainTower);
    EXPECT_EQ(guild().ownGuild().name, "听雨楼");
    EXPECT_EQ(guild().ownGuild().leaderName, "云中鹤");
    EXPECT_EQ(guild().ownGuild().memberLimit, 70);
    actOn(kMoon, "onRuHuiBtnPressd");
    expectTip("只有会长和副会长才能邀请入会");

    // The sample guild is changed first; the broadcast carries no data, so the client learns of
    // the new position only after it.
    guilds().guilds.at(kRainTower).members[kSelf] = ViceLeader;
    sendWords("NET_SIS_guild_trunover_broad", {});
    waitUntil([] { return guild().localMember().position == ViceLeader; });
    guild().sendLeaveGuild();
    waitUntil([] { return !guild().hasGuild(); });
    // The membership is kept in several places, in the player as well as in the guild manager, and
    // leaving must reset each of them.
    EXPECT_EQ(localPlayer()->getGuildId(), kNoId);
    EXPECT_EQ(localPlayer()->guildPosition, 0);
    EXPECT_EQ(guild().localMember().position, Unknown);
    EXPECT_EQ(guild().getLocalPlayerInfo().position, Unknown);
    EXPECT_EQ(guild().notice(), "");
}

TEST_F(GuildJourney, AFounderRecruitsAppointsAndHandsOver) {
    enterTown();
    guild().sendCreateGuild("青云门");
    expectTip("创建公会需要一枚建帮令");
    SampleInventory& inventory = server().feature<SampleInventory>();
    inventory.give(kCharter);
    // Kept because the founding request names the very charter that is spent.
    const ItemSerial serial = inventory.firstOfType(kCharter)->item.serial;
    step();
    // Empty, seven characters where six are allowed, a forbidden word, a blank within the name,
    // and a name that a sample guild already bears.
    const std::pair<const char*, const char*> badNames[] = {{"", "请先输入要发送的内容"},
                                                            {"一二三四五六七", "最多只能输入6个字"},
                                                            {"外挂帮", "内容含有不当词语"},
                                                            {"a b", "内容含有不当词语"},
                                                            {"听雨楼", "这个公会名已被使用"}};
    for (const auto& [name, tip] : badNames) {
        guild().sendCreateGuild(name);
        expectTip(tip);
    }
    // Clears what the refused names may have sent, so that the request read next belongs to the
    // good name.
    forgetRequests();
    guild().sendCreateGuild("一二三四五六");
    // The serial takes bytes 8 to 15 and the name starts at 16. Six characters of two bytes and a
    // closing zero of two bytes make 16 + 12 + 2 = 30.
    EXPECT_EQ(expectRequestBytes("NET_SIC_guild_create"),
              LiteralBytes("NET_SIC_guild_create", 30).at(8, serial).utf16(16, "一二三四五六").bytes());
    waitUntil([] { return guild().localMember().position == Leader; });

    actOn(kMoon, "onRuHuiBtnPressd");
    expectWords("NET_SIC_guild_join_request", {kMoon});
    waitUntil([] { return social().has_friend(kMoon) && guild().members().size() == 2; });
    EXPECT_THAT(*ChatMgr::getInstance()->GetChatInfoByChannel(EReceiveChatChannel::System),
                testing::Contains(testing::Field(&s_receive_chat_info::text, "月如霜加入了您的行会")));

    // Three targets in turn: the founder, a role outside the guild and a real member. Only the
    // last leads to a request, in which the vice leader's position travels as 2.
    guild().sendGuildAppoint(kSelf, ViceLeader);
    expectTip("您无法任命自己");
    guild().sendGuildAppoint(kShadow, ViceLeader);
    expectTip("公会中没有改成员！");
    guild().sendGuildAppoint(kMoon, ViceLeader);
    expectWords("NET_SIC_guild_appoint", {kMoon, 2});
    expectTip("月如霜在公会中被任命为副会长");
    guild().sendGuildDismiss(kMoon);
    expectTip("月如霜公会撤除了副会长职位");

    // Both questions are open at once and Shadow's is on top, so the first confirmation is refused
    // for a role outside the guild. The second must still hand over to Moon.
    guild().sendTrunover(kMoon, "月如霜");
    guild().sendTrunover(kShadow, "夜无影");
    tapText("确定");
    expectTip("公会中没有改成员！");
    tapText("确定");
    expectWords("NET_SIC_guild_trunover", {kMoon, 0});
    waitUntil([] { return guild().get_Member(Leader) == kMoon; });

    sendWords("NET_SIS_guild_kick_broad", {kSelf});
    expectTip("你被踢出了公会。");
    EXPECT_FALSE(guild().hasGuild());
}

TEST_F(GuildJourney, TheListIsSortedAndRemembersApplications) {
    enterTown();
    // Two records of 149 bytes follow a head of 12, so the second starts at 161. Within a record
    // the id comes first, the level at 4, the member count at 5, the sign-up mark at 17 and the
    // name at 21.
    LiteralBytes list("NET_SIS_get_all_guild_info", 12 + 2 * 149);
    list.at(8, 2).at(12, 5).at<uint8_t>(16, 1).at(17, 3).at(29, 1).utf16(33, "小帮");
    list.at(161, 6).at<uint8_t>(165, 2).at(166, 70).at(170, 9).utf16(182, "大帮").utf16(246, "帮主");
    send(list);
    const GuildInfo first = guild().getAllGuilds().at(0);
    // The guild sent second comes out first, as it has the higher level and more members. Its
    // count of 70 is cut to the limit of 60.
    EXPECT_EQ(std::tuple(first.name, first.leaderName, first.memberCount, first.memberLimit, first.listNumber),
              std::tuple("大帮", "帮主", 60, 60, 9));
    ASSERT_EQ(guild().siegeSignUps().size(), 1);
    EXPECT_EQ(guild().siegeSignUps()[0].name, "小帮");

    std::string longText;
    while (longText.size() < 600)
        longText += "长";
    send(LiteralBytes("NET_SIS_get_guild_symbol", 412).at(8, 5).utf16(12, longText));
    // The loop stops at 200 characters of three bytes, 600 in all. The client keeps 510 bytes,
    // which is 170 whole characters, so the cut splits none.
    EXPECT_EQ(guild().findGuildDate(5).symbol, longText.substr(0, 510));

    guild().sendJoinGuild(5);
    expectWords("NET_SIC_join_guild_recruit", {kSelf, 5});
    // An answer of 0 marks guild 5 as applied for. The 160 for guild 6 only brings a tip, so a
    // single application remains.
    sendWords("NET_SIS_join_guild_recruit", {5, 0});
    sendWords("NET_SIS_join_guild_recruit", {6, 160});
    expectTip("您已在行会招募榜中，无法再次申请");
    std::vector<GuildInfo> applied;
    guild().getStateAskFor(applied);
    ASSERT_EQ(applied.size(), 1);
    EXPECT_EQ(applied[0].guildId, 5);
    sendWords("NET_SIS_leave_guild_recruit", {0});
    EXPECT_FALSE(guild().findGuildDate(5).applied);

    guild().sendJoinGuild(kRainTower);
    expectTip("你的入会申请已通过");
    waitUntil([] { return guild().hasGuild(); });
    guild().sendSomebodyJoin(900);
    expectTip("您没有招人的权限");
}

TEST_F(GuildJourney, UpgradesAndTextsAreCheckedBeforeTheyAreSent) {
    enterAs(ViceLeader);
    // Each sum is one short of the price, 10,000 at level 1 and 2,560,000 at level 9. At level 10
    // the limit counts, however much money there is.
    const std::tuple<uint8_t, int, const char*> refused[] = {
        {1, 9999, "公会资金不足"}, {9, 2'559'999, "公会资金不足"}, {10, 9'000'000, "公会已达到最高等级"}};
    for (const auto& [level, funds, tip] : refused) {
        setFigures(level, funds);
        guild().sendUpgradeGuild();
        expectTip(tip);
    }
    expectNoRequest<NET_SIC_upgrede_level>();
    setFigures(9, 2'559'999);
    // Adds 1 to the funds, which makes exactly 2,560,000 and lets the upgrade through.
    sendWords("NET_SIS_Guild_msg", {1});
    guild().sendUpgradeGuild();
    expectWords("NET_SIC_upgrede_level", {0});

    guild().sendGuildBring(std::string(21, 'x'));
    expectTip("最多只能输入20个字");
    guild().sendGuildBring(std::string(20, 'x'));
    EXPECT_EQ(expectRequestBytes("NET_SIC_guild_symbol"),
              LiteralBytes("NET_SIC_guild_symbol", 51).utf16(8, std::string(20, 'x')).bytes());
    guild().sendModifyGuild("今晚攻城");
    waitUntil([] { return guild().notice() == "今晚攻城"; });
}

TEST_F(GuildJourney, TheDescriptionTheMembersAndTheApplicantsFollowTheServer) {
    enterAs(ViceLeader);
    // Held so that the server's own member list cannot replace the one built by hand below.
    server().holdAnswer<NET_SIC_guild_get_all_member>();
    LiteralBytes state("NET_SIS_get_role_init_state_guild", 793);
    state.at(8, kRainTower).at(16, kMoon).at<uint8_t>(24, 3).at(28, 25).at(32, 777).at<int16_t>(50, 12);
    send(state.at<int16_t>(52, -4).at(789, 1));
    const sGuildDesc& own = guild().ownGuild();
    EXPECT_EQ(std::tuple(own.leaderName, own.level, own.funds, own.memberCount, own.standing, guild().joinLevel()),
              std::tuple("月如霜", 3, 777, 12, -4, 25));
    EXPECT_EQ(localPlayer()->guildPosition, 1);

    LiteralBytes members("NET_SIS_guild_get_all_member", 14 + 38);
    members.at<int16_t>(12, 1).at(14, 900).at<uint8_t>(18, 4).at<uint8_t>(19, 50).at<uint8_t>(21, 2).at(22, 321);
    send(members);
    // Closes the list begun by the message before it. The record holds no name; that comes from
    // introducing the role.
    sendWords("NET_SIS_guild_get_all_member", {1});
    introduce(900, "过客");
    const GuildMemberInfo member = guild().findGuildMember(900);
    EXPECT_EQ(std::tuple(member.name, member.position, member.level, member.classType, member.contribution),
              std::tuple("过客", SecondOfficer, 50, 2, 321));
    guild().sendTrunover(900, "过客");
    tapText("确定");
    expectTip("对方不在线，无法移交会长");

    sendWords("NET_SIS_query_guild_recruit", {2, kMoon, 28, 2, 1, kShadow, 22, 3, 0});
    forgetRequests();
    // Role 901 is not among the applicants, so the client does not fetch the members again for it.
    sendWords("NET_SIS_agree_join", {901, 0});
    expectNoRequest<NET_SIC_guild_get_all_member>();
    sendWords("NET_SIS_agree_join", {kShadow, static_cast<uint32_t>(-301)});
    expectTip("夜无影不在线");
    sendWords("NET_SIS_agree_join", {kMoon, 0});
    sendWords("NET_SIS_noagree_join", {kShadow});
    EXPECT_THAT(guild().joinRequests(), IsEmpty());
    EXPECT_EQ(own.memberCount, 2);

    // A negative member count must be reported and dropped, with the list of one member left as it
    // was.
    expectError("NET_SIS_guild_get_all_member");
    send(members.at<int16_t>(12, -1));
    EXPECT_EQ(guild().members().size(), 1);
}

TEST_F(GuildJourney, TheCastleIsNamedAndASignUpCostsTheGuildOnce) {
    enterAs(ViceLeader);
    waitUntil([] { return guild().castle().names[0] == "凌霄殿"; }, "the castle's holder");
    EXPECT_EQ(guild().getSBKGuildId(), GuildAnswers::kCastleGuildId);

    // The holder's name is looked up from the guild's id and the next from Crane's; the id 0 after
    // them gives an empty name.
    send(LiteralBytes("NET_SIS_get_SBK_data", 32).at(8, kRainTower).at(12, kCrane).at(16, 0).at(20, kNoId));
    waitUntil([] { return guild().castle().names[0] == "听雨楼"; }, "the new holder's name");
    EXPECT_EQ(guild().castle().names[1], "云中鹤");
    EXPECT_EQ(guild().castle().names[2], "");
    guild().sendGetSBKReward();
    expectWords("NET_SIC_get_SBK_reward", {});
    expectTip("当前不在领奖时间");

    // With another guild holding the castle, the same call brings a different tip and sends no
    // reward request.
    send(LiteralBytes("NET_SIS_get_SBK_data", 32).at(8, GuildAnswers::kCastleGuildId));
    guild().sendGetSBKReward();
    expectTip("罪恶值已经降低");
    expectNoRequest<NET_SIC_get_SBK_reward>();

    guild().sendApplyAttackSBK();
    tapText("确定");
    expectWords("NET_SIC_sign_up_attack", {});
    expectTip("攻城报名成功");
    EXPECT_EQ(guild().ownGuild().funds, 13000);
    ASSERT_EQ(guild().siegeSignUps().size(), 1);
    EXPECT_EQ(guild().siegeSignUps()[0].name, "听雨楼");
    // The same answer a second time must neither take the price again nor list the guild twice.
    send(LiteralBytes("NET_SIS_sign_up_attack", 12));
    expectTip("攻城报名成功");
    EXPECT_EQ(guild().ownGuild().funds, 13000);
    EXPECT_EQ(guild().siegeSignUps().size(), 1);
    guild().sendApplyAttackSBK();
    tapText("确定");
    expectTip("你的公会已经报名了");
}
