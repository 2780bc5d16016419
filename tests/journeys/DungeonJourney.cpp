#include "app/hud/Hud.h"
#include "app/hud/MiniMapUi.h"
#include "combat/autoplay/AutoActionMgr.h"
#include "controls/Button.h"
#include "driver/Screen.h"
#include "foundation/text/StringMgr.h"
#include "items/cells/ItemNode.h"
#include "items/inventory/PackageManager.h"
#include "journeys/LiteralBytes.h"
#include "journeys/WorldJourney.h"
#include "quests/dungeons/DungeonAnswers.h"
#include "quests/dungeons/InstanceMgr.h"
#include "quests/dungeons/PosthouseMessages.h"
#include "quests/ladder/LadderAnswers.h"
#include "quests/ladder/LadderMgr.h"
#include "quests/ladder/LadderQueueUiLayer.h"
#include "render/ProgressTimer.h"
#include "trade/player/TradeMessages.h"
#include "trade/recharge/RechargeAnswers.h"
#include "ui/helpers/NodeHelpers.h"
#include "ui/layout/ChildLookup.h"
#include "ui/lists/HorizonList.h"
#include "ui/text/MarkupLabel.h"
#include "ui/windows/UiMgr.h"
#include "world/World.h"
#include "world/WorldEventMessages.h"
#include "world/map/MapManager.h"
#include "world/roles/LocalPlayer.h"
#include "world/roles/Role.h"
#include "world/roles/RoleRegistry.h"
#include "world/roles/RoleTypes.h"

namespace {

constexpr MapNumber kFirstHall{5};
constexpr MapNumber kSecondHall{6};
constexpr MapNumber kThirdHall{7};
constexpr MapNumber kCave{4};
constexpr MapNumber kIceCavern{8};
constexpr MapNumber kSoloArena{158};
constexpr uint32_t kWolfGuard = 2000021;
constexpr uint32_t kCaveChest = 2000031;
constexpr uint32_t kIceChest = 2000030;
constexpr ItemTypeId kExpPill = 1100011;
constexpr int kCountdownSuffix = 61;

enum CardTag : int { kTagContent = 1, kTagJoin = 6, kTagPassed = 7, kTagSweep = 13 };

class DungeonJourney : public WorldJourney {
protected:
    DungeonAnswers& dungeons() { return server().feature<DungeonAnswers>(); }
    static InstanceMgr& manager() { return *InstanceMgr::getInstance(); }

    bool isOnMap(MapNumber map) { return MapManager::getInstance()->getCurMapId() == world().idOfMap(map); }

    /// The function buttons beside the mini map.
    void showButtons() {
        MiniMapUi* miniMap = Hud::getInstance()->getMiniMapUi();
        if (miniMap->isBtnGroupShow())
            return;
        tap(miniMap->getBtnGroupShowBtnRect().center());
        wait(0.5F);
    }

    void openInstances() {
        showButtons();
        press("onXingjizhimenBtn");
        waitText("星门副本");
    }

    void openDungeonList() {
        showButtons();
        press("onFubenBtn");
        waitText("需要等级");
    }

    /// A button of a card of the instance window, by the card's place in the strip.
    static Node* cardButton(int card, int tag) {
        const auto* strip = childOf<HorizonList>(getUiNode(kUiInstance), 0);
        return strip ? findChild(strip->getItem(card), {kTagContent, tag}) : nullptr;
    }

    /// Enters the first hall from the instance window, and waits until its guards are there.
    void enterFirstHall() {
        openInstances();
        tap(cardButton(0, kTagJoin));
        EXPECT_EQ(expectRequestBytes("NET_SIC_posthouse"),
                  LiteralBytes("NET_SIC_posthouse", 25).at<int32_t>(16, 501).bytes());
        waitUntil([&] { return isOnMap(kFirstHall); }, "the first hall");
        waitForRoles();
    }

    void defeatGuards() {
        const std::set<RoleId> guards = dungeons().guards();
        for (const RoleId guard : guards)
            world().strike({.sourceId = world().player().id, .targetId = guard, .damage = 99999});
    }

    static std::string countdown(int second) { return std::to_string(second) + uiText(kCountdownSuffix); }

    /// The label in sight that shows exactly this text.
    static const Node* labelShowing(const std::string& text) {
        for (const screen::Sighting& seen : screen::nodes()) {
            if (const auto* label = dynamic_cast<const MarkupLabel*>(seen.node); label && label->getString() == text)
                return label;
        }
        return nullptr;
    }

    /// The entries label of the dungeon list.
    static std::string entriesShown() {
        const auto* label = dynamic_cast<const MarkupLabel*>(findChild(getUiNode(kUiDuplicate), {10}));
        return label ? label->getString() : "";
    }

    /// The seconds that the result screen says the instance took.
    static int usedSecondsShown() {
        const auto* label = dynamic_cast<const MarkupLabel*>(findChild(getUiNode(kUiClearing), {9, 2}));
        const std::string text = label ? label->getString() : "";
        return text.ends_with("S") ? std::atoi(text.c_str()) : -1;
    }

    /// Whether the star of the result screen with that number, from 1, has dropped into its place.
    static bool starHasLanded(const Node* result, int star) {
        const Node* sprite = findChild(result, {9, 7 + star});
        return sprite && sprite->opacity() == 255 && sprite->scale() == Vec2{1, 1};
    }

    static std::vector<const engine::ProgressTimer*> barsOf(const Node* result) {
        std::vector<const engine::ProgressTimer*> bars;
        for (const Ref<Node>& node : findChild(result, {9})->children()) {
            if (const auto* bar = dynamic_cast<const engine::ProgressTimer*>(node.get()))
                bars.push_back(bar);
        }
        return bars;
    }

    /// The item types in the result screen's three reward cells, 0 for one that shows nothing.
    static std::vector<ItemTypeId> rewardsShown(const Node* result) {
        std::vector<ItemTypeId> shown;
        for (const int tag : {14, 15, 16}) {
            const auto* cell = dynamic_cast<const ItemNode*>(findChild(result, {9, tag}));
            shown.push_back(cell && cell->isBlaank() ? cell->getDataId() : 0);
        }
        return shown;
    }
};

TEST_F(DungeonJourney, AnInstanceIsFoughtToItsScoredResultAndLeft) {
    enterWorld();
    enterFirstHall();
    EXPECT_EQ(dungeons().guards().size(), 2U);
    EXPECT_TRUE(manager().IsPlayerInInstanceMap());
    // The hall's ten minutes run on the mini map.
    waitText("09:5");
    EXPECT_TRUE(manager().isTimeLimitRunning());

    wait(3);
    defeatGuards();
    // Six seconds are counted down on the screen, each with its sound, before the result.
    waitText(countdown(6));
    const Node* label = labelShowing(countdown(6));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->parent(), UiMgr::getCurScene());
    EXPECT_EQ(label->zOrder(), 10);
    for (int second = 5; second >= 0; --second)
        waitText(countdown(second));
    EXPECT_GE(std::ranges::count(sounds, "UISound/countdown"), 7);
    waitText("挑战下一关");
    EXPECT_FALSE(hasText(countdown(0))) << "the countdown goes with the result";
    const Node* result = getUiNode(kUiClearing);
    const int seconds = usedSecondsShown();
    EXPECT_GT(seconds, 0);

    // The bars fill for four seconds, then five stars drop in: a run of seconds scores above 15000.
    waitUntil([&] { return starHasLanded(result, 5); }, "the fifth star");
    EXPECT_THAT(sounds, testing::Contains("UISound/xingjistar"));
    // The score bar ends at the score itself, even when the last frame passes the four seconds.
    EXPECT_TRUE(hasText(fmt::format("{}/18000", 18000 - 10 * seconds))) << seconds;
    // A role without VIP gets no bonus: the bonus bar stays empty beside the top level's bonus.
    const std::vector<const engine::ProgressTimer*> bars = barsOf(result);
    ASSERT_EQ(bars.size(), 2U);
    EXPECT_GT(bars[0]->percentage(), 99.0F);
    EXPECT_EQ(bars[1]->percentage(), 0.0F);
    EXPECT_TRUE(hasText("0/9000"));
    // The fixed rewards and the five-star one.
    EXPECT_EQ(rewardsShown(result), (std::vector<ItemTypeId>{kExpPill, 1100003, 9101002}));

    press("onGohomeBtn");
    EXPECT_EQ(expectRequestBytes("NET_SIC_leave_instance"), LiteralBytes("NET_SIC_leave_instance", 8).bytes());
    waitUntil([&] { return isOnMap(kSampleTown); }, "the way back to town");
    waitUntil([] { return !InstanceMgr::getInstance()->isTimeLimitRunning(); }, "the stopped clock");
    EXPECT_FALSE(manager().IsPlayerInInstanceMap());

    // The hall is passed, and the next one is open.
    EXPECT_EQ(dungeons().passedMask, 1U);
    openWindow(kUiInstance);
    waitText("星门副本");
    EXPECT_TRUE(cardButton(0, kTagPassed)->isVisible());
    EXPECT_FALSE(cardButton(1, kTagPassed)->isVisible());
    EXPECT_TRUE(cardButton(1, kTagJoin)->parent()->isVisible());
    EXPECT_FALSE(cardButton(2, kTagJoin)->parent()->isVisible()) << "the third stays locked";
}

TEST_F(DungeonJourney, TheResultLeadsOnIntoTheNextHall) {
    enterWorld();
    enterFirstHall();
    defeatGuards();
    waitText("挑战下一关");
    press("onGoNextBtn");
    EXPECT_EQ(expectRequestBytes("NET_SIC_posthouse"),
              LiteralBytes("NET_SIC_posthouse", 25).at<int32_t>(16, 502).bytes());
    waitUntil([&] { return isOnMap(kSecondHall); }, "the second hall");
    EXPECT_FALSE(UiMgr::getInstance()->isOpen(kUiClearing)) << "the change of map closes the result";
    EXPECT_TRUE(manager().isTimeLimitRunning()) << "the next hall has a clock of its own";
}

TEST_F(DungeonJourney, TheLastHallOfTheChainEndsWithAFinishedButtonAndItsStars) {
    // The third hall stands last in the chain.
    enterWorldAfter({"UPDATE InstanceInfo SET \"index\" = 8 WHERE \"index\" = 2"});
    // 500 seconds score 13000: three stars, which bring the third reward.
    send(NET_SIS_instance_complete{.usedSeconds = 500, .mapId = world().idOfMap(kThirdHall)});
    waitText("已完成");
    const Node* result = getUiNode(kUiClearing);
    EXPECT_TRUE(hasText("500S"));
    EXPECT_EQ(rewardsShown(result), (std::vector<ItemTypeId>{kExpPill, 1100004, 1400015}));
    const auto* next = dynamic_cast<const engine::Button*>(findChild(result, {10}));
    ASSERT_NE(next, nullptr);
    EXPECT_FALSE(next->isEnabled());
    tap(findChild(result, {10}));
    wait(0.5);
    expectNoRequest<NET_SIC_posthouse>();

    // The stars drop in 0.3 seconds apart from four seconds on: the third starts at 4.6.
    wait(4.0F);
    EXPECT_TRUE(starHasLanded(result, 1));
    EXPECT_FLOAT_EQ(findChild(result, {9, 10})->scale().x, 10.0F) << "the third has not started";
    wait(0.5);
    EXPECT_TRUE(starHasLanded(result, 3));
    for (const int star : {4, 5})
        EXPECT_EQ(findChild(result, {9, 7 + star})->opacity(), 0) << star;
    EXPECT_EQ(std::ranges::count(sounds, "UISound/xingjistar"), 3);
    EXPECT_TRUE(hasText("13000/18000"));
}

TEST_F(DungeonJourney, ACardBeyondTheStripAnswersOnlyOnceItIsPagedIn) {
    // A fourth hall begins the strip's second page, whose first card lies partly beyond the strip's right edge.
    dungeons().passedMask = 0b111;
    enterWorldAfter({"INSERT INTO InstanceInfo (\"index\", mapFileName, Title, Icon, DakID, monsterHead) VALUES "
                     "(3, 's9', '星门·四阵', 'instance_gate1', 504, 'yelang')"});
    openInstances();
    // Beyond the strip but within the window's frame, so that the touch stays with the window. The strip clips
    // touches as it clips pictures, and the card's own check of the strip's rectangle stands behind that.
    const Rect beyondStrip{757, 0, 26, 480};
    const Rect reachable = getNodeRect(cardButton(3, kTagJoin)).intersection(beyondStrip);
    ASSERT_FALSE(reachable.empty()) << "the button reaches out of the strip";
    tap(reachable.center());
    wait(0.5);
    expectNoRequest<NET_SIC_posthouse>();

    press("onNextpageBtn");
    wait(1);
    tap(cardButton(3, kTagJoin));
    EXPECT_EQ(expectRequest<NET_SIC_posthouse>().destination, 504);
}

TEST_F(DungeonJourney, PractiseAStallOrATradeKeepThePlayerFromTheHalls) {
    dungeons().passedMask = 1;
    enterWorld();
    openInstances();
    AutoActionMgr::getInstance()->Set_Auto_Action(true);
    ASSERT_TRUE(AutoActionMgr::getInstance()->isAutoAction());
    for (const auto& [state, refusal] : {std::pair{kAttrPractice, 2101}, std::pair{kAttrStall, 2102}}) {
        localPlayer()->setAttribute(state, 1);
        tap(cardButton(0, kTagJoin));
        waitText(uiText(refusal));
        EXPECT_FALSE(AutoActionMgr::getInstance()->isAutoAction()) << "travel ends automatic play first";
        waitTextGone(uiText(refusal));
        // The sweep is refused alike.
        tap(cardButton(0, kTagSweep));
        waitText(uiText(refusal));
        expectNoRequest<NET_SIC_posthouse>();
        expectNoRequest<NET_SIC_instance_saodang>();
        localPlayer()->setAttribute(state, 0);
        waitTextGone(uiText(refusal));
    }
    // A trade under way is given up instead, and the player asks again.
    localPlayer()->setAttribute(kAttrTrading, 1);
    tap(cardButton(0, kTagJoin));
    EXPECT_EQ(expectRequestBytes("NET_SIC_exchange_cancel"), LiteralBytes("NET_SIC_exchange_cancel", 8).bytes());
    expectNoRequest<NET_SIC_posthouse>();
}

TEST_F(DungeonJourney, APassedInstanceIsSweptAndOneNotPassedIsRefused) {
    dungeons().passedMask = 1;
    enterWorld();
    openInstances();
    const int pills = PackageManager::getInstance()->getItemNumber(EICT_Bag, kExpPill);

    tap(cardButton(1, kTagSweep));
    EXPECT_EQ(expectRequestBytes("NET_SIC_instance_saodang"),
              LiteralBytes("NET_SIC_instance_saodang", 12).at<uint32_t>(8, 1).bytes());
    waitText(uiText(2205));
    EXPECT_EQ(manager().getSweepIndex(), -1);

    tap(cardButton(0, kTagSweep));
    EXPECT_EQ(expectRequest<NET_SIC_instance_saodang>().index, 0U);
    waitUntil([] { return InstanceMgr::getInstance()->getSweepIndex() == 0; }, "the sweep");
    wait(2);
    EXPECT_GE(manager().getContinueSecond(), 1);
    // A second sweep while one runs is refused by the server.
    tap(cardButton(0, kTagSweep));
    waitText(uiText(2207));

    waitUntil([] { return InstanceMgr::getInstance()->getSweepIndex() == -1; }, "the end of the sweep");
    EXPECT_EQ(PackageManager::getInstance()->getItemNumber(EICT_Bag, kExpPill), pills + 5);
    EXPECT_EQ(manager().getContinueSecond(), 0);
}

TEST_F(DungeonJourney, TheDungeonListCarriesThePlayerThereByPosthouse) {
    enterWorld();
    openDungeonList();
    EXPECT_TRUE(hasText("20") && hasText("0/3"));
    EXPECT_TRUE(hasText("金币奖励：20000  经验奖励：3000"));
    EXPECT_TRUE(hasText("牛魔王盘踞洞底多年"));

    // The second needs a higher level than the player has: nothing is sent.
    press("onDowBtn");
    waitText("冰魄窟终年寒气逼人");
    EXPECT_TRUE(hasText("35"));
    press("onTiaoZhanBtn");
    waitText(uiText(238));
    expectNoRequest<NET_SIC_posthouse>();

    press("onTopBtn");
    waitText("牛魔王盘踞洞底多年");
    press("onTiaoZhanBtn");
    EXPECT_EQ(expectRequestBytes("NET_SIC_posthouse"),
              LiteralBytes("NET_SIC_posthouse", 25).at<int32_t>(16, 601).bytes());
    waitUntil([&] { return isOnMap(kCave); }, "the cave");
    waitText("29:5");
    EXPECT_EQ(dungeons().dungeonEntries, 1);

    // The day's entries count, and the cave is where the player already is.
    openDungeonList();
    EXPECT_TRUE(hasText("1/3"));
    press("onTiaoZhanBtn");
    waitText("你已经在这里了。。。");
    expectNoRequest<NET_SIC_posthouse>();
}

TEST_F(DungeonJourney, TheDaysEntriesCountTheVipsAndTheServersExtraOnes) {
    // VIP level 4 gives two more entries a day than the three of everyone.
    server().feature<RechargeAnswers>().setTotalRecharged(role().id, 2000);
    enterWorld();
    NET_SIS_role_day_claer counters{};
    counters.counters.set(kDayDungeonEntries, 1);
    send(counters);
    // Event flag 3: the server gives everyone two more today.
    send(LiteralBytes("NET_SIS_Get_Yun_Data", 32).at(20, 2));
    openDungeonList();
    EXPECT_EQ(entriesShown(), "1/5+2");

    send(LiteralBytes("NET_SIS_Get_Yun_Data", 32).at(20, 0));
    press("onDowBtn");
    waitText("冰魄窟终年寒气逼人");
    EXPECT_EQ(entriesShown(), "1/5");

    // The ice cavern has three rewards: cells 19 to 21 show them, and the frames after them are hidden.
    const Node* list = getUiNode(kUiDuplicate);
    std::vector<ItemTypeId> shown;
    for (int cell = 19; cell <= 25; ++cell) {
        const auto* reward = dynamic_cast<const ItemNode*>(findChild(list, {cell}));
        ASSERT_NE(reward, nullptr) << cell;
        if (reward->isBlaank())
            shown.push_back(reward->getDataId());
        EXPECT_EQ(findChild(list, {cell - 7})->isVisible(), cell <= 21) << cell;
    }
    EXPECT_EQ(shown, (std::vector<ItemTypeId>{1100004, 1400104, 3000105}));
}

TEST_F(DungeonJourney, APosthouseRefusalIsToldAndItsOtherAnswersAreNot) {
    enterWorld();
    send(NET_SIS_posthouse{.result = 7});
    wait(0.5);
    EXPECT_FALSE(hasText(uiText(2132)));
    send(NET_SIS_posthouse{.result = kPosthouseRefused});
    waitText(uiText(2132));
}

TEST_F(DungeonJourney, ARewardOfTheListOpensItsTipOnATapButNotAtTheEndOfADrag) {
    enterWorld();
    openDungeonList();
    const Node* firstReward = findChild(getUiNode(kUiDuplicate), {19});
    ASSERT_NE(firstReward, nullptr);
    const Vec2 place = firstReward->parent()->toWorldSpace(firstReward->position());
    // The last movement before the finger lifts decides.
    touch(engine::TouchPhase::Began, place + Vec2{30, 0});
    touch(engine::TouchPhase::Moved, place + Vec2{20, 0});
    touch(engine::TouchPhase::Ended, place);
    wait(0.5);
    EXPECT_FALSE(hasText("大还丹"));
    tap(place);
    waitText("大还丹");
}

TEST_F(DungeonJourney, AChestShowsItsDropsAndATouchOnThemGoesForIt) {
    enterWorld();
    travelTo(kCave, {380, 330});
    waitText("神秘宝箱");
    EXPECT_TRUE(hasText("强化石") && hasText("一级红宝石"));
    const SampleRole* chest = world().findByType(kCaveChest);
    ASSERT_NE(chest, nullptr);
    const Role* role = RoleManager::getInstance()->findRole(chest->id);
    ASSERT_NE(role, nullptr);
    const Node* panel = role->getNode()->childByTag(5);
    ASSERT_NE(panel, nullptr);

    // Beside the panel the touch walks; on it, the chest becomes the target.
    tap(panel->toWorldSpace({-30, 40}));
    wait(0.3);
    EXPECT_NE(RoleManager::getInstance()->getSelectedRoleId(), chest->id);
    tap(panel->toWorldSpace({93, 46}));
    waitUntil([&] { return RoleManager::getInstance()->getSelectedRoleId() == chest->id; }, "the chest chosen");
}

TEST_F(DungeonJourney, AChestOfTwoDropsHidesItsThirdPlace) {
    enterWorld();
    travelTo(kIceCavern, {640, 330});
    waitText("五级红宝石");
    EXPECT_TRUE(hasText("祝福油"));
    const SampleRole* chest = world().findByType(kIceChest);
    ASSERT_NE(chest, nullptr);
    const Role* role = RoleManager::getInstance()->findRole(chest->id);
    ASSERT_NE(role, nullptr);
    const Node* panel = role->getNode()->childByTag(5);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->zOrder(), 5);
    // Placeholders 0 to 2, names 3 to 5 and cells 7 to 9: the third of each is hidden.
    for (const int tag : {0, 1, 3, 4, 7, 8})
        EXPECT_TRUE(panel->childByTag(tag)->isVisible()) << tag;
    for (const int tag : {2, 5, 9})
        EXPECT_FALSE(panel->childByTag(tag)->isVisible()) << tag;
}

TEST_F(DungeonJourney, AChangeOfMapBeforeTheResultCancelsItsCountdown) {
    enterWorld();
    enterFirstHall();
    defeatGuards();
    waitText(countdown(5));
    travelTo(kSampleTown, kSampleStart);
    wait(8);
    EXPECT_FALSE(manager().isResultPending());
    EXPECT_FALSE(UiMgr::getInstance()->isOpen(kUiClearing));
    EXPECT_FALSE(hasText(uiText(kCountdownSuffix)));
}

TEST_F(DungeonJourney, ALadderFightKeepsItsClockThroughAChangeOfMapAndItsEndStopsItAtOnce) {
    enterWorld();
    openWindow(kUiLadder);
    waitText("天梯积分");
    press("onDanRenPiPeBtn");
    waitUntil([] { return LadderQueueUiLayer::isopen(); }, "the versus screen");
    waitUntil([] { return !LadderQueueUiLayer::isopen(); }, "the fight");
    ASSERT_TRUE(LadderMgr::getInstance()->isVsBattle());
    EXPECT_TRUE(manager().isTimeLimitRunning()) << "the arena gives the fight a time";

    // The arena is no dungeon, but a change of map during the fight, as a revival makes, keeps the clock.
    travelTo(kSoloArena, {320, 384});
    EXPECT_TRUE(manager().isTimeLimitRunning());

    // After the fight the way home waits for the result screen, but the clock stops as soon as it is announced.
    world().kill(LadderAnswers::kSoloRival, world().player().id);
    waitUntil([] { return LadderMgr::getInstance()->hasHeldMapChange(); }, "the held way home");
    EXPECT_TRUE(isOnMap(kSoloArena));
    EXPECT_FALSE(manager().isTimeLimitRunning());
}

TEST_F(DungeonJourney, ACompletionOfAMapThatIsNoInstanceShowsNothing) {
    enterWorld();
    send(NET_SIS_instance_complete{.usedSeconds = 90, .mapId = world().idOfMap(kCave)});
    wait(8);
    EXPECT_FALSE(hasText(uiText(kCountdownSuffix)));
    EXPECT_FALSE(UiMgr::getInstance()->isOpen(kUiClearing));
}

TEST_F(DungeonJourney, ALimitThatRunsOutReadsZeroAndNeverLess) {
    enterWorld();
    send(LiteralBytes("NET_SIS_enter_instance", 16).at<uint32_t>(8, 1).at<uint32_t>(12, 0));
    waitText("00:01");
    for (int frame = 0; frame < 120; ++frame) {
        step();
        const float left = manager().secondsLeft();
        ASSERT_GE(left, 0.0F) << frame;
        ASSERT_LE(left, 1.0F) << frame;
    }
    EXPECT_TRUE(hasText("00:00"));

    // Leaving stops the clock, and a limit of none starts none.
    travelTo(kSampleField, {272, 704});
    waitUntil([] { return !InstanceMgr::getInstance()->isTimeLimitRunning(); }, "the clock stopped");
    send(NET_SIS_enter_instance{.timeLimit = kNoTimeLimit, .result = 0});
    wait(1);
    EXPECT_FALSE(manager().isTimeLimitRunning());
    EXPECT_FALSE(hasText("00:0"));
}

TEST_F(DungeonJourney, TheCountdownOfALaterStayIsShownInItsOwnScene) {
    enterWorld();
    enterFirstHall();
    defeatGuards();
    waitText(countdown(4));
    World::getInstance()->returnToSelectRole();
    waitText("选择角色");
    playSelectedRole();
    send(NET_SIS_instance_complete{.usedSeconds = 100, .mapId = world().idOfMap(kFirstHall)});
    waitText(countdown(6));
    waitText("挑战下一关");
}

TEST_F(DungeonJourney, ARefusalToEnterIsToldOnceAfterEveryListOfRoles) {
    enterWorld();
    World::getInstance()->returnToSelectRole();
    waitText("选择角色");
    playSelectedRole();
    send(NET_SIS_enter_instance{.timeLimit = 0, .result = 35});
    waitText(uiText(241));
    waitTextGone(uiText(241));
    wait(3);
    EXPECT_FALSE(hasText(uiText(241))) << "one tip, not one for every list of roles";
    EXPECT_FALSE(manager().isTimeLimitRunning());
}

TEST_F(DungeonJourney, EveryRefusalToEnterOrSweepHasItsText) {
    enterWorld();
    for (const auto& [result, text] : std::initializer_list<std::pair<uint32_t, int>>{{13, 2103},
                                                                                      {14, 238},
                                                                                      {15, 238},
                                                                                      {17, 239},
                                                                                      {29, 240},
                                                                                      {35, 241},
                                                                                      {36, 2054},
                                                                                      {100, 242},
                                                                                      {101, 243},
                                                                                      {102, 244},
                                                                                      {110, 2295},
                                                                                      {111, 2302},
                                                                                      {112, 2302}}) {
        send(NET_SIS_enter_instance{.timeLimit = 0, .result = result});
        waitText(uiText(text));
        waitTextGone(uiText(text));
    }
    for (const auto& [result, text] : {std::pair{SweepResult::NoEntries, 2206}, {SweepResult::AlreadySweeping, 2207}}) {
        send(NET_SIS_instance_saodang{.index = 0, .result = result});
        waitText(uiText(text));
        waitTextGone(uiText(text));
    }
    EXPECT_FALSE(manager().isTimeLimitRunning()) << "a refusal starts no clock";
    EXPECT_EQ(manager().getSweepIndex(), -1);
}

TEST_F(DungeonJourney, ThePassedHallsAndTheNextAreOpenWithTheirGuardsAndBestReward) {
    dungeons().passedMask = 0b11;
    enterWorld();
    openInstances();
    for (int card = 0; card < 3; ++card)
        EXPECT_TRUE(cardButton(card, kTagJoin)->parent()->isVisible()) << card;
    EXPECT_FALSE(cardButton(2, kTagPassed)->isVisible());

    // The third hall has one guard: one portrait, and two empty cells beside it.
    const auto* portrait = dynamic_cast<const ItemNode*>(cardButton(2, 8));
    ASSERT_NE(portrait, nullptr);
    EXPECT_TRUE(portrait->childByTag(6)->isVisible());
    for (const int blank : {9, 10}) {
        const auto* cell = dynamic_cast<const ItemNode*>(cardButton(2, blank));
        ASSERT_NE(cell, nullptr);
        EXPECT_TRUE(cell->isVisible());
        EXPECT_FALSE(cell->childByTag(6)->isVisible()) << blank;
    }

    // The first hall's best reward is a sword, which opens the equipment tip.
    tap(cardButton(0, 3));
    waitText("赤霄剑");

    // Passing the third hall while the window is open marks it at once.
    dungeons().setPassed(0b111);
    waitUntil([] { return cardButton(2, kTagPassed)->isVisible(); }, "the third hall passed");
}

TEST_F(DungeonJourney, TheCarouselShrinksTheDungeonsWithTheirDistanceFromTheChosenOne) {
    enterWorldAfter({"INSERT INTO FubenInfo (\"index\", lvl, mapFileName, DakID, msg) VALUES "
                     "(2, 1, 'x2', 0, 2310), (3, 1, 'x3', 0, 2310), (4, 1, 'x4', 0, 2310)"});
    openDungeonList();
    press("onDowBtn");
    press("onDowBtn");
    const Node* carousel = findChild(getUiNode(kUiDuplicate), {1});
    ASSERT_NE(carousel, nullptr);
    const std::array orders{0, 1, 2, 1, 0};
    for (int entry = 0; entry < 5; ++entry) {
        const Node* picture = carousel->childByTag(entry);
        EXPECT_EQ(picture->zOrder(), orders[entry]) << entry;
        EXPECT_FLOAT_EQ(picture->scale().x, static_cast<float>(orders[entry] + 3) / 5) << entry;
    }
    EXPECT_FLOAT_EQ(carousel->childByTag(2)->position().x, carousel->contentSize().width / 2);
}

TEST_F(DungeonJourney, BothWindowsLeadToTheVipPrivileges) {
    enterWorld();
    const auto leadsToVip = [this](const char* selector, eWroldChildTag window) {
        press(selector);
        waitUntil([] { return UiMgr::getInstance()->isOpen(kUiVip); }, "the VIP window");
        EXPECT_FALSE(UiMgr::getInstance()->isOpen(window)) << selector;
        UiMgr::getInstance()->closeUi(kUiVip);
        waitUntil([] { return !UiMgr::getInstance()->isOpen(kUiVip); }, "the VIP window closed");
    };
    openInstances();
    leadsToVip("onGetVIP", kUiInstance);
    openDungeonList();
    leadsToVip("onVipBtn", kUiDuplicate);
}

TEST_F(DungeonJourney, AnEmptyDungeonListOpensWithNothingChosen) {
    enterWorldAfter({"DELETE FROM FubenInfo"});
    expectError("no dungeon at position 0 of 0");
    openDungeonList();
    press("onTiaoZhanBtn");
    press("onDowBtn");
    wait(0.5);
    expectNoRequest<NET_SIC_posthouse>();
    EXPECT_TRUE(hasText("需要等级"));
}

} // namespace
