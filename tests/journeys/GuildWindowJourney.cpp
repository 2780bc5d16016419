/*
 * Plays the guild window as a player does, by taps, typed text and named buttons, and checks the
 * page shown, the requests sent and the tips. GuildAnswers plays the server: its sample guilds
 * decide what the pages show, so a test sets positions before entering the town and changes funds
 * or the castle's owner in the middle of play. Pages fill as answers arrive, hence the wait for a
 * known text before most taps on a page's content. One test passes over the touches and calls the
 * page objects directly, to try many inputs and links.
 */
#include "journeys/SocialJourney.h"

#include "app/ClientUpdate.h"
#include "items/SampleInventory.h"
#include "items/inspect/InspectMessages.h"
#include "items/inventory/PackageManager.h"
#include "social/guild/GuildAnswers.h"
#include "social/guild/GuildApplayforUi.h"
#include "social/guild/GuildFrameUi.h"
#include "social/guild/GuildShengHeUi.h"
#include "social/guild/GuildUiLayer.h"
#include "social/guild/GuildZhanui.h"
#include "world/World.h"
#include "world/roles/LocalPlayer.h"
#include "world/roles/RoleRegistry.h"

#include <algorithm>

using enum EGuildMemberPos;

namespace {

constexpr uint32_t kRainTower = GuildAnswers::kFirstGuildId;
constexpr uint32_t kSkyPavilion = 7003;
constexpr ItemTypeId kCharter = 1400060;
constexpr Vec2 kPortrait{50, 430};
/// The middle of the name's field of the founding page, on the design size.
constexpr Vec2 kNameField{428, 177};
/// The text area of the box that edits the notice.
constexpr Vec2 kNoticeField{400, 289};
/// The field of the dialog that asks for the join level.
constexpr Vec2 kLevelField{400, 297};
/// The button that admits the first applicant.
constexpr Vec2 kFirstAdmitButton{656, 322};
// Members whom the sample lists on no map.
constexpr RoleId kSwordsman = 3101;
constexpr RoleId kHerbalist = 3102;
constexpr RoleId kAutumnLeaf = 3202;

class GuildWindowJourney : public SocialJourney {
protected:
    GuildAnswers& guilds() { return server().feature<GuildAnswers>(); }

    void enterAs(EGuildMemberPos position) {
        SampleGuild& rainTower = guilds().guilds.at(kRainTower);
        // Crane leads the sample guild, and stepping down keeps it from having two leaders.
        if (position == Leader)
            rainTower.members[kCrane] = Member;
        rainTower.members[kSelf] = position;
        enterTown();
        // The pages depend on the player's own position, which stays Unknown until the member list
        // has come.
        waitUntil([] { return guild().localMember().position != Unknown; }, "the member list");
    }

    void openGuild() {
        tap(kPortrait);
        tapText("公会");
    }

    static GuildPage page() {
        const GuildUiLayer* layer = GuildFrameUi::getUiLayer();
        // The value -1 is no page, so a wait or a check may ask while the window is closed.
        return layer ? static_cast<GuildPage>(layer->currentPage()) : GuildPage{-1};
    }

    // Counts the texts that are equal to the given one as a whole, so a name inside a longer
    // sentence does not count.
    size_t countText(std::string_view text) const { return std::ranges::count(texts(), text); }
};

} // namespace

TEST_F(GuildWindowJourney, AGuildlessPlayerPagesTheListAppliesWithdrawsAndFounds) {
    enterTown();
    openGuild();
    waitText("凌霄殿");
    EXPECT_EQ(page(), GuildPage::List);
    EXPECT_FALSE(hasText("成员"));
    EXPECT_TRUE(hasText("1/2"));
    EXPECT_TRUE(hasText("60/60"));
    press("onControlRBtn");
    waitText("2/2");
    EXPECT_TRUE(hasText("听雨楼"));
    // On the last page a further press must leave the list at 2/2.
    press("onControlRBtn");
    EXPECT_TRUE(hasText("2/2"));
    EXPECT_THAT(sounds, testing::Contains("UISound/beibaofanye"));
    press("onControlLBtn");
    waitText("1/2");

    tapText("天机阁");
    EXPECT_THAT(sounds, testing::Contains("UISound/haoyoupindao"));
    press("onControlBtn");
    expectWords("NET_SIC_join_guild_recruit", {kSelf, kSkyPavilion});
    // The row, the chosen guild's panel and now the strip of applications.
    waitUntil([&] { return countText("天机阁") == 3; }, "the application in the strip");
    // Withdrawing names no guild, only the player.
    press("onQuXiaoBtn");
    expectWords("NET_SIC_leave_guild_recruit", {kSelf});
    waitUntil([&] { return countText("天机阁") == 2; }, "the strip without it");

    press("onCreateGuildBtn");
    waitText("创建公会需要一枚建帮令");
    EXPECT_EQ(page(), GuildPage::Creation);
    // A change of the applications refreshes the page in part; without a guild there is no page to go on to.
    sendWords("NET_SIS_leave_guild_recruit", {0});
    step();
    EXPECT_EQ(page(), GuildPage::Creation);
    tap(kNameField);
    type("青云门");
    press("onCreateGuildBtn");
    // The refusal must leave the founding page open with the typed name in it, as the second press
    // founds the guild without typing again.
    expectTip("创建公会需要一枚建帮令");
    server().feature<SampleInventory>().give(kCharter);
    waitUntil([] { return PackageManager::getInstance()->getItemOfType(EICT_Bag, kCharter); }, "the charter");
    press("onCreateGuildBtn");
    // Eight bytes of head, eight of the charter's serial, three characters of two bytes and a
    // closing zero of two bytes: 8 + 8 + 6 + 2 = 24.
    EXPECT_EQ(expectRequestBytes("NET_SIC_guild_create").size(), 24u);
    waitUntil([] { return page() == GuildPage::Information; }, "the new guild's page");
    waitText("青云门");
    waitText("会长");
    EXPECT_TRUE(hasText("成员"));
}

TEST_F(GuildWindowJourney, TheLeaderRunsTheGuildFromItsPages) {
    enterAs(Leader);
    openGuild();
    waitText("有事喊一声");
    EXPECT_EQ(page(), GuildPage::Information);

    // The page's buttons share one handler, and the number tells them apart: 101 edits the notice,
    // 103 upgrades, 104 leaves, and 106 and 108 donate.
    press("onControlBtn", 101);
    waitText("修改公告");
    tap(kNoticeField);
    type("今晚八点攻城");
    press("onOkBtnPressed");
    waitText("今晚八点攻城");

    tapText("审批");
    waitText("叶知秋");
    press("onshezhidengjiBtn");
    tap(kLevelField);
    // The leading zeros must fall away, so that 50 is sent.
    type("0050");
    press("onOKBtn");
    expectWords("NET_SIC_Modify_ApplyLevel", {50});
    waitText("50");
    forgetRequests();
    tap(kFirstAdmitButton);
    expectWords("NET_SIC_agree_join", {kAutumnLeaf});
    // Both halves must hold: the applicant has left the list and has become a member. For a role
    // outside the guild the lookup returns an entry whose roleId is 0.
    waitUntil([] { return guild().joinRequests().size() == 3 && guild().findGuildMember(kAutumnLeaf).roleId; },
              "the applicant admitted");

    tapText("成员");
    waitText("风清扬");
    // Each menu button lies over another member's row: the touch must reach the button alone.
    tapText("风清扬");
    tapText("开除出会");
    expectWords("NET_SIC_guild_kick", {kSwordsman});
    waitUntil([] { return guild().findGuildMember(kSwordsman).roleId == 0; }, "the member expelled");
    tapText("白芷");
    tapText("任命副会长");
    expectWords("NET_SIC_guild_appoint", {kHerbalist, 2});
    expectTip("白芷在公会中被任命为副会长");
    // The player's own row offers the menu too, so the refusal has to come when the button is
    // pressed. The earlier expulsion was already taken by expectWords, so no request may be left.
    tapText(localPlayer()->getNameUtf8());
    tapText("开除出会");
    expectTip("无法开除自己。");
    expectNoRequest<NET_SIC_guild_kick>();

    tapText("信息");
    press("onControlBtn", 106);
    tapText("确定");
    EXPECT_EQ(expectRequestBytes("NET_SIC_Guild_donate_fund"),
              LiteralBytes("NET_SIC_Guild_donate_fund", 9).at<uint8_t>(8, 0).bytes());
    expectTip("献祭成功");
    waitText("16000");
    // The other kind of donation is refused as well: one a day counts for both.
    press("onControlBtn", 108);
    tapText("确定");
    expectTip("您今天已经献祭过了");

    press("onControlBtn", 103);
    expectTip("公会资金不足");
    expectNoRequest<NET_SIC_upgrede_level>();
    // The sample guild and the client each keep the funds, so both are raised by 4000, from 16000
    // to 20000. With only one raised, the client would refuse the upgrade or the server would lack
    // the money.
    guilds().guilds.at(kRainTower).funds += 4000;
    sendWords("NET_SIS_Guild_msg", {4000});
    press("onControlBtn", 103);
    expectWords("NET_SIC_upgrede_level", {0});
    waitText("升到4级后，公会人数上限为100人");

    tapText("技能");
    waitText("成员防御提高5%");

    tapText("攻城");
    waitText("青龙会");
    // The upgrade has spent what the guild had.
    guilds().guilds.at(kRainTower).funds = 5000;
    press("oncanjiaBtn");
    tapText("确定");
    expectWords("NET_SIC_sign_up_attack", {});
    expectTip("攻城报名成功");
    waitUntil([&] { return countText("听雨楼") == 1; }, "the own guild signed up");
    // The castle changes hands on the server alone. Leaving the siege page and coming back makes
    // the client ask for the holder again.
    guilds().castleOwner = kRainTower;
    tapText("技能");
    tapText("攻城");
    waitUntil([] { return guild().getSBKGuildId() == kRainTower; }, "the castle won");
    press("onjiangliBtn");
    expectWords("NET_SIC_get_SBK_reward", {});
    waitUntil([] { return PackageManager::getInstance()->getItemOfType(EICT_Bag, GuildAnswers::kCastleReward); },
              "the castle's reward");
}

TEST_F(GuildWindowJourney, LookingAtAMemberOpensTheInspectionForThatMember) {
    enterAs(Member);
    openGuild();
    tapText("成员");
    waitText("风清扬");
    // The answers to what the tab asked for rebuild the page, and a menu opened before them would go with it.
    wait(1);
    tapText("云中鹤");
    tapText("查看信息");
    // The frame and the page with its row are gone by the time the member is asked about.
    EXPECT_EQ(expectRequest<NET_SIC_get_remote_role_equip_info>().roleId, kCrane);
    waitUntil([] { return isUiOpen(kUiRoleLook); }, "the inspection");
    // The inspection replaces the guild window instead of opening over it.
    EXPECT_FALSE(GuildFrameUi::isOpen());
}

TEST_F(GuildWindowJourney, TheNextRoleSeesNoGuildOfTheLastAndAMemberLeaves) {
    // The second role must exist before the first enters, so that the selection can offer it
    // later.
    account().addRole("新来的", kClassMage, kSexFemale);
    enterAs(Member);
    openGuild();
    waitText("有事喊一声");
    tapText("审批");
    waitText("叶知秋");
    tap(kFirstAdmitButton);
    expectTip("你的职位太低无法操作！");
    tapText("攻城");
    press("oncanjiaBtn");
    expectTip("只有会长和副会长才能报名攻城");
    // The refusal comes before the question about the price, so a plain member never sees that
    // question.
    EXPECT_FALSE(hasText("报名攻城需要花费"));

    World::getInstance()->returnToSelectRole();
    waitUntil([] { return ClientUpdate::getInstance()->currentState() == GameState::SelectRole; });
    tapText("新来的");
    playSelectedRole();
    openGuild();
    waitText("凌霄殿");
    // Nothing of the first role's guild may remain: the new role starts at the list, without the
    // old notice and without the members' tab.
    EXPECT_EQ(page(), GuildPage::List);
    EXPECT_FALSE(hasText("有事喊一声"));
    EXPECT_FALSE(hasText("成员"));

    press("onControlRBtn");
    // This guild stands on the second page of the list. It admits the applicant at once, so the
    // window moves on to the guild's own page.
    tapText("听雨楼");
    press("onControlBtn");
    waitText("有事喊一声");
    EXPECT_EQ(page(), GuildPage::Information);
    press("onControlBtn", 104);
    tapText("确定");
    expectWords("NET_SIC_guild_leave", {});
    waitText("公会列表");
    EXPECT_EQ(page(), GuildPage::List);
    EXPECT_FALSE(hasText("成员"));
    EXPECT_EQ(localPlayer()->getGuildId(), kNoId);
}

TEST_F(GuildWindowJourney, TheJoinLevelIsReadAsDigitsAndTheApplicationsAreListed) {
    enterAs(ViceLeader);
    openGuild();
    tapText("审批");
    waitText("叶知秋");
    // The cast gives null when another page is current, and the check after it then ends the test
    // before the pointer is used.
    auto* approval = dynamic_cast<GuildShengHeNode*>(GuildFrameUi::getUiCurrentNode());
    ASSERT_TRUE(approval);
    // Leading zeros are dropped, zeros alone give 0, and 80 is the highest level taken.
    const std::pair<const char*, int> sent[] = {{"0050", 50}, {"000", 0}, {"80", 80}};
    for (const auto& [text, level] : sent) {
        approval->shezhidengji(text);
        expectWords("NET_SIC_Modify_ApplyLevel", {static_cast<uint32_t>(level)});
    }
    // 81 is the first level past the limit, "5a" starts with a digit but is not a number, and an
    // empty text has its own tip. None of the four may send anything, which is checked once after
    // the loop.
    const std::pair<const char*, const char*> refused[] = {
        {"81", "超出最高等级！"}, {"100", "超出最高等级！"}, {"5a", "请输入数字！"}, {"", "内容不能为空"}};
    for (const auto& [text, tip] : refused) {
        approval->shezhidengji(text);
        expectTip(tip);
    }
    expectNoRequest<NET_SIC_Modify_ApplyLevel>();

    tapText("攻城");
    waitText("青龙会");
    auto* siege = dynamic_cast<GuildZhanUiNode*>(GuildFrameUi::getUiCurrentNode());
    ASSERT_TRUE(siege);
    // The link's number is the map to walk to. 1 asks nothing, 108 asks first and is cancelled,
    // and 2 is confirmed and becomes the player's target map.
    siege->onHTMLClicked(1);
    EXPECT_FALSE(hasText("是否要到"));
    siege->onHTMLClicked(108);
    waitText("是否要到慌狱林地？");
    tapText("取消");
    siege->onHTMLClicked(2);
    tapText("确定");
    waitUntil([] { return localPlayer()->targetMapId == MapNumber{2}; }, "the walk to the castle's town");

    // Opened on its own, outside the guild window, with no application made, so it shows its empty
    // text.
    GuildApplayforUi::getInstance()->open();
    waitText("还没有申请任何公会");
    press("onCloseBtn");
    EXPECT_FALSE(GuildApplayforUi::getInstance()->isOpen());
}
