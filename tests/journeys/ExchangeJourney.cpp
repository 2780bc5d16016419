/*
 * Drives the exchange window from the mini map's button to the request for a recipe, and feeds it
 * the server's refusals. The tests act through taps and button handlers and judge by the texts on
 * screen, the bag's counts and the bytes sent. Each test enters the world first, since the window,
 * the bag and the messages are used from there.
 */
#include "app/hud/Hud.h"
#include "app/hud/MiniMapUi.h"
#include "driver/Screen.h"
#include "journeys/GoodsJourney.h"
#include "trade/exchange/ExchangeMgr.h"
#include "trade/exchange/ExchangeUi.h"

namespace {

constexpr ItemTypeId kShard = 1200008;
constexpr ItemTypeId kStrengthStone = 1400015;
constexpr int kStoneRecipe = 1;

class ExchangeJourney : public GoodsJourney {
protected:
    // Takes the first text that matches exactly. A missing text is recorded as a failure without
    // stopping the test, which goes on with a default position.
    static Vec2 placeOfText(const std::string& text) {
        for (const screen::Text& shown : screen::texts())
            if (shown.text == text)
                return shown.area.center();
        ADD_FAILURE() << text << " is not in sight";
        return {};
    }

    void openExchange() {
        tap(Hud::getInstance()->getMiniMapUi()->getBtnGroupShowBtnRect().center());
        press("onDuiHuanBtn");
        waitUntil(ExchangeUi::isOpen, "the exchange");
    }
};

TEST_F(ExchangeJourney, ARecipeIsExchangedWithEnoughMaterialsAndRefusedWithTooFew) {
    enterWorld();
    inventory().give(kShard, 2);
    openExchange();
    EXPECT_TRUE(hasText("额外兑换") && hasText("佣兵兑换"));
    EXPECT_FALSE(hasText("节日兑换"));

    tapText("额外兑换");
    waitText("九转金丹");
    // The recipe of tab 256 belongs to the first group.
    EXPECT_TRUE(hasText("祝福油"));
    tapText("强化石");
    // Held against needed: two shards were given and the recipe takes three, so the press below is
    // refused without a request.
    waitText("2/3");
    press("onDuiHuanBtn");
    waitText("材料不足，无法兑换");
    expectNoRequest<NET_SIC_produce>();

    inventory().give(kShard, 1);
    // The bag must show the third shard before the next press, or the recipe would still count as
    // short of material.
    waitUntil([] { return PackageManager::getInstance()->getItemNumber(EICT_Bag, kShard) == 3; }, "the third shard");
    press("onDuiHuanBtn");
    waitText("确定要兑换吗");
    press("cancelBtnPressed");
    expectNoRequest<NET_SIC_produce>();
    press("onDuiHuanBtn");
    press("okBtnPressed");
    EXPECT_EQ(expectRequestBytes("NET_SIC_produce"),
              LiteralBytes("NET_SIC_produce", 16).at<int32_t>(12, kStoneRecipe).bytes());
    // The stock is shown again without another touch.
    waitText("0/3");
    EXPECT_EQ(PackageManager::getInstance()->getItemNumber(EICT_Bag, kStrengthStone), 1);
}

TEST_F(ExchangeJourney, GroupsOpenAndCloseWithoutReadingTheirRecipesAgain) {
    enterWorld();
    openExchange();
    tapText("佣兵兑换");
    waitText("黄金贵宾卡");
    tapText("佣兵兑换");
    waitTextGone("黄金贵宾卡");
    tapText("佣兵兑换");
    waitText("黄金贵宾卡");
    // A drag over a recipe chooses nothing.
    const Vec2 line = placeOfText("中级技能残页");
    // Moves by only 3 units, yet this must already count as a drag and not as a tap.
    drag(line, line + Vec2(0, 3), 0.2F);
    EXPECT_FALSE(hasText("所需材料"));
    tapText("中级技能残页");
    waitText("所需材料");
    // The held count is read from the bag because this test gives no such item itself.
    EXPECT_TRUE(hasText(fmt::format("{}/3", PackageManager::getInstance()->getItemNumber(EICT_Bag, 1300037))));
}

TEST_F(ExchangeJourney, FailuresAreExplainedOnlyOnceARecipeHasBeenChosen) {
    enterWorld();
    send(NET_SIS_produce{.result = ProduceResult::BagFull});
    EXPECT_FALSE(hasText("背包已满"));
    // Choosing the recipe is enough for later failures to be explained, even though the
    // confirmation is cancelled.
    ExchangeMgr::getInstance()->onDuiHuan(kStoneRecipe);
    press("cancelBtnPressed");
    send(NET_SIS_produce{.result = ProduceResult::BagFull});
    waitText("背包已满");
    send(NET_SIS_produce{.result = ProduceResult{1}});
    waitText("兑换失败！");
}

} // namespace
