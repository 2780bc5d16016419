/*
 * Walks a role from the role list into the world and breaks that walk off at several points, then
 * checks the screens that cover it. The tests steer the sample server: they hold, replace or alter
 * its answers, and then look at the local player, the bar and the visible texts. A replaced answer
 * stays in force until it is restored, so tests that go on to enter the world normally restore it
 * first. The later tests open the covering screens directly and tap through them to see what
 * reaches the role list.
 */
#include "app/JavaNatives.h"
#include "app/loading/CrossSceneUI.h"
#include "app/loading/CrossSceneUILayer.h"
#include "app/loading/EventProgress.h"
#include "app/loading/ResLoading.h"
#include "app/loading/WaitLoading.h"
#include "driver/Screen.h"
#include "journeys/LiteralBytes.h"
#include "journeys/WorldJourney.h"
#include "render/ProgressTimer.h"
#include "render/SpriteFrameCache.h"
#include "ui/windows/UiMgr.h"
#include "world/World.h"
#include "world/WorldMessages.h"
#include "world/map/MapManager.h"
#include "world/roles/LocalPlayer.h"
#include "world/roles/RoleRegistry.h"

namespace {

// Lies outside 0 to 100, so a missing bar can't pass for an expected percentage.
constexpr float kNoBar = -1;

/// Of the topmost bar in sight.
float barPercentage() {
    // The loop runs on after a match on purpose: a later node replaces an earlier one, which makes
    // the last bar in the list the one that counts.
    float percentage = kNoBar;
    for (const screen::Sighting& sighting : screen::nodes()) {
        if (const auto* bar = dynamic_cast<engine::ProgressTimer*>(sighting.node))
            percentage = bar->percentage();
    }
    return percentage;
}

} // namespace

class WorldEntryJourney : public WorldJourney {
protected:
    // The platform type has to be in place before the launch, and the function stops at the list
    // so that a test can still change the server's answers before it presses play.
    void startAtRoleList() {
        java().platformType = 1;
        launch();
        reachRoleList();
    }
};

TEST_F(WorldEntryJourney, ANewPlayerIsInTownAfterAFewTaps) {
    enterWorld(1280, 720);
    ASSERT_TRUE(localPlayer());
    EXPECT_EQ(localPlayer()->getNameUtf8(), RoleListAnswers::kFirstRoleName);
    EXPECT_EQ(localPlayer()->getPosition(), kSampleStart);
    EXPECT_FALSE(CrossSceneUI::getInstance()->isUp());
}

TEST_F(WorldEntryJourney, ARoleThatLeftDeadIsOfferedItsRevival) {
    // The server's record is changed before the entry, so the role arrives with no hit points and
    // the revival is offered without any blow in this session.
    role().hp = 0;
    enterWorld();
    EXPECT_TRUE(hasText("原地复活会消耗60钻石"));
    tapText("回城复活");
    waitUntil([] { return !localPlayer()->isDead(); }, "the revival");
}

// Checks the byte layout of the attribute record. Since the value written at an offset is the
// offset itself, a wrong read names the place it came from: byte 50 holds 50, and attribute 38
// must then be 50.
TEST_F(WorldEntryJourney, TheLocalPlayerIsBuiltFromTheRecordsOffsets) {
    // Each of these attributes gets its own offset as its value.
    const std::pair<int, int> attributeAt[] = {
        {50, 38},  {54, 35},  {58, 37},  {62, 36},  {78, 28},  {82, 13},  {86, 10},  {90, 14},
        {94, 11},  {98, 22},  {102, 41}, {106, 23}, {110, 42}, {114, 15}, {118, 16}, {126, 17},
        {130, 18}, {134, 19}, {142, 39}, {146, 40}, {182, 20}, {186, 21}, {190, 24}, {194, 43},
        {294, 25}, {314, 44}, {342, 27}, {382, 26}, {663, 31}, {667, 29}, {683, 30}};
    // The fixed part is 759 bytes long, followed by two entries of 16 bytes. The buffer ids
    // therefore stand at 759 and at 759 + 16 = 775.
    LiteralBytes record("NET_SIS_get_role_init_state_att", 759 + 2 * 16);
    for (const auto& [offset, attribute] : attributeAt)
        record.at(offset, offset);
    // These fields get values of their own, as they end up in members or are converted on the way.
    // Byte 49 lies right before the attribute at 50 and so is written as a single byte.
    record.at<uint8_t>(18, 1).at(21, 2).at<uint8_t>(25, kDisplayWeapon).at<uint8_t>(33, 200).at<uint8_t>(49, 1);
    record.at(166, 100).at(178, 99).at(354, 12).at(358, 34).at<uint8_t>(370, 2).at<uint8_t>(371, 32).at(378, 2);
    record.at(386, 77).at<int16_t>(390, -1).at(392, 2).at(396, 3).at(671, 1).at(675, 6).at(679, 2);
    record.at(687, 5).at(691, 8);
    record.at(759, 1030701).at(775, 1030315);
    // Just the request for the attributes is answered with the record; this handler leaves the
    // other kinds without an answer. The record is captured by reference and has to outlive the
    // exchange.
    server().replaceAnswer<NET_SIC_get_role_init_state>([&](const NET_SIC_get_role_init_state& request) {
        if (request.kind == InitialState::Attributes)
            server().send(record);
    });

    startAtRoleList();
    press("onPlayBtn");
    // The wait ends as soon as the player has its state machine, because the handler above doesn't
    // supply the rest of the initial state.
    waitUntil([] { return localPlayer() && localPlayer()->getFsm(); }, "the local player");
    ASSERT_FALSE(hasFailed());
    const LocalPlayer& player = *localPlayer();
    for (const auto& [offset, attribute] : attributeAt)
        EXPECT_EQ(player.getAttribute(static_cast<eRoleAttribute>(attribute)), offset) << attribute;
    // These values differ from the bytes sent. The speeds 100 and 99 are scaled by 0.18 and cut to
    // whole numbers: 18 and 17.82, which becomes 17. The riding value 8192 equals the 32 at byte
    // 371 shifted up by eight bits.
    for (const auto& [attribute, value] : {std::pair(kAttrWalkSpeed, 18),
                                           {kAttrRideSpeed, 17},
                                           {kAttrServerFlag, 2},
                                           {kAttrRiding, 8192},
                                           {kAttrBattleMode, 2},
                                           {kAttrDead, 0}})
        EXPECT_EQ(player.getAttribute(attribute), value) << attribute;
    EXPECT_EQ(player.getRoleType(), kAssassinMale);
    EXPECT_EQ(player.getDisplayAttr(kDisplayWeapon), RoleTables::getDisplayId(2, kSexMale, kClassAssassin));
    EXPECT_TRUE(player.isFashionShown());
    EXPECT_EQ(std::tuple(player.getLevel(), player.curExp, player.getGuildId(), player.getVIPLevel()),
              std::tuple(12, 34, 77U, 1));
    EXPECT_EQ(std::tuple(player.signInLevel, player.instancePassMask, player.getRebirthExp()), std::tuple(6, 5U, 8));
    // The speed is also kept as the server sent it, 100, beside the scaled 18 in the attribute.
    EXPECT_EQ(std::tuple(player.get_nleveEx(), player.serverSpeed), std::tuple(2, 100));
    EXPECT_THAT(player.getBuffersId(), testing::UnorderedElementsAre(1030701, 1030315));
}

TEST_F(WorldEntryJourney, ARefusedSelectionAndAnswersOutOfTurnLeaveTheListUsable) {
    startAtRoleList();
    // Nobody has been selected yet, so neither a map change nor an attribute record may create a
    // local player.
    send(NET_SIS_goto_new_map{});
    send(NET_SIS_get_role_init_state_att{});
    EXPECT_FALSE(localPlayer());

    // Any result but the default stands for a refusal here. The normal answer is restored
    // afterwards, or the final entry would be refused as well.
    server().replaceAnswer<NET_SIC_select_role>([this](auto&) { server().send(NET_SIS_select_role{.result = 5}); });
    press("onPlayBtn");
    waitText("进入游戏失败");
    server().restoreAnswer<NET_SIC_select_role>();
    playSelectedRole();
}

TEST_F(WorldEntryJourney, AChangeOfMapMayComeWithTheRecordAndMayBeCutShort) {
    startAtRoleList();
    // Holding the record back gives the test a moment in which the player's figure exists but its
    // attributes haven't come.
    server().holdAnswer<NET_SIC_get_role_init_state>();
    press("onPlayBtn");
    expectRequest<NET_SIC_get_role_init_state>();
    // The weak reference doesn't keep the figure alive by itself, so the later comparison shows
    // that the same node came through the change of map.
    const Weak<Node> figure = localPlayer()->getNode();

    // All within one frame, so that the selection state still hears it.
    server().releaseAnswer<NET_SIC_get_role_init_state>();
    server().exchange(0);
    server().send(MessageWriter(NET_SIS_select_role{}).append(role().id));
    world().teleport(kSampleField, kSampleStart);
    server().exchange(0);
    // The start has to be seen first. Waiting for the end alone would succeed at once, before the
    // change had begun.
    waitUntil([] { return World::getInstance()->isChangingMap(); }, "the change of map");
    waitUntil([] { return !World::getInstance()->isChangingMap(); }, "its end");
    ASSERT_TRUE(localPlayer());
    EXPECT_EQ(localPlayer()->getNode(), figure.get());
    EXPECT_EQ(MapManager::getInstance()->getCurMapId(), world().idOfMap(kSampleField));

    world().teleport(kSampleTown, kSampleStart);
    waitUntil([] { return World::getInstance()->isChangingMap(); }, "the way back");
    // The player leaves while the map is still changing. The covering screen must go too, or it
    // would stay on top of the server list.
    JavaNatives::getInstance()->GotoServerList();
    waitText("选择服务器");
    EXPECT_FALSE(CrossSceneUI::getInstance()->isUp());
}

TEST_F(WorldEntryJourney, ALineLostOnTheWayLeadsBackToTheLogin) {
    startAtRoleList();
    // The argument serves only to pick the request type; its contents are never read. Each call
    // stops the entry at that request, cuts the line, and ends back at the role list, ready for
    // the next call.
    const auto loseLineAt = [this]<class Request>(Request, float percentage) {
        // An empty handler swallows the request, which leaves the bar standing at the step being
        // tested: 25 while the selection is open, 75 while the initial state is.
        server().replaceAnswer<Request>([](const Request&) {});
        press("onPlayBtn");
        expectRequest<Request>();
        EXPECT_EQ(barPercentage(), percentage);
        server().dropLine();
        tapText("确定");
        server().restoreAnswer<Request>();
        reachRoleList();
        EXPECT_FALSE(localPlayer());
    };
    loseLineAt(NET_SIC_select_role{}, 25);
    loseLineAt(NET_SIC_get_role_init_state{}, 75);
    playSelectedRole();
}

TEST_F(WorldEntryJourney, AWorldThatIsLeftInTheFrameOfItsOpeningCanBeEnteredAgain) {
    Bytes roleList;
    // Keeps a copy of the role list's answer and glues it to the attribute record. The client thus
    // gets the world's opening and the message that leads back to the list in one delivery.
    server().tamper = [&](Bytes& message) {
        const auto id = MessageReader("an answer", message).read<uint32_t>();
        if (id == kMessageId<NET_SIS_enum_role>)
            roleList = message;
        else if (id == kMessageId<NET_SIS_get_role_init_state_att>)
            std::ranges::copy(std::exchange(roleList, {}), std::back_inserter(message));
    };
    startAtRoleList();
    press("onPlayBtn");
    // The request shows that the world did open before it was left again.
    expectRequest<NET_SIC_load_complete>();
    waitText("选择角色");
    EXPECT_FALSE(World::getInstance()->isOpen());
    playSelectedRole();
}

TEST_F(WorldEntryJourney, TheMapChangeScreenIsShownOnceAndKeepsTouchesAway) {
    startAtRoleList();
    CrossSceneUI* cover = CrossSceneUI::getInstance();
    cover->open();
    // The second opening must add nothing: one close further down has to be enough to take the
    // screen away.
    cover->open();
    cover->getUiLayer()->setMessage(29);
    EXPECT_TRUE(hasText("适度游戏"));
    tapText("开始游戏");
    expectNoRequest<NET_SIC_select_role>();

    cover->close();
    EXPECT_FALSE(cover->isOpen());
    playSelectedRole();
}

TEST_F(WorldEntryJourney, TheGlowRidesOnTheGrowingEndOfTheBar) {
    startAtRoleList();
    CrossSceneUI::getInstance()->open();
    const CrossSceneUILayer* layer = CrossSceneUI::getInstance()->getUiLayer();
    ASSERT_TRUE(layer);
    const engine::ProgressTimer* bar = nullptr;
    const Sprite* glow = nullptr;
    const engine::SpriteFrame* glowFrame = engine::SpriteFrameCache::instance().find("guochang_guangxiao");
    // The layer's children are told apart by type, and the glow among the sprites by its frame.
    for (const Node* child : layer->children()) {
        if (const auto* timer = dynamic_cast<const engine::ProgressTimer*>(child))
            bar = timer;
        else if (const auto* sprite = dynamic_cast<const Sprite*>(child); sprite && sprite->frame() == glowFrame)
            glow = sprite;
    }
    // The frame is checked too, since a sprite without a frame would match a missing one.
    ASSERT_TRUE(bar && glow && glowFrame);

    const Rect whole = bar->worldBounds();
    // The glow must sit where the filled part ends. At 40 percent that is the left edge plus 0.4
    // of the width, at 0 and 100 the two edges. Positions are turned into world space because the
    // glow's own is relative to the layer.
    for (const auto& [percent, x] : {std::pair(0, whole.x), {40, whole.x + 0.4F * whole.width}, {100, whole.maxX()}}) {
        CrossSceneUI::getInstance()->setPec(percent);
        EXPECT_NEAR(layer->toWorldSpace(glow->position()).x, x, 0.5F) << percent;
        EXPECT_NEAR(layer->toWorldSpace(glow->position()).y, whole.center().y, 0.5F) << percent;
    }
}

TEST_F(WorldEntryJourney, TheSpinnerAndTheDownloadScreenBlockTouchesWhileTheyShould) {
    startAtRoleList();
    {
        // The download screen lives as long as this block, so it is gone before the spinner
        // starts.
        ResLoading download;
        download.setValue(0, 0, "正在检查");
        EXPECT_TRUE(hasText("正在检查"));
        // 30 of 120 makes 25 percent, and the new text replaces the old one.
        download.setValue(30, 120, "下载");
        EXPECT_FALSE(hasText("正在检查"));
        EXPECT_EQ(barPercentage(), 25);
        tapText("开始游戏");
    }
    WaitLoading::getInstance()->start(/*touchThrough=*/false);
    tapText("开始游戏");
    // Covers both taps on the start button, the one under the download screen and the one under
    // the spinner.
    expectNoRequest<NET_SIC_select_role>();

    // The spinner is now started again without blocking, and the press must reach the button below
    // it.
    WaitLoading::getInstance()->start(/*touchThrough=*/true);
    press("onRemoveRoleBtn");
    waitText("无法恢复");
    WaitLoading::getInstance()->stop();
    EXPECT_FALSE(isUiOpen(kUiLoadingSpinner));
}

TEST_F(WorldEntryJourney, ATimedActionsBarFillsStartsOverAndLeaves) {
    enterWorld();
    const size_t childrenBefore = UiMgr::getCurScene()->children().size();
    EventProgress::getInstance()->start(2);
    wait(1.5F);
    // Restarted after 1.5 of its 2 seconds. One second later the bar must be at 50, where the
    // first run would already have ended. Another 1.1 seconds make 2.1, past the end, and the
    // scene has its old number of children again.
    EventProgress::getInstance()->start(2);
    wait(1);
    EXPECT_NEAR(barPercentage(), 50, 2);
    wait(1.1F);
    EXPECT_EQ(UiMgr::getCurScene()->children().size(), childrenBefore);
}
