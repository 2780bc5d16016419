/*
 * Sends broadcasts to the client and reads back the text of the two banners in the scene, which
 * are told apart by their height alone. The tests build messages with broadcast and foundGuild,
 * then look once with banner or follow a whole run with watch. Some lines must also reach the
 * System chat, which is checked beside the banners. The last test needs no world and calls the
 * placeholder replacement directly.
 */
#include "journeys/ChatJourney.h"
#include "scene/Scene.h"
#include "social/chat/ChatMgr.h"
#include "social/chat/HearSayLine.h"
#include "social/chat/SystemMsg.h"
#include "text/RichLabel.h"
#include "ui/widgets/ClippingNode.h"

#include <gmock/gmock.h>

namespace {

using enum HearSayType;
using testing::ElementsAre;

class HearSayJourney : public ChatJourney {
protected:
    static constexpr float kUpperY = 410;
    static constexpr float kLowerY = 380;

    /// Empty while the banner is idle.
    static std::string banner(float y) {
        // Looks at the scene's direct children alone and compares y exactly, so the two constants
        // must equal the banners' real heights. The reference cast throws if the node's first
        // child is not a RichLabel.
        for (const Ref<Node>& node : World::getInstance()->getScene()->children()) {
            if (dynamic_cast<ClippingNode*>(node.get()) && node->position().y == y)
                return dynamic_cast<engine::RichLabel&>(*node->children().front()).plainText();
        }
        return {};
    }

    /// What a banner shows from now until it is idle.
    std::vector<std::string> watch(float y) {
        std::vector<std::string> lines;
        waitUntil([y] { return !banner(y).empty(); }, "a banner");
        // Samples once a second and keeps a line when it differs from the one before, so equal
        // lines in a row merge into one. The check for failure ends the loop when a wait has
        // already failed.
        for (; !banner(y).empty() && !hasFailed(); wait(1)) {
            if (lines.empty() || lines.back() != banner(y))
                lines.push_back(banner(y));
        }
        return lines;
    }

    void broadcast(HearSayType type, RoleId role, int value1 = 0, int value2 = 0, int value3 = 0) {
        send(NET_SIS_HearSayChannel{.deed = {role, value1, value2, value3, {}, type}});
    }

    // The name follows the fixed part of the message as UTF-16, and value1 tells its length in
    // bytes, not characters: "甲<p>" is four units, so 8. The caller passes the length so that a
    // test can send a wrong one.
    void foundGuild(RoleId founder, const std::string& name, int bytes) {
        const NET_SIS_HearSayChannel message{.deed = {.roleId = founder, .value1 = bytes, .type = GuildFounded}};
        send(MessageWriter(message).appendUtf16(name));
    }
};

TEST_F(HearSayJourney, EachDeedHasItsLine) {
    // An empty line means that the deed must show no banner, as for a value out of range or a role
    // whose name is not known.
    struct Case {
        HearSayType type;
        int value1;
        int value2;
        std::string line;
        int value3 = 0;
    };
    const Case cases[] = {
        {EquipIdentified, 9101002, 1, "云中鹤鸿运当头，鉴定出了极品赤霄剑！"},
        {EquipIdentified, 9101002, 2, ""},
        {EquipIdentified, 5, 0, ""},
        {Marriage, kFrost, 0, "云中鹤与月如霜喜结良缘，白头偕老！"},
        {Marriage, -1, 0, ""},
        {MountRaised, 1, 0, "云中鹤的坐骑由小毛驴进阶为青骢马！"},
        {MountRaised, 5, 0, ""},
        {EquipStrengthened5, 9101002, 10, "云中鹤将赤霄剑强化到了10星！"},
        {EquipStrengthened, 9101002, 7, ""},
        {ItemUsed, 3, 1, "云中鹤在落雪岭点燃了烟花！"},
        {ItemUsed, 99, 1, ""},
        {ItemUsed5, 2, 2, "云中鹤在镇上大摆筵席！"},
        {Title2, 5, 0, "第一美人云中鹤上线了！"},
        {Lottery, 1100001, 0, "云中鹤转动命运之轮，得到了小还丹！"},
        {Vip, 9, 0, "云中鹤成为了VIP9贵宾！"},
        {Vip, 10, 0, "云中鹤成为了至尊贵宾！"},
        {Vip, 11, 0, ""},
        {Gift, kFrost, 0, "云中鹤向月如霜献上了一束鲜花！"},
        {SpecialItemUsed, 1100001, 9101002, "云中鹤打开小还丹，得到了赤霄剑！"},
        {TournamentWon, 1, 0, "云中鹤技压群雄，夺得比武大会冠军！"},
        {TournamentWon, 3031, 0, "云中鹤在镇上大摆筵席！"},
        {Mining, 12, 0, "云中鹤挖到了12块矿石！"},
        {KillStreak, 3, kFrost, "云中鹤击败了月如霜，锋芒初露！", 5},
        {KillStreak, 3, kFrost, "", -1},
        {KillStreak, 3, kStranger, "", 5},
        {ChestOpened, 2000010, 1100001, "云中鹤打开牛魔王，得到了小还丹！"},
        {WorldBoss, 2000010, 0, "云中鹤力斩牛魔王，威震四方！"},
        {HearSayType{31}, 0, 0, ""},
    };
    enterTown();
    for (const Case& deed : cases) {
        broadcast(deed.type, kCrane, deed.value1, deed.value2, deed.value3);
        EXPECT_EQ(banner(kUpperY), deed.line) << static_cast<int>(deed.type) << ' ' << deed.value1;
        // Without this the line of one case would still be running when the next case looks.
        SystemMsg::getInstance()->clear();
    }
    const auto& systemLines = *ChatMgr::getInstance()->GetChatInfoByChannel(EReceiveChatChannel::System);
    // Eighteen cases show a banner, but six lines are kept here. The oldest is the mount's,
    // although equipment and marriage were shown before it.
    ASSERT_EQ(systemLines.size(), 6U);
    EXPECT_EQ(systemLines.front().text, "云中鹤的坐骑由小毛驴进阶为青骢马！");
}

TEST_F(HearSayJourney, BroadcastsWaitForNamesAndKeepTheirOwnGuilds) {
    enterTown();
    // The name looks like markup and must come out as plain text, as must the guild's "甲<p>".
    world().addName(kStranger, "<br/>");
    foundGuild(kStranger, "甲<p>", 8);
    foundGuild(kStranger, "乙", 2);
    broadcast(Marriage, kStranger, kFrost);
    // A negative length is refused with an error, so no line for 丙 may turn up below.
    foundGuild(kCrane, "丙", -2);
    expectError("NET_SIS_HearSayChannel");

    EXPECT_THAT(watch(kUpperY), ElementsAre("<br/>创建了公会甲<p>，广纳天下豪杰！", "<br/>创建了公会乙，广纳天下豪杰！",
                                            "<br/>与月如霜喜结良缘，白头偕老！"));
}

TEST_F(HearSayJourney, TheBannersRunSideBySideAndOnlyTheUpperSkipsRepeats) {
    enterTown();
    // The second 2 does not follow the first directly, so watch would not merge the two; its
    // absence below is the banner's doing.
    for (const int ore : {1, 2, 3, 2})
        broadcast(Mining, kCrane, ore);
    // A count of 0 announces nothing, which leaves the lower banner free for the announcement that
    // follows.
    send(NET_SIS_ShutDown_Time{.count = 0});
    hear(kNoId, ESendChatChannel::Announcement, "公告");
    EXPECT_EQ(banner(kLowerY), "公告");
    // The chat keeps it too, from the same message.
    const auto& systemLines = *ChatMgr::getInstance()->GetChatInfoByChannel(EReceiveChatChannel::System);
    ASSERT_EQ(systemLines.size(), 1U);
    EXPECT_EQ(systemLines.front().text, "公告");
    EXPECT_THAT(watch(kUpperY), ElementsAre("云中鹤挖到了1块矿石！", "云中鹤挖到了2块矿石！", "云中鹤挖到了3块矿石！"));

    broadcast(FixedMessage, kNoId, 1);
    // The count is sent as four bytes, lowest first. The 5 comes twice because the lower banner
    // must show it again.
    for (const uint8_t minutes : {5, 1, 5})
        send(MessageWriter(message_id_crc("NET_SIS_ShutDown_Time"), Bytes{minutes, 0, 0, 0}));
    EXPECT_THAT(watch(kLowerY), ElementsAre(testing::HasSubstr("欢迎"), testing::HasSubstr("5分钟"),
                                            testing::HasSubstr("1分钟"), testing::HasSubstr("5分钟")));

    const NET_SIS_HearSayChannel siege{.deed = {.value2 = 1, .type = Castle}};
    // Here the name fills a field of fixed width, unlike a guild founding, where value1 carries
    // its length.
    send(MessageWriter(siege).append(Utf16Field<32>("天下会")));
    EXPECT_EQ(banner(kUpperY), "公会天下会攻下了王城！");
}

TEST(HearSayLine, ValuesAreNotSearchedAndAMissingPlaceholderLeavesTheTemplateWhole) {
    // The value put in for "**" is itself "***", the next placeholder. The search must go on
    // behind it, or 乙 would replace the inserted text instead of the template's own "***".
    EXPECT_EQ(replaceStr_X("**和***", {{"**", "***", "#1"}, {"***", "乙", "#2"}}).text, "***和乙");
    EXPECT_EQ(replaceStr_X("无*", {{"**", "甲", "#1"}}).markup, "<font face='font16' color='#ffffff'>无*</font>");
}

} // namespace
