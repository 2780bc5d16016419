/*
 * Plays the daily activities, the assistant at the mini map, the row of activity buttons and the
 * contests of a new server in the running game. The tests move the clock or send messages in the
 * server's name, then read the outcome from texts and sprites in sight, from the state of the
 * nodes and from the requests sent. enter() has to come before comeTo(), which reckons from the
 * time that enter() records.
 */
#include "app/hud/Hud.h"
#include "app/hud/HuoDingNode.h"
#include "app/hud/MiniMapUi.h"
#include "driver/Screen.h"
#include "foundation/text/StringMgr.h"
#include "foundation/time/Clock.h"
#include "journeys/LiteralBytes.h"
#include "journeys/WorldJourney.h"
#include "quests/activities/ActivityYunMgr.h"
#include "quests/activities/DayActivityUi.h"
#include "quests/activities/GameAssistantUiNode.h"
#include "quests/activities/ServerActivityUi.h"
#include "render/SpriteFrameCache.h"
#include "trade/mall/StoreUi.h"
#include "ui/helpers/NodeHelpers.h"
#include "world/WorldEventMessages.h"
#include "world/map/MapManager.h"
#include "world/roles/LocalPlayer.h"
#include "world/roles/RoleRegistry.h"

#include <optional>
#include <set>

namespace {

/// Every run begins on a Wednesday at 10:00; the schedule's first activity after that, the escort, starts at 10:30.
constexpr int kMinutesToTheEscort = 30;
/// It runs to the end of its last minute.
constexpr int kMinutesToItsEnd = 91;
// The hunt is on at 14:10, reckoned from the start at 10:00.
constexpr int kMinutesToTheTreasureHunt = 4 * 60 + 10;
constexpr int kSecondsPerMinute = 60;

/// The escort takes place on the field, which the posthouse's destination 1 reaches.
constexpr MapNumber kEscortField{1};
constexpr int32_t kEscortDestination = 1;
/// The cave, the first dungeon, and its posthouse destination.
constexpr MapNumber kCave{4};
constexpr int32_t kCaveDestination = 601;
constexpr MapNumber kSnowField{3};
constexpr int32_t kSnowFieldDestination = 3;

constexpr auto kNotOpen = "未开启";
constexpr auto kRunning = "进行中";
constexpr auto kOver = "已结束";

class ActivityJourney : public WorldJourney {
protected:
    // Null while there is no mini map. Tests that call the assistant directly assert that it
    // exists first.
    static GameAssistantUiNode* assistant() {
        const MiniMapUi* miniMap = Hud::getInstance()->getMiniMapUi();
        return miniMap ? miniMap->get_GameAssistantNode() : nullptr;
    }

    // Gives kStatusNone when there is no assistant, so that waitUntil can poll it at any moment,
    // even during a change of map.
    static int assistantStatus() {
        const GameAssistantUiNode* shown = assistant();
        return shown ? shown->status() : GameAssistantUiNode::kStatusNone;
    }

    void enter() {
        enterWorld();
        start_ = Clock::unixTime();
    }

    /// Moves the calendar to two seconds before `minutes` after the start, and plays three seconds.
    void comeTo(int minutes) {
        // The clock stops short of the minute so that it turns while the game is running: for 30
        // it is set to 10:29:58 and played to 10:30:01. Counting from start_ rather than from the
        // present time keeps the seconds played in between from adding up.
        Clock::setUnixTime(start_ + minutes * kSecondsPerMinute - 2);
        wait(3);
    }

    /// The state shown on the row of the activity of that name.
    static std::optional<screen::Text> stateOf(std::string_view name) {
        const std::vector<screen::Text> shown = screen::texts();
        const auto row = std::ranges::find(shown, name, &screen::Text::text);
        if (row == shown.end())
            return std::nullopt;
        // Nothing on the screen ties a state to its activity, so the state is found by place: one
        // of the three words whose centre is less than 2 units above or below that of the name.
        for (const screen::Text& text : shown) {
            const bool isState = text.text == kNotOpen || text.text == kRunning || text.text == kOver;
            if (isState && std::abs(text.area.center().y - row->area.center().y) < 2)
                return text;
        }
        return std::nullopt;
    }

    // Empty both when the row is not in sight and when it shows no state, so a test waits for the
    // name first if the difference matters.
    static std::string stateTextOf(std::string_view name) {
        const auto state = stateOf(name);
        return state ? state->text : std::string();
    }

    bool isOnMap(MapNumber map) { return MapManager::getInstance()->getCurMapId() == world().idOfMap(map); }

    std::time_t start_ = 0;
};

TEST_F(ActivityJourney, TheDailyWindowAndTheAssistantFollowTheServersClock) {
    enter();
    openWindow(kUiDayActivity);
    waitText("押镖");
    EXPECT_EQ(stateTextOf("押镖"), kNotOpen);
    EXPECT_EQ(stateTextOf("秘境探险"), "") << "its state is not shown";
    EXPECT_EQ(assistantStatus(), GameAssistantUiNode::kStatusIdle);

    comeTo(kMinutesToTheEscort);
    waitUntil([] { return stateTextOf("押镖") == kRunning; }, "the escort to start");
    EXPECT_EQ(stateTextOf("晨练"), kOver) << "the morning's";
    EXPECT_EQ(assistantStatus(), GameAssistantUiNode::kStatusActivity);

    // The assistant offers to carry the player there, and waits to be asked again.
    press("onCloseBtn");
    press("onHuoDongBtn");
    waitText("确定要参加押镖活动");
    tapText("取消");
    // The offer alone must not travel: the posthouse is asked only after the player agrees, as the
    // next test does.
    expectNoRequest("NET_SIC_posthouse");

    // The open window follows the end, row by row.
    openWindow(kUiDayActivity);
    waitText("押镖");
    // The clock lands on 11:30:58, still within the escort's last minute, and the three seconds
    // played carry it to 11:31:01, when the activity is over.
    comeTo(kMinutesToItsEnd);
    waitUntil([] { return stateTextOf("押镖") == kOver; }, "the escort to end");
    EXPECT_EQ(stateTextOf("篝火晚会"), kNotOpen);
    EXPECT_EQ(assistantStatus(), GameAssistantUiNode::kStatusIdle);
}

TEST_F(ActivityJourney, ThePlayerTravelsToARunningActivityFromItsRowOrThroughTheAssistant) {
    enter();
    comeTo(kMinutesToTheEscort);
    openWindow(kUiDayActivity);
    waitUntil([] { return stateTextOf("押镖") == kRunning; }, "the escort to start");
    // Drops what was sent on the way here, so that the request found below is the one that the tap
    // causes.
    forgetRequests();

    // The state column of the running row asks the posthouse for the escort's destination.
    tap(stateOf("押镖")->area.center());
    EXPECT_EQ(expectRequestBytes("NET_SIC_posthouse"),
              LiteralBytes("NET_SIC_posthouse", 25).at<int32_t>(16, kEscortDestination).bytes());
    waitUntil([&] { return isOnMap(kEscortField); }, "the escort's field");
    // The escort is still running, but the assistant has nothing to offer a player who already
    // stands on its map.
    waitUntil([] { return assistantStatus() == GameAssistantUiNode::kStatusIdle; }, "the assistant to rest there");

    // Away from it, the assistant points to it again and carries the player there once asked.
    travelTo(kSampleTown, kSampleStart);
    waitUntil([] { return assistantStatus() == GameAssistantUiNode::kStatusActivity; }, "the assistant's offer");
    press("onHuoDongBtn");
    waitText("确定要参加押镖活动");
    tapText("确定");
    EXPECT_EQ(expectRequestBytes("NET_SIC_posthouse"),
              LiteralBytes("NET_SIC_posthouse", 25).at<int32_t>(16, kEscortDestination).bytes());
    waitUntil([&] { return isOnMap(kEscortField); }, "the escort's field");
}

TEST_F(ActivityJourney, AHelpPageLeadsToAFieldOrIntoADungeonWhoseWayOutTheAssistantOffers) {
    enter();
    ASSERT_NE(assistant(), nullptr);
    // Both links below are on the same page. Each time it is reached anew from the greeting, whose
    // text has to be in sight before its button can be pressed.
    const auto openExperiencePage = [&] {
        assistant()->updateShow(0);
        waitText("小精灵");
        press("onConterEXPBtn");
    };

    // A link to a map with the assistant's way out enters the dungeon of the map id's low byte by its posthouse.
    openExperiencePage();
    tapText("挑战牛魔洞");
    EXPECT_EQ(expectRequestBytes("NET_SIC_posthouse"),
              LiteralBytes("NET_SIC_posthouse", 25).at<int32_t>(16, kCaveDestination).bytes());
    waitUntil([&] { return isOnMap(kCave); }, "the cave");
    // Entering the dungeon turns the assistant to the way out by itself; the test does not set the
    // status here.
    waitUntil([] { return assistantStatus() == GameAssistantUiNode::kStatusDungeon; }, "the way out");
    press("onLiKaiBtn");
    waitText("是否要离开此地？");
    tapText("确定");
    expectRequestBytes("NET_SIC_leave_instance");
    waitUntil([&] { return isOnMap(kSampleTown); }, "the town");
    EXPECT_EQ(assistantStatus(), GameAssistantUiNode::kStatusIdle);

    // Any other link is a destination of the posthouse.
    openExperiencePage();
    tapText("前往落雪岭");
    EXPECT_EQ(expectRequestBytes("NET_SIC_posthouse"),
              LiteralBytes("NET_SIC_posthouse", 25).at<int32_t>(16, kSnowFieldDestination).bytes());
    waitUntil([&] { return isOnMap(kSnowField); }, "the snow field");
}

TEST_F(ActivityJourney, TheAssistantComesInWithItsHelpPagesButNotForBeginners) {
    enter();
    ASSERT_NE(assistant(), nullptr);
    assistant()->updateShow(0);
    EXPECT_EQ(assistantStatus(), GameAssistantUiNode::kStatusGreeting);
    waitText("小精灵");
    press("onConterQiangHuaBtn");
    waitText("强化石可在商城购买");
    EXPECT_FALSE(hasText("小精灵"));
    // The way back from a page leads to the greeting, not out of the panel. Only the hide button
    // puts the assistant to rest.
    tapText("返回");
    waitText("小精灵");
    press("onConterHideBtn");
    EXPECT_EQ(assistantStatus(), GameAssistantUiNode::kStatusIdle);
    waitTextGone("小精灵");

    // A link of a help page opens the mall on its tab of materials.
    assistant()->updateShow(0);
    waitText("小精灵");
    press("onConterQiangHuaBtn");
    tapText("商城");
    // The mall may not exist yet when this is first polled, so the pointer is tested before the
    // tab is read.
    waitUntil([] { return StoreUi::getUiLayer() && StoreUi::getUiLayer()->selectedTab() == 3; }, "the mall's tab");
    tapText("返回");
    // Sets the assistant to rest by hand, so that the last check can tell whether updateShow(0)
    // brought the greeting in.
    assistant()->set_Status(GameAssistantUiNode::kStatusIdle);

    // The same call that greeted the player above has no effect at level 18.
    localPlayer()->setLevel(18);
    assistant()->updateShow(0);
    EXPECT_EQ(assistantStatus(), GameAssistantUiNode::kStatusIdle);
}

TEST_F(ActivityJourney, OnADungeonMapOrInBattleTheAssistantLeavesTheActivitiesAlone) {
    enter();
    ASSERT_NE(assistant(), nullptr);
    // The player stays in the town and only the status is set. The start of the escort would turn
    // an idle assistant to the activity, but must not take the leave button away.
    assistant()->set_Status(GameAssistantUiNode::kStatusDungeon);
    comeTo(kMinutesToTheEscort);
    EXPECT_EQ(assistantStatus(), GameAssistantUiNode::kStatusDungeon) << "the leave button stays";
    press("onLiKaiBtn");
    waitText("是否要离开此地？");
    tapText("取消");
    waitTextGone("是否要离开此地？");

    assistant()->set_Status(GameAssistantUiNode::kStatusIdle);
    wait(1);
    EXPECT_EQ(assistantStatus(), GameAssistantUiNode::kStatusActivity) << "the escort runs elsewhere";
    // The escort is still running, so it is the battle mode alone that hides the offer within the
    // next second.
    assistant()->set_ModeStatus(kBattleGuild);
    wait(1);
    EXPECT_EQ(assistantStatus(), GameAssistantUiNode::kStatusIdle) << "hidden while fighting";
}

TEST_F(ActivityJourney, PrivilegesThatEndInThreeOrSevenDaysAreNoticed) {
    enter();
    constexpr int kDay = 24 * 60 * 60;
    constexpr int kHour = 60 * 60;
    // Some time passes between reading `now` and counting what is left. Without the extra seconds,
    // 7 days and 5 hours would already read as 7 days and 4 hours.
    constexpr int kSlack = 90;
    NET_SIS_get_role_privilege privileges{};
    const tagDWORDTime now = GetCurrentDWORDTime();
    const auto endsIn = [&](int slot, int seconds) {
        privileges.privilege.endTimes[slot] = IncreaseTime(now, seconds);
    };
    endsIn(0, 7 * kDay + 5 * kHour + kSlack);
    endsIn(1, 3 * kDay + kSlack);
    // Whole days count, without rounding: 6 days and 23 hours are six days, so this slot gets no
    // notice although it is only an hour short of seven.
    endsIn(2, 6 * kDay + 23 * kHour + kSlack);
    endsIn(7, 7 * kDay + kSlack);
    send(privileges);

    ASSERT_NE(assistant(), nullptr);
    const auto& notices = assistant()->privilegeNotices();
    EXPECT_EQ(notices.size(), 3U) << "slots 0, 1 and 7";
    EXPECT_EQ(notices.at(0).days, 7);
    EXPECT_EQ(notices.at(0).hours, 5);
    EXPECT_EQ(notices.at(1).days, 3);
    EXPECT_FALSE(notices.contains(2));
    EXPECT_EQ(assistantStatus(), GameAssistantUiNode::kStatusPrivilege);

    wait(1);
    tap(assistant()->childByTag(GameAssistantUiNode::kTagFigure));
    waitText(uiText(63));
    EXPECT_TRUE(hasText(uiText(64)));
    EXPECT_FALSE(hasText(uiText(65))) << "six days and 23 hours";
    const std::string markup = assistant()->panelText();
    size_t lines = 0;
    // Each line shown has one break, so the two breaks belong to slots 0 and 1. Slot 7 is among
    // the three notices but adds no line.
    for (size_t at = markup.find("<br/>"); at != std::string::npos; at = markup.find("<br/>", at + 1))
        ++lines;
    EXPECT_EQ(lines, 2U) << "slot 7 has no name to show";
}

TEST_F(ActivityJourney, ARowShowsWhatItsActivityIsAndGives) {
    enter();
    comeTo(kMinutesToTheTreasureHunt);
    openWindow(kUiDayActivity);
    waitText("雪岭寻宝");
    forgetRequests();

    // The name selects the row, and shows what the activity is and gives.
    tapText("雪岭寻宝");
    waitText("挖到宝箱即可开启");
    // A fixed place in the window, where a tap opens the tip of a reward.
    tap({592, 124});
    waitText("新手礼包");
    tapText("篝火晚会");
    waitText("按下三个按钮的顺序对了");
    // The party is not on at 14:10, so a tap on its state must not ask the posthouse for anything.
    tap(stateOf("篝火晚会")->area.center());
    expectNoRequest("NET_SIC_posthouse");

    // Practice and a stall hold the player back, in that order; a trade is ended instead of travelling.
    localPlayer()->setAttribute(kAttrPractice, 1);
    localPlayer()->setAttribute(kAttrStall, 1);
    // Both hindrances are set, and only practice is told. The stall's text comes once practice is
    // cleared.
    tap(stateOf("雪岭寻宝")->area.center());
    waitText(uiText(2101));
    localPlayer()->setAttribute(kAttrPractice, 0);
    tap(stateOf("雪岭寻宝")->area.center());
    waitText(uiText(2102));
    localPlayer()->setAttribute(kAttrStall, 0);
    localPlayer()->setAttribute(kAttrTrading, 1);
    tap(stateOf("雪岭寻宝")->area.center());
    expectRequestBytes("NET_SIC_exchange_cancel");
    expectNoRequest("NET_SIC_posthouse");
}

TEST_F(ActivityJourney, TheSevenDaysButtonTakesItsTurnOnceHoweverOftenItIsSwitchedOn) {
    enter();
    // The row is looked up by tags below the mini map. The cast gives null if another kind of node
    // is found there, and the assertion stops the test before it is used.
    const auto* row = dynamic_cast<const HuoDingNode*>(findChild(Hud::getInstance()->getMiniMapUi(), {0, 101}));
    ASSERT_NE(row, nullptr);
    // Looks at the button four times, a minute apart. With three buttons the fourth look finds the
    // first one again; had the repeated message added its button twice, the round would be four
    // long.
    const auto turns = [&] {
        std::vector<int> shown;
        for (int turn = 0; turn < 4; ++turn) {
            shown.push_back(row->displayedTag());
            wait(60);
        }
        return shown;
    };
    const auto sevenDays = LiteralBytes("NET_SIS_Get_Yun_Data", 32).at(16, 1);
    send(sevenDays);
    send(sevenDays);
    const std::vector<int> shown = turns();
    EXPECT_EQ(shown[0], shown[3]) << "three buttons take turns";
    EXPECT_EQ(std::set<int>(shown.begin(), shown.end()), (std::set<int>{0, 1, 2}));

    // This message no longer switches the seven days on, and its flag at 28 hides the special
    // offer. Of the three buttons one is left, which then stays through all four looks.
    send(LiteralBytes("NET_SIS_Get_Yun_Data", 32).at(28, 1));
    const std::vector<int> left = turns();
    EXPECT_EQ(std::set<int>(left.begin(), left.end()), std::set<int>{HuoDingNode::kButtonFirstRecharge});
}

TEST_F(ActivityJourney, TheServersFlagsAreKeptAndAStrayIndexReadsZero) {
    enter();
    // The flags are 32-bit numbers that start at offset 8, so the flag with index 2 lies at 8 + 4
    // * 2 = 16. The -4 at offset 20 is kept as 0.
    send(LiteralBytes("NET_SIS_Get_Yun_Data", 32).at(8, 1).at(16, 1).at(20, -4).at(24, 1).at(28, 1));
    ActivityYunMgr* flags = ActivityYunMgr::getInstance();
    EXPECT_EQ(flags->get_ActyYunData(kYunDoubleRecharge), 1);
    EXPECT_EQ(flags->get_ActyYunData(kYunSevenDaysOn), 1);
    EXPECT_EQ(flags->get_ActyYunData(kYunExtraDungeons), 0) << "never negative";
    EXPECT_EQ(flags->get_ActyYunData(kYunThirdExchange), 1);
    EXPECT_EQ(flags->get_ActyYunData(kYunHideSpecialOffer), 1);
    EXPECT_EQ(flags->get_ActyYunData(8), 0);
    // Writing to an index that is not a flag's is ignored: the 5 is not found again, and the read
    // gives 0 just as index 8 did.
    flags->set_ActyYunData(-1, 5);
    EXPECT_EQ(flags->get_ActyYunData(-1), 0);

    // The current day and whether its gift was taken come in another message, as single bytes, but
    // are read through the same flags.
    send(LiteralBytes("NET_SIS_get_seven_reacharge", 10).at(8, uint8_t{3}).at(9, uint8_t{1}));
    EXPECT_EQ(flags->get_ActyYunData(kYunSevenDaysCurrentDay), 3);
    EXPECT_EQ(flags->get_ActyYunData(kYunSevenDaysTaken), 1);
}

/// The sprites in sight that show a frame.
int countShown(const std::string& frameName) {
    const SpriteFrame* frame = engine::SpriteFrameCache::instance().find(frameName);
    return static_cast<int>(std::ranges::count_if(screen::nodes(), [frame](const screen::Sighting& seen) {
        const auto* sprite = dynamic_cast<const Sprite*>(seen.node);
        // An unknown frame name gives a null frame. Without the test for it, every sprite that has
        // no frame would be counted as a match.
        return frame && sprite && sprite->frame() == frame;
    }));
}

// Gives the first such sprite, or null if none is in sight. The pointer is good only while the
// node lives, so look it up again after the window changes.
const Node* shownWithFrame(const std::string& frameName) {
    const SpriteFrame* frame = engine::SpriteFrameCache::instance().find(frameName);
    for (const screen::Sighting& seen : screen::nodes()) {
        if (const auto* sprite = dynamic_cast<const Sprite*>(seen.node); frame && sprite && sprite->frame() == frame)
            return sprite;
    }
    return nullptr;
}

/// The server's news of the contests: the day since it opened, and the player's ranks of yesterday.
LiteralBytes contestsOn(int32_t day, const std::array<int32_t, 7>& ranks) {
    LiteralBytes message("NET_SIS_get_server_acitvity", 40);
    message.at(8, day);
    // The seven ranks lie at 12, 16 and so on up to 36, and fill the message to its 40 bytes.
    for (size_t tab = 0; tab < ranks.size(); ++tab)
        message.at(12 + 4 * tab, ranks[tab]);
    return message;
}

TEST_F(ActivityJourney, TheContestsOfANewServerOpenDayByDay) {
    // Class and sex have to be set before entering, as they decide which prize the window shows at
    // the end of this test.
    role().roleClass = kClassMage;
    role().sex = kSexFemale;
    enter();
    EXPECT_EQ(findUi<ServerActivityUi>()->getServerActivityDay(), -1) << "closed";

    // The stand-in's server opened three days ago, and the player came fifth in yesterday's level sprint.
    openWindow(kUiServerActivity);
    waitText("您昨日排名：5");
    EXPECT_EQ(findUi<ServerActivityUi>()->getServerActivityDay(), 3);
    // The contest of the day is bright and that of the next day still dark: the third and the
    // fourth here, the first and the second on day one.
    EXPECT_EQ(countShown("serveractivityui_coolmountbright"), 1);
    EXPECT_EQ(countShown("serveractivityui_shachengcraftdark"), 1);
    EXPECT_EQ(countShown("serveractivityui_finish"), 1) << "the second";

    send(contestsOn(1, {3, 0, 0, 0, 0, 0, 0}));
    waitText("您昨日排名：3");
    EXPECT_EQ(countShown("serveractivityui_levelsprintbright"), 1);
    EXPECT_EQ(countShown("serveractivityui_professpowerdark"), 1);
    EXPECT_EQ(countShown("serveractivityui_finish"), 0);

    send(contestsOn(5, {3, 0, 0, 0, 0, 0, 0}));
    // The rank is 3 as before, so its text cannot show that the new message has been taken in. The
    // day can.
    waitUntil([] { return findUi<ServerActivityUi>()->getServerActivityDay() == 5; }, "the fifth day");
    EXPECT_EQ(countShown("serveractivityui_honourgiftbright"), 1);
    EXPECT_EQ(countShown("serveractivityui_charmlauchdark"), 1);
    // The first contest has no such mark yet, though its day is past, so day five shows three
    // marks and not four. By day twelve all seven have one.
    EXPECT_EQ(countShown("serveractivityui_finish"), 3) << "the second, third and fourth";

    // The second contest's rank in the last message is 0, which is shown as not being ranked.
    tap(shownWithFrame("serveractivityui_professpowerbright"));
    waitText("您当前不在排名内");
    tap(shownWithFrame("serveractivityui_shachengcraftbright"));
    waitTextGone("您当前不在排名内");
    EXPECT_FALSE(hasText("您昨日排名")) << "the city craft contest has no ranks";
    EXPECT_EQ(countShown("serveractivityui_selectside"), 1);

    // The chosen contest's reward is asked for by its tab, and the server's answer is told.
    forgetRequests();
    press("onAwardBtnPressed");
    // The contests are numbered from one in the request, so the fourth, chosen above, is sent as
    // 4.
    EXPECT_EQ(expectRequestBytes("NET_SIC_get_server_acitvity_receive"),
              LiteralBytes("NET_SIC_get_server_acitvity_receive", 12).at<int32_t>(8, 4).bytes());
    // The result 2 is told as a contest that has not ended, so nothing can be collected yet.
    send(LiteralBytes("NET_SIS_get_server_acitvity_receive", 12).at<int32_t>(8, 2));
    waitText("活动尚未结束，无法领取");

    // The first prize is the mage's, for a woman; its tip names it.
    tap({500, 316});
    waitText("霓裳法袍");

    send(contestsOn(12, {3, 0, 0, 0, 0, 0, 0}));
    waitUntil([] { return countShown("serveractivityui_finish") == 7; }, "every contest to be over");
}

} // namespace
