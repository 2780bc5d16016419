// Offline experience is collected free from the welfare window, doubled from its own window and tripled from the
// welfare window again, each time for the price that the player agrees to.
#include "items/SampleInventory.h"
#include "items/inventory/PackageManager.h"
#include "journeys/LiteralBytes.h"
#include "journeys/WorldJourney.h"
#include "quests/activities/OffLineExpUi.h"
#include "quests/rewards/RewardAnswers.h"
#include "quests/rewards/WelfarePages.h"
#include "quests/rewards/WelfareUi.h"
#include "ui/layout/ChildLookup.h"
#include "world/WorldEventMessages.h"
#include "world/roles/LocalPlayer.h"
#include "world/roles/RoleRegistry.h"

namespace {

class OfflineExpJourney : public WorldJourney {
protected:
    RewardAnswers& rewards() { return server().feature<RewardAnswers>(); }
    SampleInventory& inventory() { return server().feature<SampleInventory>(); }

    /// What the server tells of experience gathered while away.
    void gatheredOffline(int exp, int hours) {
        rewards().offlineExp = exp;
        rewards().offlineHours = hours;
        send(NET_SIS_leave_exp_clueon{.exp = exp, .key = hours});
        waitUntil([exp] { return localPlayer()->leaveExp == exp; }, "the offline experience");
    }

    static LiteralBytes pickup(uint16_t type, uint16_t hours) {
        return LiteralBytes("NET_SIC_pickup_leave_exp", 12).at(8, type).at(10, hours);
    }

    void waitForCollected() {
        waitUntil([] { return localPlayer()->leaveExp == 0; }, "the experience to be collected");
    }
};

TEST_F(OfflineExpJourney, EachOfTheThreeWaysCollectsItsShare) {
    rewards().offlineExp = 1200;
    rewards().offlineHours = 5;
    enterWorld();
    waitUntil([] { return localPlayer()->leaveExp == 1200; }, "the offline experience of entering");

    // Free, from the welfare window.
    openWindow(kUiWelfare);
    waitText("离线经验");
    EXPECT_TRUE(hasText("1200") && hasText("5"));
    const int before = world().player().exp;
    press("onControlBtn");
    EXPECT_EQ(expectRequestBytes("NET_SIC_pickup_leave_exp"), pickup(1, 5).bytes());
    waitForCollected();
    EXPECT_EQ(world().player().exp, before + 1200);
    press("onCloseBtn");

    // Doubled, from its own window, which shows what three times would give.
    gatheredOffline(800, 3);
    openWindow(kUiOffLineExp);
    waitText("2400");
    const int64_t diamonds = inventory().money(Currency::Diamonds);
    press("onDoubleBackBtnPressed");
    EXPECT_FALSE(OffLineExpUi::isOpen());
    waitText("1600");
    tapText("确定");
    EXPECT_EQ(expectRequestBytes("NET_SIC_pickup_leave_exp"), pickup(2, 3).bytes());
    waitForCollected();
    EXPECT_EQ(inventory().money(Currency::Diamonds), diamonds - 20);

    // Tripled, by the third option of the welfare window.
    gatheredOffline(500, 2);
    openWindow(kUiWelfare);
    waitText("离线经验");
    tapText("三倍领取（花费50钻石）");
    waitText("1500");
    EXPECT_TRUE(hasText("50"));
    press("onControlBtn");
    waitText("领取三倍离线经验");
    tapText("确定");
    EXPECT_EQ(expectRequestBytes("NET_SIC_pickup_leave_exp"), pickup(3, 2).bytes());
    waitForCollected();
    EXPECT_EQ(inventory().money(Currency::Diamonds), diamonds - 70);
}

TEST_F(OfflineExpJourney, NothingToCollectOnlyClosesOrTells) {
    enterWorld();
    openWindow(kUiOffLineExp);
    waitText("三倍可得经验");
    press("onDoubleBackBtnPressed");
    EXPECT_FALSE(OffLineExpUi::isOpen());
    openWindow(kUiWelfare);
    waitText("离线经验");
    const auto* collect = childOf<engine::Button>(WelfareUi::layer(), 0, WelfareUi::kSignInPage, 1, 101);
    ASSERT_TRUE(collect);
    EXPECT_FALSE(collect->isEnabled());
    expectNoRequest("NET_SIC_pickup_leave_exp");
}

} // namespace
