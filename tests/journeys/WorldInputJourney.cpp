// What the stick and the swipe command on the real local player, besides walking.
#include "combat/autoplay/AutoActionMgr.h"
#include "journeys/WorldJourney.h"
#include "trade/player/TradeMessages.h"
#include "ui/windows/UiMgr.h"
#include "world/roles/LocalPlayer.h"
#include "world/roles/RoleRegistry.h"

namespace {

using WorldInputJourney = WorldJourney;

bool playsByItself() {
    return AutoActionMgr::getInstance()->isAutoAction();
}

TEST_F(WorldInputJourney, AStickTouchedDuringATradeCancelsItOnceAndWalksNowhere) {
    enterWorld();
    const Vec2 start = localPlayer()->getPosition();
    localPlayer()->setAttribute(kAttrTrading, 1);
    drag({90, 90}, {90, 30}, 0.5F);
    // The stick is held for half a second, yet the first check takes the one request there may be
    // and the second must find no other.
    expectRequest<NET_SIC_exchange_cancel>();
    expectNoRequest<NET_SIC_exchange_cancel>();
    EXPECT_EQ(localPlayer()->getPosition(), start);
}

TEST_F(WorldInputJourney, AQuickUpwardSwipeStartsAutomaticPlayAndNeverStopsIt) {
    enterWorld();
    UiMgr::getInstance()->setWorldGestureEnabled(false);
    drag({400, 200}, {400, 260}, 0.3F);
    EXPECT_FALSE(playsByItself()) << "the chat's view was up";

    UiMgr::getInstance()->setWorldGestureEnabled(true);
    // A swipe has to be both long and quick: 30 units in 0.3 seconds are too short, and 60 units
    // in 1.5 seconds are too slow. 60 units in 0.3 seconds pass.
    for (const auto& [to, seconds] : {std::pair{Vec2(400, 230), 0.3F}, {Vec2(400, 260), 1.5F}}) {
        drag({400, 200}, to, seconds);
        EXPECT_FALSE(playsByItself()) << to.y << " after " << seconds;
    }
    drag({400, 200}, {400, 260}, 0.3F);
    EXPECT_TRUE(playsByItself());
    // The same swipe again must leave automatic play on, not toggle it.
    drag({400, 200}, {400, 260}, 0.3F);
    EXPECT_TRUE(playsByItself());

    drag({90, 90}, {150, 90}, 0.3F);
    EXPECT_FALSE(playsByItself()) << "the stick takes over";
}

} // namespace
