// Walking on the maps and between them.
#include "app/loading/CrossSceneUI.h"
#include "foundation/config/CFGReader.h"
#include "foundation/text/StringMgr.h"
#include "journeys/WorldJourney.h"
#include "ui/gestures/Joystick.h"
#include "world/World.h"
#include "world/map/DenseFog.h"
#include "world/map/MapManager.h"
#include "world/map/Weather.h"
#include "world/map/mapCrossEffect.h"
#include "world/roles/LocalPlayer.h"
#include "world/roles/RoleRegistry.h"
#include "world/roles/states/LocalPlayerStates.h"

using engine::TouchPhase;
using testing::Contains;
using testing::SizeIs;

namespace {

/// On either side of the town's well.
constexpr Vec2 kBeforeTheWell{720, 430};
// The point is the centre of a 32-unit tile: 27 * 32 + 16 = 880 and 13 * 32 + 16 = 432. A walk
// ends on such a centre, which is why the first test can compare the final position exactly.
constexpr Vec2 kBehindTheWell{880, 432};
constexpr Vec2 kTownGate{1936, 704};

// Fixture for the map tests. It keeps no state of its own: the map node is asked for anew at each
// use, because a change of map replaces it and an old pointer must not be carried across.
class MapJourney : public WorldJourney {
protected:
    static MapManager& maps() { return *MapManager::getInstance(); }
    static bool isStanding() { return localPlayer()->isInState(LocalPlayerStateStand::getInstance()); }

    // Looks only at the direct children of the map node and returns the first that casts to T, or
    // null when there is none. A map must be loaded, since the node itself is not checked.
    template <class T>
    static T* findOnMap() {
        for (Node* child : maps().getMapNode()->children()) {
            if (auto* found = dynamic_cast<T*>(child))
                return found;
        }
        return nullptr;
    }
};

} // namespace

TEST_F(MapJourney, ATouchWalksRoundAnObstacleAndReportsTheWay) {
    enterWorld();
    travelTo(kSampleTown, kBeforeTheWell);
    ASSERT_TRUE(maps().isBlock(Vec2(800, 430)));
    // A touch on a passer-by would select instead.
    RoleManager::getInstance()->hideOtherRole(true);
    forgetRequests();

    // The offset puts the touch at (889, 425), off centre but in the same tile as kBehindTheWell,
    // so the arrival shows that the goal is moved to the centre of the tile.
    tap(onScreen(kBehindTheWell + Vec2(9, -7)));
    float widest = 0;
    // The detour can be seen only while the walk lasts, so the condition also records the largest
    // distance in y each time it is evaluated.
    waitUntil([&] {
        widest = std::max(widest, std::abs(localPlayer()->getPosition().y - kBeforeTheWell.y));
        return isStanding();
    });
    // A straight way would leave the starting height by 2 at most, from 430 to 432. More than half
    // a tile therefore proves that the player went round.
    EXPECT_GT(widest, 16);
    EXPECT_EQ(localPlayer()->getPosition(), kBehindTheWell);

    // The reported stretch is tied to the speed: with an attribute of 200, its two ends must lie
    // between 92 and 108 apart.
    const auto report = expectRequest<NET_SIC_mouse_walk>();
    EXPECT_NEAR(glm::distance(report.from.toVec2(), report.to.toVec2()), localPlayer()->getAttribute(kAttrSpeed) / 2.0,
                8);
    EXPECT_EQ(expectRequest<NET_SIC_stop_walk>().position.toVec2(), kBehindTheWell);
    // The camera has followed: the player's place is now the middle of the 800 by 480 screen.
    EXPECT_EQ(onScreen(kBehindTheWell), Vec2(400, 240));
}

TEST_F(MapJourney, TheJoystickSlidesAlongAWallAndNeverEntersIt) {
    enterWorld();
    const Vec2 start{960, 940};
    travelTo(kSampleTown, start);
    forgetRequests();

    // The last child of the layer is taken as the stick, so a node added after it would receive
    // the touch instead.
    const Vec2 stick = JoyStickUi::layer()->children().back()->toWorldSpace(
        JoyStickUi::layer()->children().back()->contentSize().center());
    touch(TouchPhase::Began, stick);
    touch(TouchPhase::Moved, stick + Vec2(20, 40));
    // Checked after every frame, because a player who passed through the wall and came out again
    // would look right at the end.
    for (int frame = 0; frame < 70; ++frame) {
        step();
        ASSERT_FALSE(maps().isBlock(localPlayer()->getPosition()));
    }
    touch(TouchPhase::Ended, stick + Vec2(20, 40));

    const Vec2 moved = localPlayer()->getPosition() - start;
    EXPECT_TRUE(isStanding());
    EXPECT_GT(moved.x, 80);
    // The stick was pushed twice as far in y as in x. Less movement in y than in x means that the
    // wall held back y while x went on.
    EXPECT_LT(moved.y, moved.x);
    EXPECT_GT(expectRequest<NET_SIC_mouse_walk>().to.x, start.x);
    EXPECT_EQ(expectRequest<NET_SIC_stop_walk>().position.toVec2(), localPlayer()->getPosition());
}

TEST_F(MapJourney, BeingPlacedEndsAWalkWithoutAMapChange) {
    enterWorld();
    tap(onScreen(kSampleStart + Vec2(150, 0)));
    // Lets the walk get under way, so that there is something for the placement to end.
    wait(0.2F);
    world().teleport(kSampleTown, {400, 700});
    step();
    EXPECT_FALSE(CrossSceneUI::getInstance()->isUp());
    // Gives a walk that wrongly survived the time to carry the player away from the new place.
    wait(1);
    EXPECT_EQ(localPlayer()->getPosition(), Vec2(400, 700));
    EXPECT_TRUE(isStanding());
}

TEST_F(MapJourney, APlacementBeyondNumbersMovesAndTurnsNothing) {
    enterWorld();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    localPlayer()->setDirection({0, -1});
    // One bad component discards the whole vector: neither the valid y of 300 nor the valid 1 of
    // the facing is applied.
    send(NET_SIS_goto_new_map{.mapId = maps().getCurMapId(), .position = Vec2(nan, 300), .facing = Vec2(nan, 1)});
    EXPECT_EQ(localPlayer()->getPosition(), kSampleStart);
    // setDirection scales what it is given, so (0, -1) reads back as (0, -1000). A facing from the
    // server is not scaled, as the next message shows.
    EXPECT_EQ(localPlayer()->getDirection(), Vec2(0, -1000));

    // The server's facing is kept truncated.
    send(NET_SIS_goto_new_map{.mapId = maps().getCurMapId(), .position = kSampleStart, .facing = Vec2(-7.9F, 3.9F)});
    EXPECT_EQ(localPlayer()->getDirection(), Vec2(-7, 3));

    // On the way to another map, too, only the numbers count.
    send(NET_SIS_goto_new_map{.mapId = mapIdOf("m1"), .position = Vec2(600, INFINITY), .facing = Vec2(1, 0)});
    waitUntil([] { return !CrossSceneUI::getInstance()->isUp(); });
    EXPECT_EQ(maps().getCurMapNumber(), kSampleField);
    EXPECT_EQ(localPlayer()->getPosition(), kSampleStart);
    EXPECT_EQ(localPlayer()->getDirection(), Vec2(1, 0));
}

TEST_F(MapJourney, APlayerAtAStallDoesNotWalk) {
    enterWorld();
    send(NET_SIS_set_role_state{.roleId = world().player().id, .stateBits = kStateBitStall});
    tap(onScreen(kSampleStart + Vec2(100, 0)));
    wait(0.5F);
    EXPECT_TRUE(hasText(uiText(2146)));
    EXPECT_EQ(localPlayer()->getPosition(), kSampleStart);
}

TEST_F(MapJourney, AnUnansweredTriggerIsRepeatedEveryThreeSeconds) {
    enterWorld();
    // Must come before the travel, because arriving at the gate already sends the trigger.
    server().holdAnswer<NET_SIC_role_map_trigger>();
    travelTo(kSampleTown, kTownGate);
    EXPECT_TRUE(hasText("枫溪原"));
    const Bytes request = expectRequestBytes("NET_SIC_role_map_trigger");
    // Read in fours, lowest byte first, the bytes give 16, 1 and 0. The 16 equals the length of
    // the whole message, the 4 skipped bytes and these 12.
    EXPECT_THAT(ByteView(request).subspan(4), testing::ElementsAre(16, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0));
    wait(2.5F);
    // The list still holds the request examined above, so one entry means that no repeat has gone
    // out after 2.5 seconds. The second follows within 3.5.
    EXPECT_THAT(server().requests<NET_SIC_role_map_trigger>(), SizeIs(1));
    wait(1);
    EXPECT_THAT(server().requests<NET_SIC_role_map_trigger>(), SizeIs(2));
}

TEST_F(MapJourney, APlaceOnTheNextMapSetsOffNoTriggerOfThisOne) {
    enterWorld();
    // Outlasts the three seconds between two triggers, so that this pause cannot be what keeps the
    // trigger from being sent.
    wait(3.1F);
    // The coordinates are those of the gate in the town, but they are meant for the field. While
    // the change is running they must not be looked up on the map being left.
    world().teleport(kSampleField, kTownGate);
    step();
    ASSERT_TRUE(World::getInstance()->isChangingMap());
    EXPECT_FALSE(maps().isTriggerSent());
}

TEST_F(MapJourney, AChangeOfMapTakesTwelveFramesAndSwapsTheCrowd) {
    enterWorld();
    waitText("杂货商人");
    const RoleId target = world().findByName("月如霜")->id;
    RoleManager::getInstance()->setSelectedRole(target);
    step();
    EXPECT_TRUE(hasText("lv28"));
    world().teleport(kSampleField, {600, 640});
    step();
    int frames = 0;
    // The limit of 100 ends the loop if the loading screen never closes. The step that raised the
    // screen is not counted among the twelve.
    for (; frames < 100 && CrossSceneUI::getInstance()->isUp(); ++frames)
        step();
    EXPECT_EQ(frames, 12);

    waitForRoles();
    EXPECT_TRUE(hasText("枫溪原"));
    EXPECT_EQ(maps().getCurMapNumber(), kSampleField);
    EXPECT_FALSE(RoleManager::getInstance()->getRoleByTypeId(1000001));
    EXPECT_EQ(RoleManager::getInstance()->getSelectedRoleId(), target) << "the target is kept across the change";
    EXPECT_FALSE(UiMgr::isOpen(kUiActivityButtons));
    EXPECT_THAT(sounds, Contains("field"));
    EXPECT_THAT(maps().getMonsterInfo(), SizeIs(4));
    // The order falls as y grows: at y 640 it is 896, and a role further up the map gets a lower
    // one.
    EXPECT_EQ(localPlayer()->getNode()->zOrder(), 1536 - 640);
}

TEST_F(MapJourney, ARouteIsFollowedAcrossTwoMapsIntoTheSnow) {
    enterWorld();
    const Vec2 goal{816, 496};
    localPlayer()->runPathTo(goal, kSampleSnow);
    // Waiting for the field first proves that the route leads through it and does not jump
    // straight to the snow.
    waitUntil([] { return maps().getCurMapNumber() == kSampleField; });
    waitUntil([] { return maps().getCurMapNumber() == kSampleSnow; });
    waitUntil([&] { return localPlayer()->getPosition() == goal; });
    // Requests are taken in the order they were sent: trigger 1 leaves the town, trigger 2 the
    // field.
    EXPECT_EQ(expectRequest<NET_SIC_role_map_trigger>().trigger, 1);
    EXPECT_EQ(expectRequest<NET_SIC_role_map_trigger>().trigger, 2);
    wait(1);
    EXPECT_EQ(world().player().position, goal);
    EXPECT_FALSE(maps().isCrossMapping());

    const WeatherSnow* snow = findOnMap<WeatherSnow>();
    ASSERT_TRUE(snow);
    EXPECT_THAT(snow->particles(), SizeIs(100));
    // Flakes are placed in map coordinates, so they are converted before being held against the
    // screen, with one unit of tolerance on each side.
    for (const auto& flake : snow->particles())
        EXPECT_TRUE(Rect(-1, -1, 802, 482).contains(onScreen(flake.position)));

    travelTo(kSampleTown, kSampleStart);
    EXPECT_FALSE(findOnMap<WeatherSnow>());
}

TEST_F(MapJourney, ASecludedMapCannotBeWalkedTo) {
    enterWorld();
    localPlayer()->runPathTo({100, 100}, MapNumber{121});
    waitText("请寻找传送NPC前往目标地点");
    // For this number no notice is expected, only that the player stays put and no route across
    // maps is left pending.
    localPlayer()->runPathTo({100, 100}, MapNumber{77});
    EXPECT_TRUE(isStanding());
    EXPECT_FALSE(maps().isCrossMapping());
}

TEST_F(MapJourney, FogLiftsAroundThePlayerOnAMapThatHasIt) {
    enterWorld();
    // Set before the travel, so that the map is entered with its fog on.
    maps().setFog(mapIdOf("m1"), true);
    travelTo(kSampleField, {600, 640});
    const DenseFogNode* fog = findOnMap<DenseFogNode>();
    ASSERT_TRUE(fog);
    // On a grid of 64 units the player stands in cell 600 / 64 = 9 and 640 / 64 = 10. Cell (20,
    // 10) begins at x 1280, far out of sight.
    EXPECT_EQ(fog->cornersAt(9, 10), DenseFogNode::kAllCornersOpen);
    EXPECT_EQ(fog->cornersAt(20, 10), 0);
}

TEST_F(MapJourney, TheMapKnowsItsEdgesAreasAndFreeNeighbours) {
    enterWorld();
    // The limits are exclusive: x 2048 and y 1984 are already outside, and outside counts as both
    // blocked and alpha.
    for (const Vec2& outside : {Vec2(-1, 700), Vec2(2048, 700), Vec2(700, 1984)})
        EXPECT_TRUE(maps().isBlock(outside) && maps().isAlpha(outside));
    EXPECT_EQ(maps().checkRoleArea(world().player().id), 2);
    EXPECT_EQ(maps().checkRoleArea(kNoId), 1);

    const Vec2 beside = maps().findNoBlockPoint({800, 430});
    EXPECT_FALSE(maps().isBlock(beside));
    // (816, 432) is the centre of the tile that holds (800, 430). A distance of exactly 32 means a
    // neighbour sharing a side, as a diagonal one would be about 45 away.
    EXPECT_EQ(glm::distance(beside, Vec2(816, 432)), 32);
    // With no free tile around, the point comes back unchanged, so a caller cannot take the result
    // to be free.
    EXPECT_EQ(maps().findNoBlockPoint({-500, -500}), Vec2(-500, -500));
}

TEST_F(MapJourney, TheCameraComesDownAndBringsBackTheDisplay) {
    enterWorld();
    mapCrossEffect* camera = mapCrossEffect::getInstance();
    camera->setCameraEyeXYZ(0, 0, 400);
    UiMgr::getInstance()->showResidentUi(false);
    wait(1);
    EXPECT_EQ(maps().getMapNode()->cameraEye().z, 400);
    EXPECT_FALSE(UiMgr::getInstance()->isResidentShown());

    camera->runEffect();
    wait(1);
    // The descent from 400 takes about two seconds, so one second leaves half. The tolerance
    // allows for the length of a frame.
    EXPECT_NEAR(maps().getMapNode()->cameraEye().z, 200, 5);
    wait(1.1F);
    EXPECT_EQ(maps().getMapNode()->cameraEye().z, 0);
    EXPECT_TRUE(UiMgr::getInstance()->isResidentShown());
}

TEST_F(MapJourney, AMapThatIsNotListedLeavesThePlayerOnTheOldOne) {
    enterWorld();
    expectError("there is no map");
    send(NET_SIS_goto_new_map{.mapId = mapIdOf("m99"), .position = kSampleStart});
    waitUntil([] { return !CrossSceneUI::getInstance()->isUp(); });
    EXPECT_EQ(maps().getCurMapNumber(), kSampleTown);
    EXPECT_EQ(localPlayer()->getNode()->parent(), maps().getMapNode());
}

TEST_F(MapJourney, AMapWithoutItsFileOrItsBlockLayerIsSurvived) {
    // Both maps are listed, unlike the one in the test before, so the change goes ahead and fails
    // only on the missing file or layer.
    enterWorldAfter({"INSERT INTO TiledMapData (MapFileName, MapName) VALUES ('x7', 'missing'), ('x8', 'bare')"});
    platform().overrideAsset(
        artPath("Scene", "x8.tmx"),
        R"(<map orientation="orthogonal" width="40" height="30" tilewidth="32" tileheight="32"/>)");
    // Goes to a map, then uses the map window and touches the ground, so that code relying on map
    // data runs without it.
    const auto visit = [this](const char* file) {
        send(NET_SIS_goto_new_map{.mapId = mapIdOf(file), .position = Vec2(400, 240)});
        waitUntil([] { return !CrossSceneUI::getInstance()->isUp(); });
        press("mapPressed");
        tap({300, 240});
        press("onCloseBtn");
        tap({500, 240});
        wait(0.5F);
    };

    expectError("x7.tmx");
    visit("x7");
    EXPECT_FALSE(maps().getMapNode());
    EXPECT_THAT(maps().getNpcInfo(), testing::IsEmpty());

    expectError("has no block layer");
    expectError("initAlpahData");
    visit("x8");
    // The last touch of the visit moved the player off the place of arrival: without a block layer
    // walking still works.
    EXPECT_NE(localPlayer()->getPosition(), Vec2(400, 240));
    // Without alpha data even a point outside is not alpha, whereas in the town it is.
    EXPECT_FALSE(maps().isAlpha(Vec2(-1, -1)));

    travelTo(kSampleField, {600, 640});
    EXPECT_EQ(localPlayer()->getNode()->parent(), maps().getMapNode());
}
