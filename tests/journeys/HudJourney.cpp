// The heads-up display as the player meets it: the two portraits, the mini map's corner and the map window.
#include "app/hud/BtnGroupNode.h"
#include "app/hud/Hud.h"
#include "app/hud/HudMessages.h"
#include "app/hud/HuoDingNode.h"
#include "app/hud/MiniMapUi.h"
#include "app/hud/RoleHeadUi.h"
#include "controls/Control.h"
#include "driver/Screen.h"
#include "foundation/text/StringMgr.h"
#include "items/inspect/InspectMessages.h"
#include "journeys/LiteralBytes.h"
#include "journeys/WorldJourney.h"
#include "render/ParticleSystem.h"
#include "render/Renderer.h"
#include "render/SpriteFrameCache.h"
#include "render/Texture.h"
#include "scene/Director.h"
#include "social/friends/FriendMessages.h"
#include "social/team/TeamMessages.h"
#include "ui/helpers/NodeHelpers.h"
#include "ui/windows/UiMgr.h"
#include "world/World.h"
#include "world/roles/LocalPlayer.h"
#include "world/roles/RoleRegistry.h"
#include "world/roles/names/NameMgr2.h"

namespace {

constexpr RoleId kWarrior = 101;
// These two are kinds to spawn, while kWarrior is the id of a role that the world already holds.
constexpr uint32_t kBoar = 2000001;
constexpr uint32_t kBoss = 2000010;

class HudJourney : public WorldJourney {
protected:
    // Wandering is switched off so that places and counts taken in one step still hold in the
    // next. The wait for the roles comes last, so a test can look for them at once.
    void enterStillWorld(int width = 800, int height = 480) {
        enterWorld(width, height);
        world().wandering = false;
        waitForRoles();
    }

    // Asks the display anew at each call and does not check for null, so the world must have been
    // entered first.
    static MiniMapUi& miniMap() { return *Hud::getInstance()->getMiniMapUi(); }

    /// The places of the sprites in sight that show a frame.
    static std::vector<Vec2> spritesOf(const std::string& frameName) {
        // Matches by frame pointer and keeps each sighting, so the size of the result is a count
        // of marks. The places are in the coordinates that tap takes.
        const SpriteFrame* frame = engine::SpriteFrameCache::instance().find(frameName);
        std::vector<Vec2> places;
        for (const screen::Sighting& seen : screen::nodes()) {
            if (const auto* sprite = dynamic_cast<Sprite*>(seen.node); sprite && sprite->frame() == frame)
                places.push_back(sprite->worldBounds().center());
        }
        return places;
    }

    /// The button in sight that a layout binds to the selector, or null.
    static const engine::Control* buttonInSight(const std::string& selector) {
        for (const screen::Sighting& seen : screen::nodes()) {
            const auto* control = dynamic_cast<engine::Control*>(seen.node);
            // The selector is compared exactly, so tests must spell it as the layout does.
            if (control && control->selectorName() == selector)
                return control;
        }
        return nullptr;
    }

    static bool showsButton(const std::string& selector) { return buttonInSight(selector) != nullptr; }

    /// Empty when the button is out of sight.
    static Rect boundsOf(const std::string& selector) {
        const engine::Control* button = buttonInSight(selector);
        return button ? getNodeRect(button) : Rect{};
    }

    // Opens a folded group and folds an open one, so the result depends on the state before. The
    // half second lets the change finish before anything is measured.
    void toggleGroup() {
        tap(miniMap().getBtnGroupShowBtnRect().center());
        wait(0.5F);
    }

    void waitForArrival(Vec2 point) {
        // Within 32 units counts as arrived, so the walk need not end exactly on the point.
        waitUntil([&] { return glm::distance(localPlayer()->getPosition(), point) < 32; }, "the end of the walk");
    }
};

TEST_F(HudJourney, ThePortraitFollowsThePlayersValuesAndOpensTheRoleWindow) {
    enterWorld();
    EXPECT_TRUE(hasText("LV30"));
    world().setHp(role().id, 123);
    world().setMp(role().id, 45);
    waitText(" 123/500 ");
    waitText(" 45/200 ");

    const Node* starBar = Hud::getInstance()->getRoleHeadUi()->children().front()->childByTag(102);
    ASSERT_TRUE(starBar);
    // The bar's width is held between 8 and 100. 10327, one short of 10328, gives 8 and so does a
    // negative value; twice 10328 gives 16, and thirteen times gives no more than ten times does.
    for (const auto& [fightPower, width] :
         {std::pair{10327, 8.0F}, {2 * 10328, 16.0F}, {10 * 10328, 100.0F}, {13 * 10328, 100.0F}, {-10328, 8.0F}}) {
        send(LiteralBytes("NET_SIS_Team_Equip_Info", 24).at(8, role().id).at(20, int32_t{fightPower}));
        EXPECT_EQ(starBar->contentSize().width, width) << fightPower;
        // The limits apply to the bar alone: the attribute keeps the value as sent, even a
        // negative one.
        EXPECT_EQ(localPlayer()->getAttribute(kAttrFightPower), fightPower);
    }

    tap(Hud::getInstance()->getRoleHeadUi()->getRoleHeadGuidePos().center());
    EXPECT_TRUE(isUiOpen(kUiBackground));
}

TEST_F(HudJourney, TheBattleModeGoesRoundAndFollowsTheServer) {
    enterStillWorld();
    const auto mode = [] { return World::getInstance()->getCurBattleMode(); };
    // Counted in peace mode, where the players near are marked as friends; guild mode must turn
    // this same number into enemies.
    const size_t players = spritesOf("mainui_friendly_point").size();
    EXPECT_GT(players, 0U);

    press("peaceModePressed");
    const Bytes request = expectRequestBytes("NET_SIC_change_pk_value");
    // The eight bytes matched here follow the first four, so the request has 12 bytes, the number
    // in its second word. The last word is the mode asked for, 1 for guild.
    EXPECT_THAT(ByteView(request).subspan(4), testing::ElementsAre(12, 0, 0, 0, 1, 0, 0, 0));
    EXPECT_EQ(localPlayer()->getAttribute(kAttrBattleMode), kBattleGuild);
    EXPECT_EQ(spritesOf("mainui_enemy_point").size(), players) << "having no guild is not sharing one";
    // Each button bears the name of the present mode and asks for the next one: peace asks for 1,
    // guild for 2 and all for 0. The client changes over at once, without waiting for an answer.
    press("guildModePressed");
    // The unary plus makes a copy, so the macro does not bind a reference to the message's field.
    EXPECT_EQ(+expectRequest<NET_SIC_change_pk_value>().mode, 2U);
    press("allModePressed");
    EXPECT_EQ(+expectRequest<NET_SIC_change_pk_value>().mode, 0U);
    wait(0.5F);

    const auto answer = [this](uint8_t newMode, uint8_t result) {
        send(MessageWriter(message_id_crc("NET_SIS_change_pk_state"),
                           Bytes{9, 9, 9, 9, newMode, 0, 0, 0, result, 0, 0, 0}));
    };
    // A result other than 0 is a refusal: the mode stays at peace although the answer names 2. The
    // same mode with result 0 is taken over.
    answer(2, 1);
    EXPECT_EQ(mode(), kBattlePeace);
    answer(2, 0);
    EXPECT_EQ(mode(), kBattleAll);
    EXPECT_TRUE(showsButton("allModePressed"));
    EXPECT_FALSE(showsButton("peaceModePressed"));
    // Mode 3 lies beyond the three modes, 0 to 2, so the client reports an error and keeps the
    // mode it had.
    expectError("NET_SIS_change_pk_state of 20 bytes");
    answer(3, 0);
    EXPECT_EQ(mode(), kBattleAll);
}

TEST_F(HudJourney, ASelectedPlayerHasAPortraitWithActions) {
    enterStillWorld();
    // The tap lands 40 units above the role's position.
    tap(onScreen(world().find(kWarrior)->position + Vec2(0, 40)));
    waitText("lv36");
    world().setHp(kWarrior, 77);
    waitText(" 77/");
    EXPECT_FALSE(hasText("私聊"));

    tapText("lv36");
    waitText("私聊");
    wait(0.5F);
    EXPECT_FALSE(hasText("双修"));
    waitText(world().nameOf(kWarrior));
    press("onGuanZhuBtnPressed");
    EXPECT_EQ(+expectRequest<NET_SIC_role_make_friend>().roleId, kWarrior);
    press("onZuDuiBtnPressed");
    expectRequest<NET_SIC_invite_join_team>();
    press("onRuHuiBtnPressd");
    // This action answers with a text and closes the list of actions, which is why the portrait is
    // tapped again before the next press.
    waitText(uiText(156));
    waitTextGone("私聊");

    tapText("lv36");
    press("onLookUpBtnPressed");
    expectRequestBytes("NET_SIC_get_remote_role_equip_info");
    UiMgr::getInstance()->closeAllOpendUi();

    // The portrait must go when its role leaves the world, without a new selection being made.
    world().remove(kWarrior);
    waitTextGone("lv36");
}

TEST_F(HudJourney, AMonstersPortraitHasNoActionsAndHidesWithTheDisplay) {
    enterStillWorld();
    const RoleId boar = spawnNearby(kBoar, {160, 0});
    // Selecting directly spares the test from hitting the monster with a tap.
    RoleManager::getInstance()->setSelectedRole(boar);
    const std::string level = fmt::format("lv{}", world().find(boar)->level);
    tapText(level);
    // Gives the actions time to appear, so that their absence means something.
    wait(0.5F);
    EXPECT_FALSE(hasText("私聊"));

    UiMgr::getInstance()->showResidentUi(false);
    wait(1);
    for (const std::string& text : {level, std::string("LV30"), std::string("桃源镇")})
        EXPECT_FALSE(hasText(text)) << text;
    for (const char* selector : {"onShowMapBtn", "onShangChengBtnPerssed", "onHookPressed"})
        EXPECT_FALSE(showsButton(selector)) << selector;
    // The group's toggle is looked for by its frame, not by a selector like the buttons above.
    EXPECT_THAT(spritesOf("mainui_group_toggle"), testing::IsEmpty());

    UiMgr::getInstance()->showResidentUi(true);
    wait(1);
    EXPECT_TRUE(hasText(level) && hasText("LV30") && hasText("桃源镇") && showsButton("onShowMapBtn"));
}

TEST_F(HudJourney, TheMiniMapMarksWhatIsNearAtATenthOfItsDistance) {
    enterStillWorld();
    travelTo(kSampleTown, {1234.9F, 567});
    // The label shows a tenth of the position, cut off and not rounded: 1234.9 gives 123, and 567
    // gives 56 where rounding would give 57.
    waitText("123  56");
    const Vec2 self = spritesOf("mainui_self_point").at(0);
    EXPECT_THAT(spritesOf("mainui_trans_point"), testing::IsEmpty());

    spawnNearby(kBoss, {-300, 100});
    // One boar stands just inside the edge and one just outside: 659 and 661 units are 65.9 and
    // 66.1 on the map, and a single mark is expected for the two.
    spawnNearby(kBoar, {659, 0});
    spawnNearby(kBoar, {-661, 0});
    step();
    ASSERT_EQ(spritesOf("mainui_boss_point").size(), 1U);
    // The boss at (-300, 100) from the player must be marked at (-30, 10) from the player's own
    // dot.
    EXPECT_LT(glm::distance(spritesOf("mainui_boss_point")[0], self + Vec2(-30, 10)), 0.1F);
    EXPECT_EQ(spritesOf("mainui_monst_point").size(), 1U);

    travelTo(kSampleField, {272, 704});
    waitText("枫溪原");
    // The boss was left behind on the other map, so its mark must not outlast the journey.
    EXPECT_THAT(spritesOf("mainui_boss_point"), testing::IsEmpty());
    EXPECT_EQ(spritesOf("mainui_trans_point").size(), 1U);
}

TEST_F(HudJourney, TheMiniMapDrawsACrowdInAFewCalls) {
    enterStillWorld();
    // Draws one frame without the mini map and one with it; the difference is what the map itself
    // costs. Hiding comes first, so the map is left visible.
    const auto miniMapDrawCalls = [] {
        const auto drawCalls = [](bool shown) {
            miniMap().setVisible(shown);
            engine::Director::instance().draw();
            return engine::Renderer::instance().stats().drawCalls;
        };
        const int without = drawCalls(false);
        return drawCalls(true) - without;
    };
    constexpr int kCrowd = 100;
    for (int index = 0; index < kCrowd; ++index)
        world().spawn(kBoar, kSampleStart + Vec2(index % 10 * 60 - 570, index / 10 * 90 - 400));
    waitForRoles();
    EXPECT_THAT(spritesOf("mainui_monst_point"), testing::SizeIs(kCrowd));
    // One call for each mark would make at least 100. The lower bound proves that showing the map
    // changed what was drawn.
    EXPECT_THAT(miniMapDrawCalls(), testing::AllOf(testing::Gt(0), testing::Lt(10)));
}

TEST_F(HudJourney, TheButtonGroupTakesThePlaceOfTheMapButLeavesAFoldedOneFolded) {
    enterWorld(1024, 768);
    toggleGroup();
    EXPECT_TRUE(showsButton("onJiangliBtn"));
    EXPECT_FALSE(hasText("桃源镇"));
    // A tap outside the group folds it and brings the map back.
    tap({400, 200});
    wait(0.5F);
    EXPECT_FALSE(showsButton("onJiangliBtn"));
    EXPECT_TRUE(hasText("桃源镇"));

    // Now the map is folded by hand first. Opening and closing the group must not unfold it; that
    // takes another press of its own button.
    press("onShowMapBtn");
    waitTextGone("桃源镇");
    toggleGroup();
    press("onHuodongBtn");
    UiMgr::getInstance()->closeAllOpendUi();
    wait(0.5F);
    EXPECT_FALSE(miniMap().isBtnGroupShow());
    EXPECT_FALSE(hasText("桃源镇"));
    press("onShowMapBtn");
    waitText("桃源镇");

    // While this attribute is set, the tap on the toggle must leave the group folded.
    localPlayer()->setAttribute(kAttrStall, 1);
    toggleGroup();
    EXPECT_FALSE(miniMap().isBtnGroupShow());
}

TEST_F(HudJourney, LockedFunctionButtonsLeaveNoGap) {
    // Set before entering, so that the player arrives one level short of the dungeon button.
    role().level = 14;
    enterWorld();
    toggleGroup();
    EXPECT_FALSE(showsButton("onFubenBtn"));
    // With that button locked, the last one stands in the fourth place and the stall button in the
    // fifth. Both places are kept to compare with after the unlocking.
    const Rect fourthPlace = miniMap().getBtnGroupBtnRect(BtnGroupNode::kLastButton);
    const Rect fifthPlace = boundsOf("onBaiTanBtn");

    localPlayer()->setLevel(15);
    // The level is changed on the client alone here, so the buttons are told to look again.
    miniMap().updateBtnShowState();
    EXPECT_TRUE(showsButton("onFubenBtn"));
    EXPECT_FALSE(showsButton("onTianTiBtn"));
    // The unlocked button takes the fourth place and moves the last one to the fifth, which in
    // turn pushes the stall button on.
    EXPECT_EQ(miniMap().getBtnGroupBtnRect(BtnGroupNode::kButtonDungeons), fourthPlace);
    EXPECT_EQ(miniMap().getBtnGroupBtnRect(BtnGroupNode::kLastButton), fifthPlace);
    EXPECT_NE(boundsOf("onBaiTanBtn"), fifthPlace) << "the stall button comes after all the others";
}

TEST_F(HudJourney, TheGroupLightsUpWhileSomethingWaitsToBeCollected) {
    enterWorld();
    // The nodes are reached by tag, and the references stay in use to the end of the test, so the
    // group must not be rebuilt meanwhile.
    const auto& group = *miniMap().childByTag(0)->childByTag<BtnGroupNode>(2);
    const Node& highlight = *group.childByTag(1);
    const auto& sparks = *group.childByTag<engine::ParticleSystem>(2);
    // The group looks again every two seconds.
    const auto litAfterALook = [&] {
        // A little more than two seconds, so that at least one look falls within the wait.
        wait(2.1F);
        EXPECT_EQ(highlight.isVisible(), sparks.isEmitting());
        return highlight.isVisible();
    };
    // Dark at first, so the player enters with nothing left to collect; each condition is then
    // raised by itself.
    EXPECT_FALSE(litAfterALook());

    localPlayer()->leaveExp = 1;
    EXPECT_TRUE(litAfterALook());
    // The highlight belongs to the first button and sits at a fixed distance from it.
    EXPECT_EQ(highlight.position(), group.childByTag(BtnGroupNode::kFirstButton)->position() + Vec2(17, -13));
    localPlayer()->setRoleDayClearInfo(kDaySignIn, 0);
    localPlayer()->leaveExp = 0;
    EXPECT_TRUE(litAfterALook()) << "the day's sign-in is still to be had";
    localPlayer()->setRoleDayClearInfo(kDaySignIn, 1);
    EXPECT_FALSE(litAfterALook());
}

TEST_F(HudJourney, ActivityButtonsTakeTurns) {
    enterWorld();
    EXPECT_TRUE(showsButton("on998Btn"));
    EXPECT_FALSE(showsButton("onShouChongBtn"));
    // The two buttons share a turn and change over within a minute.
    wait(60);
    EXPECT_TRUE(showsButton("onShouChongBtn"));
    EXPECT_FALSE(showsButton("on998Btn"));
    // Hiding one button must bring the other back at once, without waiting for its turn.
    miniMap().HideShouChongBtn();
    EXPECT_TRUE(showsButton("on998Btn"));
    EXPECT_FALSE(showsButton("onShouChongBtn"));
}

TEST_F(HudJourney, TheMapWindowWalksToADestinationOrATappedPoint) {
    enterStillWorld(1280, 720);
    press("mapPressed");
    tapText("铁匠");
    // The place of the smith, whose name was tapped in the window.
    waitForArrival({560, 800});
    wait(0.5F);

    // The mini map and the window's legend have such a dot too.
    const auto selfDot = [] {
        const auto offCentre = [](Vec2 dot) { return glm::distance(dot, engine::screenSize().center()); };
        // Of the dots in sight, the one nearest the middle of the screen is the one on the
        // window's picture. At least one must be in sight, since the minimum of an empty list is
        // undefined.
        return std::ranges::min(spritesOf("mainui_self_point"), {}, offCentre);
    };
    const Vec2 self = selfDot();
    const Vec2 start = localPlayer()->getPosition();
    drag(self, self + Vec2(-40, 0), 0.5F);
    wait(1);
    EXPECT_EQ(localPlayer()->getPosition(), start) << "a drag only scrolls";
    EXPECT_LT(selfDot().x, self.x - 20);
    // The layout magnifies the picture two and a half times.
    tap(selfDot() + Vec2(100, -25));
    waitForArrival(start + Vec2(400, -100));

    press("onCloseBtn");
    EXPECT_FALSE(isUiOpen(kUiWorldMap));
}

TEST_F(HudJourney, TheMapWindowShowsThePictureOfTheMapThatItOpensOn) {
    enterStillWorld();
    // Compares with the mini map's texture at the time of the call, so the same count works after
    // a change of map. The count without the window is taken first, and the window must add
    // exactly one.
    const auto picturesShown = [] {
        return std::ranges::count_if(screen::nodes(), [](const screen::Sighting& seen) {
            const auto* sprite = dynamic_cast<Sprite*>(seen.node);
            return sprite && sprite->texture() == miniMap().getBackgroundTexture();
        });
    };
    const auto withoutWindow = picturesShown();
    press("mapPressed");
    EXPECT_EQ(picturesShown(), withoutWindow + 1);
    // Holding the town's texture keeps its address from being used again, so the comparison after
    // the journey really tells two textures apart.
    const Ref<engine::Texture> town = miniMap().getBackgroundTexture();
    press("onCloseBtn");

    travelTo(kSampleField, {600, 640});
    EXPECT_NE(miniMap().getBackgroundTexture(), town.get());
    press("mapPressed");
    EXPECT_EQ(picturesShown(), withoutWindow + 1) << "the window shows the field, as the mini map does";
}

TEST_F(HudJourney, TheMapWindowNamesTheTeammatesOnThisMap) {
    enterStillWorld();
    send(NET_SIS_get_team_id{.teamId = 7});
    send(NET_SIS_role_state_to_team{.roleId = kWarrior, .classType = 1, .level = 9, .online = 1, .isLeader = 1});
    // The name comes with the client's next batch of questions, whenever the requests before it have gone.
    waitUntil(
        [] {
            std::string name;
            return NameMgr2::getInstance()->queryName(kWarrior, name);
        },
        "the teammate's name");
    press("mapPressed");
    // The name may be on the screen elsewhere too, so the test compares counts: being on the
    // player's map must add one, and leaving it must take that one away.
    const auto namesShownWhileOn = [this](MapNumber map) {
        send(NET_SIS_role_position_to_team{.roleId = kWarrior, .mapId = world().idOfMap(map), .x = 900, .y = 700});
        wait(0.5F);
        return std::ranges::count(texts(), world().nameOf(kWarrior));
    };
    const auto away = namesShownWhileOn(kSampleField);
    EXPECT_EQ(namesShownWhileOn(kSampleTown), away + 1);
    EXPECT_EQ(namesShownWhileOn(kSampleField), away);
}

TEST_F(HudJourney, TheMapWindowKeepsItsFiltersAndShowsTheWholeWorld) {
    enterWorld(1024, 768);
    travelTo(kSampleSnow, {768, 272});
    press("mapPressed");
    waitText("雪狼");
    // Unchecks the second box in sight, after which the wolf's name must be gone.
    tap(spritesOf("util_checkback").at(1));
    EXPECT_FALSE(hasText("雪狼"));

    press("onWorldMapBtn");
    EXPECT_FALSE(hasText("世界地图"));
    tap({400, 300});
    waitText("世界地图");
    // A tap on the whole world's picture led back to the single map, and the filter set before is
    // still in force.
    EXPECT_FALSE(hasText("雪狼"));

    press("onWorldMapBtn");
    // From the same view a tap at (50, 50) closes the window, where the one at (400, 300) went
    // back to the map.
    tap({50, 50});
    EXPECT_FALSE(isUiOpen(kUiWorldMap));
}

} // namespace
