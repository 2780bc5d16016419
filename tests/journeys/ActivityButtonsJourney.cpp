// At the bonfire party beyond the town's north gate the bar of activity buttons slides in for ten seconds of every
// twenty, and quick presses of its buttons in a secret order ask for fireworks.
#include "foundation/time/Clock.h"
#include "journeys/LiteralBytes.h"
#include "journeys/WorldJourney.h"
#include "quests/activities/ActivityBtnUi.h"
#include "ui/windows/UiMgr.h"

namespace {

/// Inside the rectangle around the bonfire in which the bar appears while the party is on.
constexpr Vec2 kBonfire{1880, 1660};
/// Every run begins at 10:00; the party is on from 20:00 to 20:30.
constexpr int kSecondsToTheParty = (10 * 60 + 5) * 60;
constexpr float kHalfCycle = 10;
/// The bar looks at the player's place every 0.05 seconds.
constexpr float kTolerance = 0.2F;

class ActivityButtonsJourney : public WorldJourney {
protected:
    static bool barShown() {
        const ActivityBtnUi* bar = UiMgr::getInstance()->getUi<ActivityBtnUi>();
        return bar && bar->showState();
    }

    /// How long the bar stays shown or hidden from now on.
    double lasting() {
        const double from = Clock::seconds();
        const bool shown = barShown();
        waitUntil([shown] { return barShown() != shown; }, "the bar to change");
        return Clock::seconds() - from;
    }
};

TEST_F(ActivityButtonsJourney, TheBarShowsAtTheBonfireForTenSecondsOfEveryTwenty) {
    enterWorld();
    ASSERT_TRUE(UiMgr::isOpen(kUiActivityButtons)) << "the town opens it";
    travelTo(kSampleTown, kBonfire);
    wait(2 * kHalfCycle + 1);
    EXPECT_FALSE(barShown()) << "the party has not begun";

    Clock::setUnixTime(Clock::unixTime() + kSecondsToTheParty);
    waitUntil(&barShown, "the bar to slide in");
    waitUntil([] { return !barShown(); }, "the bar to slide out");
    EXPECT_NEAR(lasting(), kHalfCycle, kTolerance) << "hidden";
    EXPECT_NEAR(lasting(), kHalfCycle, kTolerance) << "shown";

    // Away from the bonfire it goes at once.
    waitUntil(&barShown, "the bar to slide in again");
    travelTo(kSampleTown, kSampleStart);
    wait(kTolerance);
    EXPECT_FALSE(barShown());
}

TEST_F(ActivityButtonsJourney, TheButtonsSpellAnOrderForFireworks) {
    enterWorld();
    travelTo(kSampleTown, kBonfire);
    Clock::setUnixTime(Clock::unixTime() + kSecondsToTheParty);
    // The shortest order: the first button, the second, the third and the first again.
    for (const char* button : {"onControlBtn_1", "onControlBtn_2", "onControlBtn_3", "onControlBtn_1"})
        press(button);
    EXPECT_EQ(expectRequestBytes("NET_SIC_yanhua"), LiteralBytes("NET_SIC_yanhua", 12).at<uint32_t>(8, 1).bytes());
}

} // namespace
