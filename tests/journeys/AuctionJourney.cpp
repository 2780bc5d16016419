/*
 * Plays the auction as a player would, with touches, drags and button presses, then compares the
 * outgoing requests, byte by byte where the layout matters, with the lists and texts that follow.
 * The tests begin with enterWorld and openAuction; the latter uses up the queries that opening
 * sends, so a later expectation meets the request of its own step. Answers come from the test
 * server or are written out by hand as raw messages. AuctionMgr keeps the market list and the
 * player's own list, and the window's pages are checked against both.
 */
#include "driver/Screen.h"
#include "items/tips/EquipTipUi.h"
#include "items/tips/ItemTip.h"
#include "journeys/GoodsJourney.h"
#include "trade/auction/AuctionMgr.h"
#include "trade/auction/AuctionUi.h"
#include "world/roles/RoleRegistry.h"

namespace {

constexpr ConsignmentId kPillsOnSale = 5004;
constexpr ConsignmentId kFirstOwn = 9001;
// All bits set. Both checked queries carry it at offset 12, while the filter for pills changes the
// values at offsets 8 and 16.
constexpr uint32_t kEverything = 0xFFFFFFFF;
constexpr int64_t kPillsPrice = 36;
/// A touch here closes a tip and does nothing else.
constexpr Vec2 kBesideTheWindow{72, 30};

class AuctionJourney : public GoodsJourney {
protected:
    static AuctionMgr& auction() { return *AuctionMgr::getInstance(); }
    // Looks up a direct child of the open auction window. Tag 6 is the form for a new sale, tag 5
    // the player's own consignments.
    static Node* page(int tag) { return childOf(getUiNode(kUiAuction), tag); }

    /// From the portrait, by the frame's tab; both market queries are taken.
    void openAuction() {
        tap(Vec2(50, 430));
        tapText("寄卖");
        waitUntil(AuctionUi::isOpen, "the auction");
        EXPECT_EQ(expectRequestBytes("NET_SIC_paimai_query"),
                  LiteralBytes("NET_SIC_paimai_query", 28).at(8, 1U).at(12, kEverything).bytes());
        // Opening sends a second query. Left untaken, it would be mistaken for the one that a
        // filter tab sends later.
        expectRequest<NET_SIC_paimai_query>();
        waitText("1/3");
    }

    /// The buy button of the row that shows that name.
    void tapBuyOn(const std::string& name) {
        // The search does not stop at the first match, so with a name shown twice the last one
        // counts.
        std::optional<Rect> row;
        for (const screen::Text& shown : screen::texts())
            if (shown.text == name)
                row = shown.area;
        // A failed assertion leaves only this helper; the calling test runs on.
        ASSERT_TRUE(row) << name << " is not in sight";
        // Texts belong to one row when their centres differ by less than 1 in height: 200 and
        // 200.5 match, 200 and 201 do not.
        for (const screen::Text& shown : screen::texts())
            if (shown.text == "购买" && std::abs(shown.area.center().y - row->center().y) < 1)
                return (void)tap(shown.area.center());
        ADD_FAILURE() << "no buy button beside " << name;
    }

    // Touching the price field brings up the keypad. A new entry replaces the former price: "1"
    // followed by "120" gives 120, not 1120.
    void typePrice(std::string_view digits) {
        tap(placeOf(childOf(page(6), 1)));
        // Each digit has its own handler, so "120" presses onBtnPressed1, onBtnPressed2 and
        // onBtnPressed0.
        for (const char digit : digits)
            press(std::string("onBtnPressed") + digit);
        press("onOkBtnPressed");
    }
};

TEST_F(AuctionJourney, TheMarketIsFilteredPagedAndBoughtFrom) {
    enterWorld();
    openAuction();
    press("onNextPagePressed");
    // The request counts pages from 0 and the label from 1, so going from "1/3" to "2/3" sends 1.
    EXPECT_EQ(expectRequestBytes("NET_SIC_paimai_change_page"),
              LiteralBytes("NET_SIC_paimai_change_page", 12).at(8, 1U).bytes());
    waitText("2/3");
    press("onNextPagePressed");
    EXPECT_EQ(expectRequest<NET_SIC_paimai_change_page>().pageIndex, 2U);
    waitText("3/3");
    press("onNextPagePressed");
    expectNoRequest<NET_SIC_paimai_change_page>();

    tapText("药品");
    EXPECT_EQ(expectRequestBytes("NET_SIC_paimai_query"),
              LiteralBytes("NET_SIC_paimai_query", 28).at(8, 3U).at(12, kEverything).at(16, 2U).bytes());
    // Waits for the filtered answer; before it arrives the rows of the old query could still be in
    // sight.
    waitText("1/1");
    EXPECT_TRUE(hasText("大还丹"));
    EXPECT_FALSE(hasText("赤霄剑"));

    // Read before the purchase, so the check depends on the difference of 36 and not on the
    // starting balance.
    const int64_t diamonds = PackageManager::getInstance()->baibaoGold();
    tapBuyOn("大还丹");
    waitText("确定花费36钻石购买大还丹吗？");
    press("okBtnPressed");
    EXPECT_EQ(expectRequestBytes("NET_SIC_chaw_buy"), LiteralBytes("NET_SIC_chaw_buy", 16).at(8, kPillsOnSale).bytes());
    // The page that was shown is asked for again.
    EXPECT_EQ(expectRequest<NET_SIC_paimai_change_page>().pageIndex, 0U);
    waitTextGone("大还丹");
    EXPECT_EQ(PackageManager::getInstance()->baibaoGold(), diamonds - kPillsPrice);
    EXPECT_TRUE(hasText(std::to_string(diamonds - kPillsPrice)));

    // This one costs more than the player has left. Agreeing to the purchase then leads to a
    // second question, about recharging.
    tapText("装备");
    waitText("追魂刺");
    tapBuyOn("追魂刺");
    press("okBtnPressed");
    waitText("钻石不足，是否前往充值？");
    EXPECT_TRUE(hasText("充值"));
    press("cancelBtnPressed");
    waitTextGone("是否前往充值");
}

// The box has to hold the consignment's id itself, because the row it came from may be replaced
// before the player answers.
TEST_F(AuctionJourney, TheBuyBoxStillBuysWhatItAskedAboutWhenThePageHasGone) {
    enterWorld();
    openAuction();
    tapText("药品");
    waitText("大还丹");
    tapBuyOn("大还丹");
    waitText("确定花费36钻石购买大还丹吗？");
    // A page arrives while the box is open, and its rows replace the one that asked.
    send(LiteralBytes("NET_SIS_paimai_query", 16).at<int32_t>(8, 1).at<int32_t>(12, 0));
    // Without an empty list the id could still have come from the row, and the test would prove
    // nothing.
    ASSERT_TRUE(auction().marketList().empty());
    press("okBtnPressed");
    EXPECT_EQ(expectRequest<NET_SIC_chaw_buy>().id, kPillsOnSale);
}

TEST_F(AuctionJourney, AnItemIsConsignedWithTheKeypadAndTakenBack) {
    enterWorld();
    openAuction();
    tapText("我的寄卖");
    press("onTakeBackBtn");
    waitText("请先选择要取回的物品");

    tapText("我要寄卖");
    // Kept from the start: the sale request must name this serial, and the item taken back is
    // looked up by it.
    const ItemSerial serial = inBag(kLifePotion).serial();
    dragFromBag(kLifePotion, placeOf(childOf(page(6), 0)));
    waitUntil([] { return typeIn(childOf<ItemNode>(page(6), 6)) == kLifePotion; }, "the chosen potion");
    press("onChushouBtn");
    waitText("请输入大于1的价格");
    // 1 is the highest price still refused, as the hint asks for more than 1.
    typePrice("1");
    press("onChushouBtn");
    expectNoRequest<NET_SIC_begin_paimai>();
    typePrice("120");
    press("onChushouBtn");
    // The eight-byte serial stands at offset 8 and the price of 120 at offset 20.
    EXPECT_EQ(
        expectRequestBytes("NET_SIC_begin_paimai"),
        LiteralBytes("NET_SIC_begin_paimai", 33).at(8, serial).at(16, 101U).at(20, 120U).at<uint8_t>(24, 2).bytes());
    waitUntil([] { return typeIn(childOf<ItemNode>(page(6), 6)) == kNoId; }, "the emptied slot");
    ASSERT_EQ(auction().ownList().size(), 1U);
    EXPECT_EQ(auction().ownList().front().sellerId, world().player().id);

    tapText("我的寄卖");
    waitUntil([] { return typeIn(childOf<ItemNode>(page(5), 10)) == kLifePotion; }, "the consignment");
    // The touch selects the consignment and also opens its tip. The tip is closed beside the
    // window so that the selection stays for the take-back button.
    tap(placeOf(childOf(page(5), 10)));
    waitUntil(ItemTip::isOpen, "the tip");
    tap(kBesideTheWindow);
    press("onTakeBackBtn");
    EXPECT_EQ(expectRequestBytes("NET_SIC_cancel_paimai"),
              LiteralBytes("NET_SIC_cancel_paimai", 12).at(8, kFirstOwn).bytes());
    waitUntil([] { return typeIn(childOf<ItemNode>(page(5), 10)) == kNoId; }, "the empty slot");
    const f_item* back = PackageManager::getInstance()->getItem(serial);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->typeId(), kLifePotion);
}

TEST_F(AuctionJourney, ACancelledSaleLeavesTheSlotAndEndedConsignmentsGo) {
    enterWorld();
    openAuction();
    tapText("我要寄卖");
    // A double tap in the bag chooses the item just as the drag does.
    doubleTap(Package::getInstance()->getItemRect(inBag(kLifePotion).cell()).center());
    waitUntil([] { return typeIn(childOf<ItemNode>(page(6), 6)) == kLifePotion; }, "the chosen potion");
    press("onCancelSaleBtn");
    EXPECT_EQ(typeIn(childOf<ItemNode>(page(6), 6)), kNoId);
    // A valid price alone is not enough: with the slot emptied, nothing is sent.
    typePrice("50");
    press("onChushouBtn");
    expectNoRequest<NET_SIC_begin_paimai>();

    // The server's own record of a new consignment, offset by offset; it names no seller.
    LiteralBytes added("NET_SIS_add_paimai_info", 193);
    // The price is at 16, the item's type at the odd offset 29 and its count in the last two
    // bytes, 191 and 192. The values 21 and 20 match the names kept21 and kept20, so swapped
    // fields would show.
    added.at(8, 700U).at(12, 7U).at(16, 88U).at(24, 21U).at<uint8_t>(28, 20).at(29, kPill).at<int16_t>(191, 3);
    send(added);
    send(added.at(8, 701U));
    ASSERT_EQ(auction().ownList().size(), 2U);
    // The reference is good only until the deletion below removes this element.
    const tag_own_paimai_info& first = auction().ownList().front();
    EXPECT_EQ(first.price, 88U);
    EXPECT_EQ(first.kept21, 21U);
    EXPECT_EQ(first.kept20, 20);
    EXPECT_EQ(first.count, 3);
    // The message names no seller, so the id must have been filled in from the local player.
    EXPECT_EQ(first.sellerId, world().player().id);

    tapText("我的寄卖");
    waitUntil([] { return typeIn(childOf<ItemNode>(page(5), 11)) == kPill; }, "the second consignment");
    send(NET_SIS_delete_paimai{.id = 700});
    // With result 1 the consignment stays; only the deletion of 700 shortens the list. That makes
    // 701 the first entry, which empties cell 11.
    send(NET_SIS_cancel_paimai{.id = 701, .result = AuctionResult{1}});
    ASSERT_EQ(auction().ownList().size(), 1U);
    EXPECT_EQ(auction().ownList().front().id, 701U);
    EXPECT_EQ(typeIn(childOf<ItemNode>(page(5), 11)), kNoId);

    // Once the world is left there is no seller to put in, and the record is not kept.
    World::getInstance()->returnToSelectRole();
    waitUntil([] { return localPlayer() == nullptr; }, "the world to close");
    send(added.at(8, 702U));
    EXPECT_EQ(auction().ownList().size(), 1U);
}

TEST_F(AuctionJourney, AMarketPageIsReadRecordByRecordAndOnlyReportedPagesAreAskedFor) {
    enterWorld();
    openAuction();
    // One consignment of 189 bytes: id, price, the item's type at 25 and its count at 187.
    LiteralBytes market("NET_SIS_paimai_query", 16 + 189);
    // The record begins at offset 16, after a page count of 0 and a record count of 1. Its type is
    // therefore at 41 and its count at 203, which ends the message at 205 bytes.
    market.at<int32_t>(8, 0)
        .at<int32_t>(12, 1)
        .at(16, 4242U)
        .at(16 + 8, 77U)
        .at(16 + 25, kPill)
        .at<int16_t>(16 + 187, 9);
    send(market);
    ASSERT_EQ(auction().marketList().size(), 1U);
    EXPECT_EQ(auction().marketList().front().id, 4242U);
    EXPECT_EQ(auction().marketList().front().count, 9);
    waitText("大还丹");
    EXPECT_TRUE(hasText("77") && hasText("1/1"));

    // No pages at all: neither button asks, nor does a page outside the count.
    press("onNextPagePressed");
    press("onPerpagePressed");
    for (const int page : {0, -1, 2})
        auction().changePage(page);
    expectNoRequest<NET_SIC_paimai_change_page>();
    // Counted from 1, unlike the index in the request, and kept at 1 even when there are no pages.
    EXPECT_EQ(auction().currentPage(), 1);

    // A negative record count reads as no records, while the page count of 4 in the same message
    // is still taken over.
    send(LiteralBytes("NET_SIS_paimai_query", 16).at<int32_t>(8, 4).at<int32_t>(12, -1));
    EXPECT_TRUE(auction().marketList().empty());
    EXPECT_EQ(auction().pageCount(), 4);
}

} // namespace
