#include "app/hud/Hud.h"
#include "app/hud/HuoDingNode.h"
#include "app/hud/MiniMapUi.h"
#include "app/roles/RoleListAnswers.h"
#include "controls/Button.h"
#include "foundation/text/StringMgr.h"
#include "items/SampleInventory.h"
#include "items/inventory/PackageManager.h"
#include "journeys/LiteralBytes.h"
#include "journeys/WorldJourney.h"
#include "quests/dungeons/InstanceMessages.h"
#include "quests/dungeons/InstanceMgr.h"
#include "quests/ladder/LadderAnswers.h"
#include "quests/ladder/LadderLists.h"
#include "quests/ladder/LadderMgr.h"
#include "quests/ladder/LadderQueueUiLayer.h"
#include "quests/ladder/LadderSettlemenUiLayer.h"
#include "quests/ladder/LadderUi.h"
#include "quests/ladder/LadderUiLayer.h"
#include "quests/ladder/PVPCountUiNode.h"
#include "social/friends/FriendAnswers.h"
#include "social/team/TeamAnswers.h"
#include "social/team/TeamMgr.h"
#include "text/BitmapLabel.h"
#include "text/RichLabel.h"
#include "ui/layout/ChildLookup.h"
#include "ui/text/TextHelpers.h"
#include "ui/windows/UiMgr.h"
#include "world/World.h"
#include "world/map/MapManager.h"
#include "world/roles/LocalPlayer.h"
#include "world/roles/RoleRegistry.h"

#include <fmt/format.h>

#include <set>
#include <vector>

namespace {

constexpr MapNumber kTown{2};
constexpr MapNumber kSoloArena{158};
constexpr MapNumber kTrioArena{159};
constexpr RoleId kPartnerCrane = 101; // 云中鹤, level 36
constexpr RoleId kPartnerCoins = 111; // 钱多多, level 32
constexpr RoleId kYoungPartner = 102; // 月如霜, level 28
constexpr RoleId kOfflineFriend = 900;
constexpr ItemTypeId kPotion = 1100001;
constexpr int kMiniMapCounterTag = 10;
constexpr int kVersusZOrder = 170;
constexpr int kResultZOrder = 10005;
using Scores = std::pair<std::string, std::string>;

class LadderJourney : public WorldJourney {
protected:
    LadderAnswers& arena() { return server().feature<LadderAnswers>(); }
    static LadderMgr& ladder() { return *LadderMgr::getInstance(); }
    RoleId playerId() { return world().player().id; }
    static MapNumber mapNumber() { return MapManager::getInstance()->getCurMapNumber(); }

    void openLadder() {
        openWindow(kUiLadder);
        waitText("天梯积分");
    }

    template <class Partners>
    void formParty(const Partners& partners) {
        TeamAnswers& team = server().feature<TeamAnswers>();
        for (const RoleId partner : partners)
            team.join(playerId(), partner);
        waitUntil([&] { return TeamMgr::getInstance()->members().size() == partners.size(); }, "the party");
    }

    /// Through the versus screen and its countdown, into the fight.
    void waitForFight(MapNumber arenaMap) {
        waitUntil([] { return LadderQueueUiLayer::isopen(); }, "the versus screen");
        EXPECT_EQ(mapNumber(), arenaMap);
        waitUntil([] { return !LadderQueueUiLayer::isopen(); }, "the end of the countdown");
        EXPECT_TRUE(ladder().isVsBattle());
    }

    /// The two bitmap labels of the versus screen's scores.
    static std::pair<std::string, std::string> versusScores() {
        const LadderQueueUiLayer* versus = LadderQueueUiLayer::get_ui();
        const auto* own = childOf<engine::BitmapLabel>(versus, 11);
        const auto* other = childOf<engine::BitmapLabel>(versus, 12);
        if (!own || !other)
            return {};
        return {own->getString(), other->getString()};
    }

    static const Node* findResultScreen() {
        for (const Ref<Node>& node : UiMgr::getCurScene()->children()) {
            if (dynamic_cast<const LadderSettlemenUiLayer*>(node.get()))
                return node.get();
        }
        return nullptr;
    }

    /// The activity buttons beside the mini map, among them the mall's, whose place the fight's counter takes.
    static const Node* activityRow() {
        const std::function<const Node*(const Node*)> find = [&find](const Node* node) -> const Node* {
            if (dynamic_cast<const HuoDingNode*>(node))
                return node;
            for (const Ref<Node>& child : node->children()) {
                if (const Node* found = find(child.get()))
                    return found;
            }
            return nullptr;
        };
        const MiniMapUi* miniMap = Hud::getInstance()->getMiniMapUi();
        return miniMap ? find(miniMap) : nullptr;
    }

    static PVPCountUiNode* counter() {
        MiniMapUi* miniMap = Hud::getInstance()->getMiniMapUi();
        return miniMap ? dynamic_cast<PVPCountUiNode*>(miniMap->childByTag(kMiniMapCounterTag)) : nullptr;
    }

    /// The result screen holds the way home until it closes by itself.
    void expectHeldWayHome() {
        waitUntil([] { return ladder().hasHeldMapChange(); }, "the held change of map");
        step();
        EXPECT_TRUE(LadderSettlemenUiLayer::isopen());
        EXPECT_NE(mapNumber(), kTown);
        waitUntil([] { return !LadderSettlemenUiLayer::isopen(); }, "the result screen to close");
        EXPECT_FALSE(ladder().isHoldingMapChange());
        waitUntil([] { return mapNumber() == kTown; }, "the way home");
    }
};

TEST_F(LadderJourney, AOneOnOneMatchEndsOnTheResultScreenBeforeTheWayHome) {
    enterWorld();
    openLadder();
    EXPECT_TRUE(hasText("0/20") && hasText("1000") && hasText("800积分兑换"));

    press("onDanRenPiPeBtn");
    EXPECT_EQ(expectRequestBytes("NET_SIC_1v1_apply"), LiteralBytes("NET_SIC_1v1_apply", 8).bytes());
    waitText("匹配中.");
    EXPECT_TRUE(hasText("取消匹配"));
    waitText("匹配中...");

    waitUntil([] { return LadderQueueUiLayer::isopen(); }, "the versus screen");
    EXPECT_EQ(LadderQueueUiLayer::get_ui()->vsType(), LadderMgr::kOneOnOne);
    EXPECT_EQ(LadderQueueUiLayer::get_ui()->zOrder(), kVersusZOrder);
    waitText("独孤剑");
    EXPECT_EQ(versusScores(), Scores("1000", "1015"));
    waitForFight(kSoloArena);
    EXPECT_EQ(World::getInstance()->getCurBattleMode(), kBattleAll);
    EXPECT_EQ(std::ranges::count(sounds, "UISound/countdown"), LadderQueueUiLayer::kCountdownSeconds);

    // During the fight the window applies for nothing.
    openLadder();
    waitText("对战中");
    for (const int button : {100, 101, 102})
        EXPECT_FALSE(childOf<engine::Button>(LadderUi::layer(), button)->isEnabled()) << button;
    press("onCloseBtn");
    waitTextGone("天梯积分");

    world().kill(LadderAnswers::kSoloRival, playerId());
    waitUntil([] { return LadderSettlemenUiLayer::isopen(); }, "the result screen");
    EXPECT_EQ(findResultScreen()->zOrder(), kResultZOrder);
    waitText("1015(+15)");
    EXPECT_TRUE(hasText("1005(-10)"));
    EXPECT_FALSE(ladder().isVsBattle());
    expectHeldWayHome();
    EXPECT_THAT(sounds, testing::Contains("UISound/win"));
    EXPECT_EQ(ladder().ownScore, 1015);
    EXPECT_EQ(World::getInstance()->getCurBattleMode(), kBattlePeace);
}

TEST_F(LadderJourney, AThreeOnThreeMatchCountsTheKillsAndRevivesTheFallen) {
    enterWorld();
    ASSERT_TRUE(activityRow());
    const Vec2 activityRowHome = activityRow()->position();
    formParty(LadderAnswers::kMatchedPartners);
    openLadder();
    waitText("沈星河");
    EXPECT_TRUE(hasText("苏晚晴") && hasText("退出") && hasText("踢出"));

    press("onZuDuiPiPeBtn");
    EXPECT_EQ(expectRequestBytes("NET_SIC_3V3_apply"), LiteralBytes("NET_SIC_3V3_apply", 8).bytes());
    waitText("取消匹配");
    waitUntil([] { return LadderQueueUiLayer::isopen(); }, "the versus screen");
    EXPECT_EQ(LadderQueueUiLayer::get_ui()->vsType(), LadderMgr::kThreeOnThree);
    // The own side, the player first, whatever order the server gave; and the sums of both sides' scores.
    ASSERT_EQ(ladder().fighters.size(), 6U);
    EXPECT_EQ(ladder().fighters[0].roleId, playerId());
    waitText("紫萱");
    waitText("白素");
    waitText("苏晚晴");
    EXPECT_EQ(versusScores(), Scores("2980", "3045"));
    waitForFight(kTrioArena);
    ASSERT_TRUE(counter());
    // The counter stands where the mall button was, and shows the time that the arena gave the fight.
    EXPECT_NE(activityRow()->position(), activityRowHome);
    waitText(uiText(122));
    EXPECT_TRUE(hasText("0:2"));
    const auto* timeLabel = childOf<engine::RichLabel>(counter(), 3);
    ASSERT_TRUE(timeLabel);
    for (const auto& [minutes, seconds, shown, colour] :
         {std::tuple(0, 45, ">0:45<", "#FF0000"), std::tuple(2, 10, ">2:10<", "#FFFF00"),
          std::tuple(3, 0, ">3:00<", "#00FF00")}) {
        counter()->set_Time_left(minutes, seconds);
        EXPECT_THAT(timeLabel->markup(), testing::AllOf(testing::HasSubstr(shown), testing::HasSubstr(colour)))
            << shown;
    }

    world().kill(LadderAnswers::kTrioRivals[0], playerId());
    waitUntil([] { return counter()->ownKills() == 1; }, "a kill of ours");

    // The player falls: no death dialog, but a countdown to revival that grows with each death.
    world().kill(playerId(), LadderAnswers::kTrioRivals[1]);
    waitText("秒后复活");
    const size_t childrenWithCountdown = counter()->children().size();
    EXPECT_EQ(counter()->enemyKills(), 1);
    EXPECT_EQ(counter()->reviveSeconds(), 5);
    EXPECT_FALSE(hasText(uiText(2128)) || hasText("请选择复活方式"));
    forgetRequests();
    wait(5);
    expectNoRequest<NET_SIC_role_revive>();
    EXPECT_EQ(expectRequestBytes("NET_SIC_role_revive"), LiteralBytes("NET_SIC_role_revive", 24).bytes());
    waitTextGone("秒后复活");

    // A second death waits a second longer, and a death in the middle of a countdown starts it again.
    world().kill(playerId(), LadderAnswers::kTrioRivals[1]);
    waitText("秒后复活");
    EXPECT_EQ(counter()->reviveSeconds(), 6);
    wait(2);
    counter()->scheduleDeathTime();
    EXPECT_EQ(counter()->reviveSeconds(), 6);
    EXPECT_EQ(counter()->children().size(), childrenWithCountdown);
    expectRequest<NET_SIC_role_revive>();
    waitTextGone("秒后复活");

    // The last seconds of the fight tick once each, however often the mini map reports them.
    const auto ticks = [this] { return std::ranges::count(sounds, "UISound/countdown"); };
    const auto before = ticks();
    for (const int second : {6, 5, 5, 4, 4, 4, 0})
        counter()->set_Time_left(0, second);
    EXPECT_EQ(ticks() - before, 3);
    EXPECT_TRUE(hasText("0:00"));

    world().kill(LadderAnswers::kTrioRivals[1], playerId());
    world().kill(LadderAnswers::kTrioRivals[2], playerId());
    waitUntil([] { return LadderSettlemenUiLayer::isopen(); }, "the result screen");
    EXPECT_FALSE(counter());
    // Nor does the row come back over the result screen, which hides the heads-up display.
    EXPECT_NE(activityRow()->position(), activityRowHome);
    // The partners, whom the server left out, lose twenty.
    waitText("1015(+15)");
    EXPECT_TRUE(hasText("970(-20)"));
    // The badges: beside the player, who gained most, and beside the last of the rivals, who all lost as much.
    const Node* result = findResultScreen();
    const Node* ownBadge = findChild(result, {6});
    const Node* otherBadge = findChild(result, {7});
    ASSERT_TRUE(ownBadge && otherBadge);
    EXPECT_TRUE(ownBadge->isVisible() && otherBadge->isVisible());
    EXPECT_EQ(ownBadge->position().x, findChild(result, {0})->position().x - 20);
    EXPECT_EQ(otherBadge->position().x, findChild(result, {5})->position().x + 20);
    expectHeldWayHome();
    waitUntil([&] { return activityRow()->position() == activityRowHome; }, "the activity buttons");
}

TEST_F(LadderJourney, TheVersusScreenNeedsAWholeSideAndGivesWayToAnEarlyResult) {
    enterWorld();
    openLadder();
    press("onDanRenPiPeBtn");
    waitUntil([] { return LadderQueueUiLayer::isopen(); }, "the versus screen");

    // A result that comes before the countdown has ended takes the versus screen away at once.
    send(NET_SIS_1v1_score_result{.won = 0, .ownScore = 990, .opponentScore = 1030, .matchesToday = 1});
    waitUntil([] { return LadderSettlemenUiLayer::isopen(); }, "the result screen");
    EXPECT_FALSE(LadderQueueUiLayer::isopen());
    EXPECT_FALSE(LadderQueueUiLayer::get_ui());
    EXPECT_LT(std::ranges::count(sounds, "UISound/countdown"), LadderQueueUiLayer::kCountdownSeconds);
    waitUntil([this] { return std::ranges::count(sounds, "UISound/loss") == 1; }, "the sound of a defeat");
    press("onCloseBtn");
    waitUntil([] { return !LadderSettlemenUiLayer::isopen(); }, "the result screen to close");

    // Three on three with only one on each side: no frames, and no countdown after the entry.
    ladder().fighters = {
        {.roleId = playerId(), .score = 1000, .classType = 1, .sex = 1, .name = "剑无尘"},
        {.roleId = LadderAnswers::kSoloRival, .score = 1000, .classType = 1, .sex = 1, .name = "独孤剑"}};
    const Ref<LadderQueueUiLayer> versus = LadderQueueUiLayer::openUi();
    ASSERT_TRUE(versus);
    versus->set_LadderVSType(LadderMgr::kThreeOnThree);
    UiMgr::getCurScene()->addChild(versus, kVersusZOrder, LadderQueueUiLayer::kTag);
    versus->runAnim();
    EXPECT_EQ(versus->vsType(), -1);
    for (int frame = 0; frame < 6; ++frame)
        EXPECT_FALSE(childOf(versus.get(), frame)->isVisible()) << frame;
    wait(LadderQueueUiLayer::kCountdownSeconds + 2);
    EXPECT_TRUE(LadderQueueUiLayer::isopen());
    EXPECT_EQ(versus->countdown(), LadderQueueUiLayer::kCountdownSeconds);
    versus->removeFromParent();
    ladder().fighters.clear();
}

TEST_F(LadderJourney, TheLastSecondsTickUnlessTheCounterCameUpAmongThem) {
    enterWorld();
    // A counter that comes up with a whole minute left still ticks through the last six seconds; one that comes up
    // with three left ticks only for those that it sees go.
    for (const auto& [limit, ticks] : {std::pair(61U, 6), std::pair(4U, 3)}) {
        send(NET_SIS_enter_instance{.timeLimit = limit, .result = 0});
        const InstanceMgr* dungeons = InstanceMgr::getInstance();
        waitUntil([&] { return dungeons->secondsLeft() < static_cast<float>(limit); }, "the fight's time");
        const int secondsLeft = static_cast<int>(dungeons->secondsLeft());
        ASSERT_EQ(secondsLeft, static_cast<int>(limit) - 1);
        const Ref<PVPCountUiNode> counter = PVPCountUiNode::openUi();
        ASSERT_TRUE(counter);
        const auto before = std::ranges::count(sounds, "UISound/countdown");
        for (int second = std::min(secondsLeft, 5); second >= 0; --second)
            counter->set_Time_left(0, second);
        EXPECT_EQ(std::ranges::count(sounds, "UISound/countdown") - before, ticks) << limit;
    }
}

TEST_F(LadderJourney, TheFriendsOnlineAreListedTheHighestLevelFirstAndInvitedFromTheirRows) {
    // Ten friends online and one who is not.
    const std::vector<RoleId> leaving{TeamAnswers::kStandingLeader, 301, 302, 303, 304, 305, 306};
    std::set<RoleId>& friends = server().feature<FriendAnswers>().relations[RoleListAnswers::kFirstRoleId].friends;
    friends = {kYoungPartner, kPartnerCrane, kOfflineFriend, kPartnerCoins};
    friends.insert(leaving.begin(), leaving.end());
    world().addName(kOfflineFriend, "过客");
    enterWorld();
    openLadder();
    waitText("钱多多");
    EXPECT_FALSE(hasText("过客"));
    const auto* list = childOf<LadderFriendUiNode>(LadderUi::layer(), 0);
    ASSERT_TRUE(list && list->container());
    const Node* rows = list->container();
    const auto heightOf = [rows](RoleId id) {
        const Node* row = rows->childByTag(static_cast<int>(id));
        return row ? row->position().y : -1;
    };
    const auto expectListedFromTheTop = [&] {
        const std::vector<LadderFriend>& listed = list->listed();
        ASSERT_FALSE(listed.empty());
        EXPECT_EQ(heightOf(listed.front().roleId) + LadderFriendItem::kRowHeight, rows->contentSize().height);
        for (size_t place = 1; place < listed.size(); ++place) {
            EXPECT_GE(listed[place - 1].level, listed[place].level) << place;
            EXPECT_EQ(heightOf(listed[place].roleId), heightOf(listed[place - 1].roleId) - LadderFriendItem::kRowHeight)
                << place;
        }
    };
    ASSERT_EQ(list->listed().size(), 10U);
    expectListedFromTheTop();
    // Ten rows are taller than the view, and the list scrolls.
    EXPECT_EQ(rows->contentSize().height, 10 * LadderFriendItem::kRowHeight);
    EXPECT_GT(rows->contentSize().height, list->contentSize().height);

    // Friends who log out leave the list; three rows fill less than the view, which keeps its height.
    for (const RoleId id : leaving)
        send(NET_SIS_logout_to_friend{.roleId = id});
    waitUntil([list] { return list->listed().size() == 3; }, "the friends who stay");
    expectListedFromTheTop();
    EXPECT_GT(heightOf(kPartnerCrane), heightOf(kPartnerCoins));
    EXPECT_GT(heightOf(kPartnerCoins), heightOf(kYoungPartner));
    EXPECT_EQ(rows->contentSize().height, list->contentSize().height);

    tap(childOf(rows->childByTag(static_cast<int>(kPartnerCoins)), 2));
    EXPECT_EQ(expectRequest<NET_SIC_invite_join_team>().inviteeId, kPartnerCoins);
}

TEST_F(LadderJourney, TheExchangeSellsForScore) {
    enterWorld();
    arena().score = 200;
    arena().sendScore();
    openLadder();
    waitText("200");
    const auto buyButton = [](int row) { return childOf(LadderUi::layer(), 10 + row, 2); };

    tap(buyButton(0));
    EXPECT_EQ(expectRequestBytes("NET_SIC_Buy_PVP_item"), LiteralBytes("NET_SIC_Buy_PVP_item", 9).bytes());
    waitUntil([] { return ladder().ownScore == 0; }, "the score spent");
    EXPECT_TRUE(hasText("九转金丹"));

    tap(buyButton(0));
    waitText("积分不足，无法兑换");
    expectNoRequest<NET_SIC_Buy_PVP_item>();

    arena().score = 300;
    arena().sendScore();
    server().replaceAnswer<NET_SIC_Buy_PVP_item>(
        [&](const NET_SIC_Buy_PVP_item&) { server().send(NET_SIS_Buy_PVP_item{.result = 1}); });
    waitUntil([] { return ladder().ownScore == 300; }, "the new score");
    tap(buyButton(1));
    EXPECT_EQ(expectRequestBytes("NET_SIC_Buy_PVP_item"),
              LiteralBytes("NET_SIC_Buy_PVP_item", 9).at<uint8_t>(8, 1).bytes());
    waitText(uiText(161));

    // A bag that the client sees full asks for nothing.
    SampleInventory& bag = server().feature<SampleInventory>();
    while (bag.give(bag.makeItem(kPotion), ObtainReason::Silent)) {
    }
    waitUntil([] { return PackageManager::getInstance()->getBlankCount(EICT_Bag) == 0; }, "a full bag");
    waitTextGone(uiText(161));
    tap(buyButton(1));
    waitText(uiText(161));
    // Nor is a row asked for that the request's byte cannot name.
    ladder().on_Buy_PVP_item(-1);
    ladder().on_Buy_PVP_item(256);
    expectNoRequest<NET_SIC_Buy_PVP_item>();
}

TEST_F(LadderJourney, RefusalsComeBeforeAnyRequest) {
    enterWorld();
    openLadder();
    // A challenge goes out only from the queue.
    const auto challengeEnabled = [] { return childOf<engine::Button>(LadderUi::layer(), 102)->isEnabled(); };
    EXPECT_FALSE(challengeEnabled());

    // One queue at a time.
    press("onDanRenPiPeBtn");
    waitText("取消匹配");
    EXPECT_TRUE(challengeEnabled());
    press("onZuDuiPiPeBtn");
    waitText("请先取消匹配");
    expectNoRequest<NET_SIC_3V3_apply>();
    press("onDanRenPiPeBtn");
    EXPECT_EQ(expectRequestBytes("NET_SIC_1v1_leave_queue"), LiteralBytes("NET_SIC_1v1_leave_queue", 8).bytes());
    waitTextGone("取消匹配");

    // The same from the other queue, whose button reads as the way out of it.
    forgetRequests();
    press("onZuDuiPiPeBtn");
    waitText("取消匹配");
    EXPECT_EQ(childOf<engine::Button>(LadderUi::layer(), 100)->title(), "取消匹配");
    press("onZuDuiPiPeBtn");
    EXPECT_EQ(expectRequestBytes("NET_SIC_3v3_leave_queue"), LiteralBytes("NET_SIC_3v3_leave_queue", 8).bytes());
    waitTextGone("取消匹配");
    EXPECT_FALSE(ladder().queued);
    EXPECT_EQ(ladder().vsType, LadderMgr::kNoMatch);

    // The day's matches are spent.
    arena().matchesToday = LadderMgr::kDailyMatches;
    arena().sendScore();
    waitText("20/20");
    forgetRequests();
    press("onDanRenPiPeBtn");
    waitText("今日匹配次数已满");
    press("onZuDuiPiPeBtn");
    expectNoRequest<NET_SIC_1v1_apply>();
    expectNoRequest<NET_SIC_3V3_apply>();
}

TEST_F(LadderJourney, APartyTooLargeOrOfOtherLevelsIsTurnedAway) {
    enterWorld();
    formParty(std::array{kPartnerCrane, kYoungPartner, kPartnerCoins});
    openLadder();
    press("onZuDuiPiPeBtn");
    waitText(uiText(126));
    expectNoRequest<NET_SIC_3V3_apply>();

    // Two partners may apply; the server finds one of them below the player's band, and the leader is told whom.
    server().feature<TeamAnswers>().leave(kPartnerCoins);
    waitUntil([] { return TeamMgr::getInstance()->members().size() == 2; }, "a smaller party");
    press("onZuDuiPiPeBtn");
    expectRequest<NET_SIC_3V3_apply>();
    waitText(replaceStr(uiText(2198), kPlaceholder, "月如霜"));
    EXPECT_FALSE(ladder().queued);
}

TEST_F(LadderJourney, AMemberWhoDoesNotLeadMayOnlyLeaveTheParty) {
    enterWorld();
    server().feature<TeamAnswers>().join(kPartnerCrane, playerId());
    waitUntil([] { return TeamMgr::getInstance()->members().size() == 1; }, "the party");
    openLadder();
    const LadderUiLayer* shown = LadderUi::layer();
    waitUntil([shown] { return shown->partySize() == 2; }, "both portraits");
    const auto buttonOf = [shown](int tag) { return childOf<engine::Button>(shown, tag); };
    EXPECT_FALSE(buttonOf(100)->isEnabled());
    EXPECT_TRUE(buttonOf(101)->isEnabled());

    const LadderTeamNode* own = shown->partyNode(0);
    const LadderTeamNode* leader = shown->partyNode(1);
    EXPECT_EQ(own->roleId(), playerId());
    EXPECT_EQ(leader->roleId(), kPartnerCrane);
    const auto* leave = childOf<engine::Button>(own, 2);
    EXPECT_TRUE(leave->isVisible() && leave->isEnabled());
    EXPECT_EQ(leave->title(), "退出");
    EXPECT_FALSE(childOf(leader, 2)->isVisible());
    // Two portraits stand at half and at one and a half of a portrait's width.
    const float width = own->contentSize().width;
    EXPECT_EQ(own->position().x, width / 2);
    EXPECT_EQ(leader->position().x, width * 3 / 2);
}

TEST_F(LadderJourney, AChallengeGoesOutOnceInFiveSecondsAndReachesTheChat) {
    enterWorld();
    openLadder();
    press("onDanRenPiPeBtn");
    waitText("取消匹配");
    forgetRequests();
    press("onQuXiaoPiPeBtn");
    EXPECT_EQ(expectRequestBytes("NET_SIC_Fight_whtih_me"), LiteralBytes("NET_SIC_Fight_whtih_me", 9).bytes());
    press("onQuXiaoPiPeBtn");
    expectNoRequest<NET_SIC_Fight_whtih_me>();
    waitText("天梯solo");
}

TEST_F(LadderJourney, OnlyPlayersAboveLevelFifteenHearChallenges) {
    role().level = 15;
    enterWorld();
    send(NET_SIS_Fight_whtih_me{.callerId = 101, .kind = kChallengeTrio, .result = 0});
    wait(1);
    EXPECT_FALSE(hasText("3v3专业黑"));
    world().setLevel(16);
    waitUntil([] { return localPlayer()->getLevel() == 16; }, "the next level");
    send(NET_SIS_Fight_whtih_me{.callerId = 101, .kind = kChallengeTrio, .result = 0});
    waitText("3v3专业黑");

    // Another player's challenge is taken up from its link: the ladder window opens and the player applies.
    forgetRequests();
    press("onChatBtnPressed");
    tapText("3v3专业黑<尔等敢应战否！>");
    waitText("天梯积分");
    expectRequest<NET_SIC_3V3_apply>();
}

TEST_F(LadderJourney, TheManagerReadsItsMessagesAtTheirOffsets) {
    enterWorld();
    openLadder();
    // Score 1234, 7 matches.
    send(LiteralBytes("NET_SIS_1v1_score_info", 16).at<int32_t>(8, 1234).at<int32_t>(12, 7));
    waitText("7/20");
    EXPECT_TRUE(hasText("1234"));

    // A refusal of the challenge sits at +17; the caller's id at +8.
    send(LiteralBytes("NET_SIS_Fight_whtih_me", 21).at<uint32_t>(8, playerId()).at<uint8_t>(12, 0).at<uint32_t>(17, 1));
    waitText("喊话太频繁，请稍后再试");

    // A kill report outside a three-on-three fight changes nothing, and a result without fighters shows none.
    send(LiteralBytes("NET_SIS_PVP_Map_Kill", 12).at<uint32_t>(8, playerId()));
    send(LiteralBytes("NET_SIS_1v1_score_result", 24)
             .at<uint32_t>(8, 1)
             .at<int32_t>(12, 1250)
             .at<int32_t>(16, 990)
             .at<int32_t>(20, 8));
    waitUntil([] { return LadderSettlemenUiLayer::isopen(); }, "the result screen");
    EXPECT_EQ(ladder().ownScore, 1250);
    EXPECT_TRUE(ladder().results.empty());
    EXPECT_FALSE(hasText("1250("));
    press("onCloseBtn");
    waitUntil([] { return !LadderSettlemenUiLayer::isopen(); }, "the result screen to close");
    // Without a held change, changes of map work as before.
    EXPECT_FALSE(ladder().isHoldingMapChange());
    travelTo(MapNumber{1}, {272, 704});

    // A three-on-three result lists six pairs from +12 and the count at +60. A fighter whom it leaves out loses twenty,
    // but falls no lower than nothing.
    const auto fighter = [](RoleId id, int score) {
        return ladderRoleDate{.roleId = id, .score = score, .classType = 2, .sex = 0, .name = fmt::format("F{}", id)};
    };
    const std::array<RoleId, 6> ids{playerId(), 305, 306, 301, 302, 303};
    ladder().fighters = {fighter(ids[0], 1000), fighter(ids[1], 15),   fighter(ids[2], 1000),
                         fighter(ids[3], 1000), fighter(ids[4], 1000), fighter(ids[5], 1000)};
    LiteralBytes result("NET_SIS_3v3_result", 64);
    result.at<uint32_t>(8, 1).at<int32_t>(60, 9);
    for (const size_t pair : std::initializer_list<size_t>{0, 2, 3, 4, 5})
        result.at<uint32_t>(12 + 8 * pair, ids[pair]).at<int32_t>(16 + 8 * pair, pair == 0 ? 1015 : 990);
    result.at<uint32_t>(12 + 8, kNoId);
    send(result);
    waitText("0(-15)");
    EXPECT_TRUE(hasText("1015(+15)") && hasText("990(-10)"));
    EXPECT_EQ(ladder().ownScore, 1015);
    EXPECT_TRUE(ladder().fighters.empty() && ladder().results.empty());
}

TEST_F(LadderJourney, AnExchangeRowThatTheLayoutLacksIsLeftOut) {
    enterWorldAfter({"INSERT INTO Tianti VALUES (9, 100, 1100001)"});
    openLadder();
    EXPECT_EQ(ladder().exchangeList.size(), 5U);
    EXPECT_TRUE(hasText("乾坤袋"));
    EXPECT_FALSE(hasText("回城卷轴"));

    // The row's own layout builds the same row.
    const Ref<LadderExchangeItem> row = LadderExchangeItem::openUi();
    ASSERT_TRUE(row);
    row->set_date(ladder().exchangeList.back());
    EXPECT_EQ(childOf<engine::Button>(row.get(), 2)->title(), "100积分兑换");
}

} // namespace
