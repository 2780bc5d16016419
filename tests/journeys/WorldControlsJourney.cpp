// The joystick and the gestures, on the real local player.
#include "journeys/WorldJourney.h"
#include "world/roles/LocalPlayer.h"
#include "world/roles/RoleRegistry.h"

namespace {

using WorldControlsJourney = WorldJourney;
using engine::TouchPhase;

// Downward on the stick is downward on the map: y must fall by more than 20 within half a second.
TEST_F(WorldControlsJourney, TheStickWalksThePlayerUnlessItKeepsAStall) {
    enterWorld();
    ASSERT_TRUE(localPlayer());
    const Vec2 start = localPlayer()->getPosition();
    drag({90, 90}, {90, 30}, 0.5F);
    const Vec2 end = localPlayer()->getPosition();
    EXPECT_LT(end.y, start.y - 20);

    // With the stall attribute set, neither a still touch nor a pull the other way may move the
    // player, so the position must equal the earlier end exactly.
    localPlayer()->setAttribute(kAttrStall, 1);
    drag({90, 90}, {90, 90}, 0.5F);
    drag({90, 90}, {90, 150}, 0.5F);
    EXPECT_EQ(localPlayer()->getPosition(), end);
}

TEST_F(WorldControlsJourney, SpreadingTwoFingersEnlargesTheRolesUpToTheLastLevel) {
    enterWorld();
    RoleManager::getInstance()->set_TARGET_sclev(0);
    touch(TouchPhase::Began, {300, 300}, 0);
    touch(TouchPhase::Began, {340, 300}, 1);
    // The fingers start 40 apart. At x 400 they are 100 apart and give level 1, at 450 they are
    // 150 apart and give level 2. At 250 apart the level stays 2.
    for (const auto& [x, level] : {std::pair{400, 1}, {450, 2}, {550, 2}}) {
        touch(TouchPhase::Moved, {x, 300}, 1);
        EXPECT_EQ(RoleManager::getInstance()->get_TARGET_sclev(), level) << x;
    }
}

} // namespace
