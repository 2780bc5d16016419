// A vitality task is completed with one key, for the normal price or the double one, or refused.
#include "foundation/text/StringMgr.h"
#include "items/SampleInventory.h"
#include "items/inventory/PackageManager.h"
#include "journeys/LiteralBytes.h"
#include "journeys/WorldJourney.h"
#include "quests/attributes/Attres.h"
#include "quests/rewards/OneKeyCompleteUi.h"
#include "quests/rewards/RewardAnswers.h"
#include "ui/windows/UiMgr.h"
#include "world/roles/LocalPlayer.h"
#include "world/roles/RoleRegistry.h"

namespace {

constexpr int kDailyQuests = 1; // 日常任务: ten a day, for 10 points

class OneKeyCompleteJourney : public WorldJourney {
protected:
    RewardAnswers& rewards() { return server().feature<RewardAnswers>(); }
    SampleInventory& inventory() { return server().feature<SampleInventory>(); }

    // Both amounts are targets, turned into differences for changeMoney. The wait needs both to
    // match on the client, where baibaoGold holds the diamonds and bagGold the crystals.
    void setMoney(int64_t diamonds, int64_t crystals) {
        inventory().changeMoney(Currency::Diamonds, diamonds - inventory().money(Currency::Diamonds));
        inventory().changeMoney(Currency::Crystals, crystals - inventory().money(Currency::Crystals));
        waitUntil(
            [&] {
                return PackageManager::getInstance()->baibaoGold() == diamonds &&
                       PackageManager::getInstance()->bagGold() == crystals;
            },
            "the money");
    }

    // Opens the window for the daily quests with a chosen number already done. The task must be
    // set before the window opens. A failed ASSERT leaves this helper alone, and the test itself
    // goes on to its next line.
    static void openFor(int doneToday) {
        const std::vector<tagActiveProto>& tasks = Attres::getInstance()->getActiveProtoList();
        const auto task = std::ranges::find(tasks, kDailyQuests, &tagActiveProto::ID);
        ASSERT_NE(task, tasks.end());
        OneKeyCompleteUi::getInstance()->setTask(HuoYueData(*task), doneToday, kDailyQuests);
        OneKeyCompleteUi::open();
    }
};

TEST_F(OneKeyCompleteJourney, ATaskIsCompletedForItsPrice) {
    enterWorld();
    setMoney(0, 5);
    openFor(0);
    waitText("今日已完成：");
    EXPECT_TRUE(hasText("0/10"));
    press("onNormalRewardBtnPressed");
    // The task's id stands at offset 8 and a 1 for the normal price at offset 12, four bytes each.
    EXPECT_EQ(expectRequestBytes("NET_SIC_active_done"),
              LiteralBytes("NET_SIC_active_done", 16).at<int32_t>(8, kDailyQuests).at<int32_t>(12, 1).bytes());
    EXPECT_FALSE(OneKeyCompleteUi::isOpen());
    // Waiting for the points makes sure the answer has arrived before the count and the money are
    // read. All 5 crystals are then gone, which is the normal price.
    waitUntil([] { return localPlayer()->getActiveData().points == 10; }, "the task's points");
    EXPECT_EQ(localPlayer()->getActiveData().finishedCounts[kDailyQuests], 1);
    EXPECT_EQ(inventory().money(Currency::Crystals), 0);

    // The double reward wants 20 diamonds: with 19 the player is offered a recharge, and the window goes.
    setMoney(19, 0);
    openFor(1);
    waitText("今日已完成：");
    press("onDoubleRewardBtnPressed");
    waitText(uiText(2100));
    EXPECT_FALSE(OneKeyCompleteUi::isOpen());
    expectNoRequest("NET_SIC_active_done");
    // The box outlives the window, and its button still leads to the recharge window.
    tapText("充值");
    waitUntil([] { return UiMgr::isOpen(kUiStoreRecharge); }, "the recharge window");
}

// Ten of ten is the limit, so the client refuses without asking the server. Unlike the case of too
// few diamonds, the window stays open.
TEST_F(OneKeyCompleteJourney, ATaskDoneAsOftenAsItMayBeIsRefusedAndTheWindowStays) {
    enterWorld();
    openFor(10);
    waitText("10/10");
    press("onNormalRewardBtnPressed");
    waitText(uiText(2099));
    EXPECT_TRUE(OneKeyCompleteUi::isOpen());
    expectNoRequest("NET_SIC_active_done");
}

} // namespace
