/*
 * Drives street stalls from both sides: buying at a keeper's stall, and setting up, naming,
 * running and closing one's own. Helpers of the fixture go through the real buttons, drags and
 * number pad, and the tests compare the resulting requests byte by byte with the expected layout.
 * One window and one manager serve the player's stall and other people's, so several tests check
 * that goods, locks, log and title of one don't leak into the other or into the next role. Setting
 * up needs level 35, and goods have to be placed before selling can begin.
 */
#include "app/hud/Hud.h"
#include "app/hud/MiniMapUi.h"
#include "items/tips/EquipTipUi.h"
#include "items/tips/ItemTip.h"
#include "journeys/GoodsJourney.h"
#include "trade/shop/BuySetUi.h"
#include "trade/stall/StallMgr.h"
#include "trade/stall/StallUi.h"

namespace {

constexpr RoleId kKeeper = 112;
/// A touch here closes a tip and does nothing else.
constexpr Vec2 kBagMargin{60, 70};

class StallJourney : public GoodsJourney {
protected:
    static StallMgr& stalls() { return *StallMgr::getInstance(); }
    // The stall's slots run from 0 to 9, and their cells carry the tags 50 to 59 below child 3.
    static ItemNode* cell(int slot) { return childOf<ItemNode>(getUiNode(kUiStall), 3, 50 + slot); }

    /// Slides out the function buttons beside the mini map and presses the stall's.
    void pressStallButton() {
        // The group has to slide out first, because the stall's button is inside it.
        tap(Hud::getInstance()->getMiniMapUi()->getBtnGroupShowBtnRect().center());
        press("onBaiTanBtn");
    }

    void openOwnStall() {
        // The level is set before entering; at 34 the client refuses to open a stall.
        role().level = 35;
        enterWorld();
        pressStallButton();
        waitText("收益：0");
        EXPECT_FALSE(Hud::getInstance()->getMiniMapUi()->isBtnGroupShow());
    }

    // Each digit has its own handler: "25" presses onBtnPressed2, onBtnPressed5 and then the
    // confirmation. The std::string is needed, as adding a char to a bare literal would move the
    // pointer.
    void typeNumber(std::string_view digits) {
        for (const char digit : digits)
            press(std::string("onBtnPressed") + digit);
        press("onOkBtnPressed");
    }

    void putOnSale(ItemTypeId typeId, int slot, std::string_view price) {
        dragFromBag(typeId, placeOf(cell(slot)));
        // An empty price leaves the price box untouched and confirms at once, which is how the
        // missing price is tested.
        if (!price.empty()) {
            tap(childOf(getUiNode(kUiStall), 0, 2));
            typeNumber(price);
        }
        press("onOkBtnPressed1");
    }

    /// The tip that opens is closed again.
    void select(int slot) {
        tap(placeOf(cell(slot)));
        // Plain items and equipment open different tips, and either will do.
        waitUntil([] { return ItemTip::isOpen() || EquipTipUi::isOpen(); }, "the tip");
        tap(kBagMargin);
    }

    void startSelling(std::string_view title) {
        press("onStallBtnPressed");
        tap(childOf(getUiNode(kUiStall), 2, 0));
        type(title);
        press("onOkBtnPressed3");
    }
};

TEST_F(StallJourney, BuyingFromAStall) {
    enterWorld();
    const Vec2 keeper = world().find(kKeeper)->position;
    // The player is brought near the keeper first, so that the tap meets someone on the screen.
    travelTo(kSampleTown, keeper + Vec2(-90, 0));
    tap(onScreen(keeper + Vec2(0, 30)));
    EXPECT_EQ(expectRequest<NET_SIC_stall_get>().sellerId, kKeeper);
    waitText("购买");
    // The button for closing a stall belongs to its owner, so a buyer must not see it.
    EXPECT_FALSE(hasText("收摊"));

    const int64_t diamonds = PackageManager::getInstance()->baibaoGold();
    const ItemSerial serial = stalls().GetStallGoodsInfo(kKeeper)->at(1).serial;
    select(1);
    waitText("单价：12");
    press("onBuyBtnPressed");
    press("onCancelBtnPressed");
    expectNoRequest<NET_SIC_stall_buy>();
    press("onBuyBtnPressed");
    tap(childOf(getUiNode(kUiBuySet), 4));
    // 99 is more than the slot holds, so the request asks for 10. At 12 apiece that makes the 120
    // by which the balance drops below.
    typeNumber("99");
    EXPECT_EQ(expectRequestBytes("NET_SIC_stall_buy"), LiteralBytes("NET_SIC_stall_buy", 35)
                                                           .at(8, serial)
                                                           .at<int64_t>(16, 12)
                                                           .at(24, kKeeper)
                                                           .at<int16_t>(28, 10)
                                                           .at<uint8_t>(30, 1)
                                                           .bytes());
    // The whole stock is bought, so the slot must become empty.
    waitUntil([] { return typeIn(cell(1)) == kNoId; }, "the empty slot");
    EXPECT_EQ(PackageManager::getInstance()->baibaoGold(), diamonds - 120);

    select(6);
    press("onBuyBtnPressed");
    press("onOkBtnPressed");
    waitText("不足");

    waitForName(kKeeper);
    press("onSiLiaoBtnPressed");
    EXPECT_FALSE(StallUi::isOpen());
}

TEST_F(StallJourney, AnEntryIsAsLongAsItsKindSaysAndTheSellerTakesTheWindowAlong) {
    enterWorld();
    // An answer that sets nothing but the seller must not open the window.
    send(NET_SIS_stall_get{.sellerId = kKeeper});
    EXPECT_FALSE(StallUi::isOpen());

    // A plain record of an equipment's type, one for no slot, an equipment, and one that is cut short.
    LiteralBytes goods("NET_SIS_stall_get", 17 + 95 + 95 + 271 + 94);
    // Byte 16 announces four entries although the last one is a byte short of its 95.
    goods.at(12, kKeeper).at<uint8_t>(16, 4);
    size_t start = 17;
    // Each pair is a slot and whether the record is plain. The entries start at 17, 112, 207 and
    // 478, and their prices are 700 plus the slot.
    for (const auto& [slot, plain] : {std::pair<uint8_t, uint8_t>{0, 1}, {10, 1}, {9, 0}, {5, 1}}) {
        goods.at<int64_t>(start, 700 + slot).at(start + 8, slot).at(start + 9, plain);
        goods.at(start + 18, kSword).at<int16_t>(start + 22, 1);
        start += plain ? 95 : 271;
    }
    // The offset comes to 457, which is 250 bytes into the equipment's entry at 207. The tip below
    // reads the 6 as its star level.
    send(goods.at<uint8_t>(17 + 190 + 95 + 155, 6));
    EXPECT_TRUE(hasText("700") && hasText("709"));
    // The cut entry was meant for slot 5 and is dropped, while the complete ones before it stay.
    EXPECT_EQ(typeIn(cell(5)), kNoId);

    tap(placeOf(cell(9)));
    waitUntil(EquipTipUi::isOpen, "the tip");
    EXPECT_EQ(EquipTipUi::getInstance()->get_EquipTipData().starLevel, 6);
    tap(kBagMargin);

    // Neither message may disturb the open stall: the first is about another seller, the second
    // about slot 10, one past the last.
    send(NET_SIS_stall_buy_refresh{.sellerId = 101, .slot = 9});
    send(NET_SIS_stall_buy_refresh{.sellerId = kKeeper, .slot = 10});
    press("onBuyBtnPressed");
    EXPECT_TRUE(BuySetUi::getInstance()->isOpen());
    // When the seller leaves, the purchase box must close along with the stall, or it would offer
    // goods that are gone.
    send(NET_SIS_stall_close{.sellerId = kKeeper});
    EXPECT_FALSE(StallUi::isOpen() || BuySetUi::getInstance()->isOpen());
}

TEST_F(StallJourney, RunningAStall) {
    openOwnStall();
    // Without a price the item is not placed and the player is asked for one.
    putOnSale(kSword, 0, "");
    EXPECT_EQ(typeIn(cell(0)), kNoId);
    waitText("请输入单价");

    // Seven nines are typed but 999999 is sent, the highest price allowed.
    putOnSale(kSword, 0, "9999999");
    EXPECT_EQ(
        expectRequestBytes("NET_SIC_stall_set_goods"),
        LiteralBytes("NET_SIC_stall_set_goods", 25).at(8, inBag(kSword).serial()).at<int64_t>(16, 999999).bytes());
    putOnSale(kLifePotion, 7, "25");
    waitUntil([] { return inBag(kSword).isLocked() && inBag(kLifePotion).isLocked(); }, "the locks");
    // Withdrawing an item has to do two things: empty its slot and unlock it in the bag. The
    // potion in slot 7 stays on sale for the rest of the test.
    select(0);
    press("onChedanBtnPressed");
    waitUntil([] { return typeIn(cell(0)) == kNoId && !inBag(kSword).isLocked(); }, "the withdrawal");

    // Eight characters are the longest title allowed. As UTF-16 they take 16 bytes after the
    // header, and the last two of the 26 stay zero.
    startSelling("一二三四五六七八");
    EXPECT_EQ(expectRequestBytes("NET_SIC_stall_set_title"),
              LiteralBytes("NET_SIC_stall_set_title", 26).utf16(8, "一二三四五六七八").bytes());
    waitText("收益：25");
    // Three pills at 1000 each add 3000 to the 25 already shown, which makes 3025. The log shows
    // the packed time with leading zeros.
    send(LiteralBytes("NET_SIS_stall_buy_message", 24)
             .at(12, uint32_t{tagDWORDTime::of(2024, 6, 12, 9, 5, 7)})
             .at(16, kPill)
             .at<int16_t>(20, 3)
             .at<int16_t>(22, 1000));
    press("onLogBtnPressed");
    EXPECT_TRUE(hasText("09:05:07") && hasText("大还丹") && hasText("收益：3025"));
    press("onLogOkBtnPressed");

    press("onStopStallBtnPressed");
    EXPECT_FALSE(StallUi::isOpen());
    // Ending the stall must also release the goods that weren't sold.
    waitUntil([] { return !stalls().isSelling() && !inBag(kLifePotion).isLocked(); }, "the end of the stall");
}

TEST_F(StallJourney, WhatTheClientRefusesIsNeverSent) {
    role().level = 34;
    enterWorld();
    const ItemSerial sword = inBag(kSword).serial();
    // Each attempt breaks one rule: level 34 instead of 35, a price one above 999999, nine
    // characters instead of eight, a short title with a forbidden word, and a stall without goods.
    const std::pair<std::function<void()>, const char*> refusals[] = {
        {[this] { pressStallButton(); }, "您需要达到35级才可以进行摆摊"},
        {[&] { stalls().StallSetGoods(sword, 1000000, 0, kSword, 1); }, "单价不能超过"},
        {[] { stalls().StallSetTitle("一二三四五六七八九"); }, "最多8个字"},
        {[] { stalls().StallSetTitle("卖外挂"); }, "不当"},
        {[] { stalls().StallSetFinish(); }, "请先放上"}};
    for (const auto& [attempt, tip] : refusals) {
        attempt();
        waitText(tip);
    }
    // The requests are checked once after all attempts, so a late one from an earlier attempt is
    // caught too.
    for (const auto* request :
         {"NET_SIC_stall_start", "NET_SIC_stall_set_goods", "NET_SIC_stall_set_title", "NET_SIC_stall_set_finish"})
        expectNoRequest(request);
}

TEST_F(StallJourney, TheOwnGoodsOutlastAnotherStallAndADisplacedItemIsUnlocked) {
    openOwnStall();
    putOnSale(kLifePotion, 0, "5");
    // The sword goes into the slot the potion holds. The potion must be unlocked by the time the
    // sword is locked, or it would stay blocked in the bag without being on sale.
    putOnSale(kSword, 0, "5");
    waitUntil([] { return inBag(kSword).isLocked(); }, "the lock");
    EXPECT_FALSE(inBag(kLifePotion).isLocked());

    // Another seller's goods now fill the same window, and the player's own have to survive that.
    stalls().GetAllGoodsFromSeller(kKeeper);
    waitText("购买");
    send(NET_SIS_stall_close{.sellerId = kKeeper});
    // Forgetting here lets the last check show that coming back to the own stall sends no second
    // start.
    forgetRequests();
    pressStallButton();
    waitUntil(StallUi::isOpen, "the own stall");
    EXPECT_EQ(typeIn(cell(0)), kSword);
    expectNoRequest<NET_SIC_stall_start>();
}

TEST_F(StallJourney, TitlesAreAskedForOnceEachAndFiftyAtATime) {
    enterWorld();
    waitForRoles();
    wait(1);
    forgetRequests();
    // While the answer is held back no title becomes known, so the client itself must remember
    // which ones it has asked for.
    server().holdAnswer<NET_SIC_stall_get_title>();
    // Halving the counter asks for each id from 5000 to 5119 twice: 240 calls, but 120 different
    // stalls.
    for (RoleId id = 0; id < 240; ++id)
        stalls().getStallName(5000 + id / 2);
    // 120 ids go out as 50, 50 and 20. Besides 4 bytes per id a request has 12 more, so 50 ids
    // take 212 bytes and 20 take 92.
    for (const size_t count : {50U, 50U, 20U})
        EXPECT_EQ(expectRequestBytes("NET_SIC_stall_get_title").size(), 4 * (count + 3));
}

TEST_F(StallJourney, NothingOfAStallReachesTheNextRole) {
    openOwnStall();
    putOnSale(kLifePotion, 0, "5");
    startSelling("药铺");
    waitText("收益：5");
    leaveAndEnterAgain();

    EXPECT_TRUE(stalls().salesLog().empty() && stalls().title().empty());
    pressStallButton();
    // The next role has no stall yet, so opening the window must send a start of its own.
    expectRequest<NET_SIC_stall_start>();
    waitText("收益：0");
    EXPECT_TRUE(hasText("开始摆摊"));
    EXPECT_EQ(typeIn(cell(0)), kNoId);
}

} // namespace
