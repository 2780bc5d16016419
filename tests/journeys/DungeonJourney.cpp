#include "app/hud/Hud.h"
#include "app/hud/MiniMapUi.h"
#include "foundation/text/StringMgr.h"
#include "items/cells/ItemNode.h"
#include "items/inventory/PackageManager.h"
#include "journeys/LiteralBytes.h"
#include "journeys/WorldJourney.h"
#include "quests/dungeons/DungeonAnswers.h"
#include "quests/dungeons/InstanceMgr.h"
#include "render/ProgressTimer.h"
#include "ui/layout/ChildLookup.h"
#include "ui/lists/HorizonList.h"
#include "ui/windows/UiMgr.h"
#include "world/World.h"
#include "world/map/MapManager.h"
#include "world/roles/Role.h"
#include "world/roles/RoleRegistry.h"

namespace {

constexpr MapNumber kFirstHall{5};
constexpr MapNumber kCave{4};
constexpr uint32_t kWolfGuard = 2000021;
constexpr uint32_t kCaveChest = 2000031;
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
    for (int second = 6; second >= 0; --second)
        waitText(countdown(second));
    EXPECT_GE(std::ranges::count(sounds, "UISound/countdown"), 7);
    waitText("挑战下一关");
    EXPECT_FALSE(hasText(countdown(0))) << "the countdown goes with the result";
    const int seconds = static_cast<int>(std::lround(3.0F));
    EXPECT_TRUE(hasText(std::to_string(seconds) + "S") || hasText(std::to_string(seconds + 1) + "S"));

    // The bars fill for four seconds, then five stars drop in: a run of seconds scores above 15000.
    waitText("/18000");
    const Node* result = getUiNode(kUiClearing);
    waitUntil(
        [&] {
            const Node* last = findChild(result, {9, 12});
            return last && last->opacity() == 255 && last->scale() == Vec2{1, 1};
        },
        "the fifth star");
    EXPECT_THAT(sounds, testing::Contains("UISound/xingjistar"));
    // The sample has no VIP bonuses, so the bonus bar has a maximum of 0: it stays empty.
    std::vector<const engine::ProgressTimer*> bars;
    for (const Ref<Node>& node : findChild(result, {9})->children()) {
        if (const auto* bar = dynamic_cast<const engine::ProgressTimer*>(node.get()))
            bars.push_back(bar);
    }
    ASSERT_EQ(bars.size(), 2U);
    EXPECT_GT(bars[0]->percentage(), 99.0F);
    EXPECT_EQ(bars[1]->percentage(), 0.0F);
    // The fixed rewards and the five-star one.
    EXPECT_TRUE(hasText("5") && hasText("2"));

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
