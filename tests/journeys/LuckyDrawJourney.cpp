/*
 * Plays the prize wheel through its window, with the server's next prize, the diamonds and the
 * day's draws set by the test. A paid draw goes from a count button through a question to the
 * request, then to the answer and the spin; pendingDraws() counts what is still under way and must
 * return to zero after a refusal too. The price, the daily limit and the free draw's wait are
 * checked by the client, so several tests expect that no request is sent.
 */
#include "foundation/text/StringMgr.h"
#include "items/SampleInventory.h"
#include "items/inventory/PackageManager.h"
#include "journeys/LiteralBytes.h"
#include "journeys/WorldJourney.h"
#include "quests/gamble/GambleAnswers.h"
#include "quests/gamble/GambleMgr.h"
#include "quests/gamble/TianmingUi.h"
#include "quests/gamble/TianmingUiLayer.h"
#include "ui/layout/ChildLookup.h"

#include <cmath>

namespace {

constexpr int kScrollPrize = 4; // 回城卷轴 ×2 on the bronze wheel
constexpr int kGoldPotionPrize = 202;
constexpr ItemTypeId kScroll = 1300001;

class LuckyDrawJourney : public WorldJourney {
protected:
    GambleAnswers& draws() { return server().feature<GambleAnswers>(); }
    SampleInventory& inventory() { return server().feature<SampleInventory>(); }
    static TianmingUiLayer* window() { return TianmingUi::layer(); }
    static GambleMgr& gambles() { return *GambleMgr::getInstance(); }

    void openDraw() {
        openWindow(kUiTianming);
        waitText("每日旋转次数：");
    }

    void setDiamonds(int64_t amount) {
        // The inventory takes a difference, not a balance: with 500 held, an amount of 300 books
        // -200. The wait lets the client's own balance catch up, since the draws are priced
        // against that.
        inventory().changeMoney(Currency::Diamonds, amount - inventory().money(Currency::Diamonds));
        waitUntil([&] { return PackageManager::getInstance()->baibaoGold() == amount; }, "the diamonds");
    }

    void waitForSpins() {
        // The layer is null while the window is closed, so it is tested before it is asked.
        waitUntil([] { return window() && window()->pendingDraws() == 0; }, "the end of the spins");
    }

    /// Where the pointer rests, as a slot of the wheel.
    static int pointedSlot() {
        const Node* pointer = childOf(window(), 12);
        // fmod keeps the sign, so a pointer turned backwards needs a full turn added. At -45
        // degrees it becomes 315, and 315 / 30 = 10.5 gives slot 10 of the twelve.
        const float degrees = std::fmod(pointer->rotation(), 360.0F);
        return static_cast<int>(std::floor((degrees < 0 ? degrees + 360 : degrees) / 30));
    }
};

TEST_F(LuckyDrawJourney, TheFreeDrawSpinsToItsPrizeAndLogsIt) {
    enterWorld();
    openDraw();
    EXPECT_TRUE(hasText("每日旋转次数：0/50"));
    draws().nextPrize = kScrollPrize;
    const int scrolls = PackageManager::getInstance()->getItemNumber(EICT_Bag, kScroll);

    press("onFreeGambleBtn");
    // The byte at offset 8, which names the gold wheel in a paid draw, is left as it is for the
    // free one.
    EXPECT_EQ(expectRequestBytes("NET_SIC_get_lottery"), LiteralBytes("NET_SIC_get_lottery", 9).bytes());
    waitText("您获得物品回城卷轴*2");
    // wonSlot() is a place on the wheel and not the prize's number, so the prize is looked up
    // through the wheel.
    EXPECT_EQ(gambles().wheel()[gambles().wonSlot()].index, kScrollPrize);
    EXPECT_EQ(pointedSlot(), gambles().wonSlot());
    EXPECT_TRUE(hasText("10:00:") && hasText("获得了回城卷轴"));
    EXPECT_TRUE(hasText("每日旋转次数：1/50"));
    EXPECT_EQ(PackageManager::getInstance()->getItemNumber(EICT_Bag, kScroll), scrolls + 2);

    // The server has started the wait for the next one.
    waitText("距下次免费：09:5");
    // The wait is still running, so the client answers this press itself.
    press("onFreeGambleBtn");
    waitText(uiText(110));
    expectNoRequest<NET_SIC_get_lottery>();

    // The log outlives the window.
    press("onCloseBtn");
    openDraw();
    EXPECT_TRUE(hasText("获得了回城卷轴"));
}

TEST_F(LuckyDrawJourney, APaidDrawCostsTheDiscountedPrice) {
    // The level is set before entering, so that the role already comes into the world with its
    // discount.
    role().vipLevel = 4;
    enterWorld();
    openDraw();
    press("onHuangjinBtn");
    // 80 percent of the list prices, which are struck through.
    waitText("800");
    EXPECT_TRUE(hasText("80") && hasText("100") && hasText("1000") && hasText("原价"));
    press("onBaiyinBtn");
    waitText("400");

    press("onHuangjinBtn");
    setDiamonds(500);
    draws().nextPrize = kGoldPotionPrize;
    press("onCount1Btn");
    tapText("确定");
    EXPECT_EQ(expectRequestBytes("NET_SIC_get_lottery"),
              LiteralBytes("NET_SIC_get_lottery", 9).at<uint8_t>(8, kGambleGold).bytes());
    waitText("您获得物品特效法力药*5");
    // 500 less the discounted 80; at the list price of 100 it would be 400.
    EXPECT_EQ(PackageManager::getInstance()->baibaoGold(), 420);
}

TEST_F(LuckyDrawJourney, TenDrawsStopAtWhatThePlayerCanAfford) {
    enterWorld();
    openDraw();
    press("onHuangjinBtn");
    setDiamonds(300);
    press("onCount10Btn");
    tapText("确定");
    waitForSpins();
    // Without the discount a gold draw costs 100, so 300 diamonds pay for three of the ten.
    EXPECT_EQ(server().requests<NET_SIC_get_lottery>().size(), 3U);
    EXPECT_EQ(gambles().log().size(), 3U);
    EXPECT_TRUE(hasText("每日旋转次数：3/50"));

    // Nothing is left for another draw: the player is offered a recharge.
    press("onCount1Btn");
    waitText(uiText(400));
    EXPECT_TRUE(hasText(uiText(164)));
}

TEST_F(LuckyDrawJourney, RefusalsReleaseTheButtons) {
    enterWorld();
    openDraw();
    press("onHuangjinBtn");
    setDiamonds(1000);

    // The refusal has to bring the count of pending draws back to zero, although no wheel turns.
    server().replaceAnswer<NET_SIC_get_lottery>([&](const NET_SIC_get_lottery& request) {
        server().send(NET_SIS_get_lottery{.type = request.type, .result = LotteryResult::BagFull});
    });
    press("onCount1Btn");
    tapText("确定");
    waitText(uiText(161));
    EXPECT_EQ(window()->pendingDraws(), 0);

    // A won index that the wheel lacks spins nothing and announces nothing.
    server().replaceAnswer<NET_SIC_get_lottery>([&](const NET_SIC_get_lottery& request) {
        server().send(NET_SIS_get_lottery{.prizeIndex = 999, .type = request.type});
    });
    press("onCount1Btn");
    tapText("确定");
    // The request is awaited first because pendingDraws() is zero before the draw as well, and the
    // wait below could otherwise end too early.
    expectRequest<NET_SIC_get_lottery>();
    waitUntil([] { return window()->pendingDraws() == 0; }, "the draw let go");
    EXPECT_FALSE(hasText("您获得物品"));
    EXPECT_TRUE(gambles().log().empty());

    // The daily limit is checked before anything is asked.
    draws().setDrawsToday(GambleMgr::kDailyDraws);
    waitText("每日旋转次数：50/50");
    // Clears the draws made above, so that the check below sees only what this last press sends.
    forgetRequests();
    press("onCount1Btn");
    waitText(uiText(401));
    expectNoRequest<NET_SIC_get_lottery>();
}

// The limit is reached while the question is up: the draw that is refused before it is sent leaves nothing pending.
TEST_F(LuckyDrawJourney, ADrawRefusedBeforeItIsSentLeavesTheButtonsWorking) {
    enterWorld();
    openDraw();
    press("onBaiyinBtn");
    setDiamonds(1000);
    press("onCount1Btn");
    waitText(uiText(2098));
    draws().setDrawsToday(GambleMgr::kDailyDraws);
    // The client must know of the new count before the question is confirmed, or the draw would
    // still be sent.
    waitText("每日旋转次数：50/50");
    tapText("确定");
    // A limit found after the question gives this text; one found before it gives text 401, as in
    // the test above.
    waitText(uiText(163));
    expectNoRequest<NET_SIC_get_lottery>();
    EXPECT_EQ(window()->pendingDraws(), 0);

    draws().setDrawsToday(0);
    waitText("每日旋转次数：0/50");
    // The question can only come up again if the refused draw left nothing pending.
    press("onCount1Btn");
    waitText(uiText(2098));
}

TEST_F(LuckyDrawJourney, TheQuestionGoesWithTheWindows) {
    enterWorld();
    openDraw();
    press("onBaiyinBtn");
    press("onCount1Btn");
    waitText(uiText(2098));
    // Closing the windows must take the open question along, and must not count as a yes.
    UiMgr::getInstance()->closeAllOpendUi();
    waitTextGone(uiText(2098));
    expectNoRequest<NET_SIC_get_lottery>();
}

} // namespace
