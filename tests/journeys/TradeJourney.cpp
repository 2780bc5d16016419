/*
 * Trades goods with a simulated partner: inviting, offering, locking, finishing and cancelling.
 * Most tests begin with beginTrade, which accepts an invitation and waits for the partner's first
 * offer. They then drag items, press buttons or send raw server messages, and look at the cells
 * and lock marks of the trade window. The trade manager outlives a single trade, so several tests
 * also check that the partner's id is cleared or left alone.
 */
#include "items/tips/EquipTipUi.h"
#include "journeys/GoodsJourney.h"
#include "trade/player/ExchangeBusinessMgr.h"
#include "trade/player/TradeUi.h"
#include "world/roles/LocalPlayer.h"
#include "world/roles/RoleRegistry.h"

namespace {

constexpr RoleId kTrader = 111;
constexpr RoleId kOther = 101;
constexpr Vec2 kTargetPortrait{285, 445};

class TradeJourney : public GoodsJourney {
protected:
    // The values serve as child tags of the trade window, so their order is part of the lookup:
    // own side 0, partner's side 1.
    enum Side { kOwn, kPartner };

    static ExchangeBusinessMgr& trade() { return *ExchangeBusinessMgr::getInstance(); }
    // Slots start at tag 20 within a side, so cell(kPartner, 3) is child 1 and then its child 23.
    static ItemNode* cell(Side side, int slot) { return childOf<ItemNode>(getUiNode(kUiTrade), side, 20 + slot); }
    // A closed window counts as unlocked, so a true result also proves that the window is open.
    static bool showsLock(Side side) {
        return isUiOpen(kUiTrade) && childOf(getUiNode(kUiTrade), side, 9)->isVisible();
    }

    void beginTrade() {
        enterWorld();
        waitForRoles();
        // The question contains the trader's name, which must have arrived before the request
        // does.
        waitForName(kTrader);
        send(NET_SIS_exchange_request{.inviterId = kTrader});
        waitText("钱多多想和你交易");
        tapText("确定");
        // The partner puts a pill in its first slot by itself. Waiting for it keeps that offer
        // from arriving in the middle of a test.
        waitUntil([] { return typeIn(cell(kPartner, 0)) == kPill; }, "the partner's offer");
    }

    /// Selects the trader with a touch, opens the actions under her portrait and asks her to trade.
    void inviteFromPortrait() {
        tap(onScreen(world().find(kTrader)->position + Vec2(0, 40)));
        waitText("lv32");
        tap(kTargetPortrait);
        press("onJiaoYiBtnPressed");
    }

    // The item is dropped on slot 2 whatever the slot asked for. Offers fill up from the front, so
    // slot names the place where it should land: 0 for the first, 1 for the second.
    void offer(ItemTypeId typeId, int slot) {
        dragFromBag(typeId, placeOf(cell(kOwn, 2)));
        waitUntil([&] { return typeIn(cell(kOwn, slot)) == typeId; }, "the offer");
    }
};

TEST_F(TradeJourney, AWholeTrade) {
    beginTrade();
    EXPECT_EQ(expectRequestBytes("NET_SIC_exchange_request_result"),
              LiteralBytes("NET_SIC_exchange_request_result", 16).at(12, kTrader).bytes());

    // Dropping on the partner's side offers nothing.
    dragFromBag(kSword, placeOf(cell(kPartner, 3)));
    expectNoRequest<NET_SIC_add_exchange>();
    // The serial is noted while the sword is still lying in the bag, for comparison with the offer
    // and the withdrawal.
    const ItemSerial sword = inBag(kSword).serial();
    offer(kSword, 0);
    EXPECT_EQ(expectRequestBytes("NET_SIC_add_exchange"),
              LiteralBytes("NET_SIC_add_exchange", 16).at(8, sword).bytes());
    offer(kLifePotion, 1);

    // Neither the partner's item nor an empty cell of one's own can be withdrawn.
    doubleTap(placeOf(cell(kPartner, 0)));
    doubleTap(placeOf(cell(kOwn, 4)));
    expectNoRequest<NET_SIC_cancel_exchange_item>();
    doubleTap(placeOf(cell(kOwn, 0)));
    EXPECT_EQ(expectRequest<NET_SIC_cancel_exchange_item>().serial, sword);
    waitUntil([] { return typeIn(cell(kOwn, 0)) == kNoId; }, "the withdrawal");

    press("onLockBtnPressed");
    waitUntil([] { return showsLock(kOwn) && showsLock(kPartner); }, "both locks");
    forgetRequests();
    // Once locked, the offer is closed to further items. Earlier requests were forgotten just
    // above, so only a new one could show up.
    dragFromBag(kSword, placeOf(cell(kOwn, 0)));
    expectNoRequest<NET_SIC_add_exchange>();

    press("onTradeBtnPressed");
    waitText("交易成功");
    EXPECT_FALSE(TradeUi::isOpen());
    // The pill came from the partner and the potions went to it; the sword had been withdrawn and
    // takes no part.
    EXPECT_EQ(inBag(kPill).count(), 3);
    EXPECT_EQ(PackageManager::getInstance()->getItemNumber(EICT_Bag, kLifePotion), 0);
    EXPECT_EQ(trade().partnerId(), kNoId);
}

TEST_F(TradeJourney, AChangedOfferUnlocksTheOtherSideAndShowsInTheTip) {
    beginTrade();
    press("onLockBtnPressed");
    waitUntil([] { return showsLock(kOwn) && showsLock(kPartner); }, "both locks");

    // The item record begins at 16 and takes 261 bytes: serial first, type 8 bytes in, count 12
    // bytes in. The size is a parameter so that a record can be cut short.
    const auto offerOf = [](RoleId id, uint32_t slot, size_t size) {
        return LiteralBytes("NET_SIS_add_exchange_to_dest", size)
            .at(8, id)
            .at(12, slot)
            .at<int64_t>(16, 777)
            .at(16 + 8, kSword)
            .at<int16_t>(16 + 12, 1);
    };
    expectError("NET_SIS_add_exchange_to_dest");
    // One byte too few is reported as an error. The next two are whole, but one comes from someone
    // who is not the partner and the other names slot 5, so neither may touch the lock.
    send(offerOf(kTrader, 4, 16 + 260));
    send(offerOf(kOther, 4, 16 + 261));
    send(offerOf(kTrader, 5, 16 + 261));
    EXPECT_TRUE(showsLock(kOwn));

    // Only the low byte of the slot counts: 0x104 becomes 4, where the tap below finds the sword.
    // The two extra bytes are quality and star level within the record.
    send(offerOf(kTrader, 0x104, 16 + 261).at<uint8_t>(16 + 85 + 149, 3).at<uint8_t>(16 + 85 + 155, 7));
    // The partner's new offer takes away the player's agreement, not the partner's own lock.
    EXPECT_FALSE(showsLock(kOwn));
    EXPECT_TRUE(showsLock(kPartner));
    tap(placeOf(cell(kPartner, 4)));
    waitUntil(EquipTipUi::isOpen, "the tip");
    const EquipTipData shown = EquipTipUi::getInstance()->get_EquipTipData();
    EXPECT_EQ(shown.typeId, kSword);
    EXPECT_EQ(shown.quality, 3);
    EXPECT_EQ(shown.starLevel, 7);

    // The player's side is locked again first, so the full bag below has a lock to release. That
    // result keeps the window open for another try, while a result the client does not know closes
    // it.
    send(NET_SIS_exchange_item_lock{.roleId = world().player().id});
    send(NET_SIS_exchange_finish{.result = kTradeBagFull});
    EXPECT_FALSE(showsLock(kOwn));
    EXPECT_TRUE(showsLock(kPartner));
    send(NET_SIS_exchange_finish{.result = TradeResult{99}});
    EXPECT_FALSE(TradeUi::isOpen());
}

TEST_F(TradeJourney, EachInvitationAnswersItsOwnInviterAndLeavesARunningTradeAlone) {
    beginTrade();
    forgetRequests();
    waitForName(kOther);
    waitForName(kOther + 1);
    // Three invitations arrive during a running trade. The third inviter has no known name, so no
    // box is expected for it.
    for (const RoleId inviter : {kOther, kOther + 1, RoleId{4242}})
        send(NET_SIS_exchange_request{.inviterId = inviter});
    EXPECT_EQ(trade().partnerId(), kTrader);

    // The newest box lies on top, so the answers come in the reverse of the order of arrival.
    for (const RoleId inviter : {kOther + 1, kOther}) {
        tapText("取消");
        const auto reply = expectRequest<NET_SIC_exchange_request_result>();
        EXPECT_EQ(reply.inviterId, inviter);
        EXPECT_EQ(reply.answer, TradeAnswer::Refuse);
    }
    EXPECT_FALSE(hasText("想和你交易"));

    press("onCloseBtnPressed");
    EXPECT_FALSE(TradeUi::isOpen());
    waitText("交易已取消");
}

TEST_F(TradeJourney, InvitingNeedsANearPlayerAndATouchOnTheMapCancels) {
    enterWorld();
    // The distances below are one unit apart, so the trader has to stand still.
    world().wandering = false;
    const Vec2 trader = world().find(kTrader)->position;
    // At 145 the trader is too far away; at 144 the invitation is allowed.
    travelTo(kSampleTown, trader + Vec2(0, 145));
    inviteFromPortrait();
    waitText("离对方太远了");
    waitTextGone("邀请入会");
    expectNoRequest<NET_SIC_exchange_request>();

    // Keeping a stall blocks the invitation quietly. The actions stay open, which lets the same
    // button be pressed again once the attribute is back to 0.
    localPlayer()->setAttribute(kAttrStall, 1);
    travelTo(kSampleTown, trader + Vec2(0, 144));
    inviteFromPortrait();
    expectNoRequest<NET_SIC_exchange_request>();
    EXPECT_TRUE(hasText("邀请入会"));
    localPlayer()->setAttribute(kAttrStall, 0);

    press("onJiaoYiBtnPressed");
    EXPECT_EQ(expectRequest<NET_SIC_exchange_request>().invitedId, kTrader);
    waitText("邀请已发出，请等待");
    // The partner is recorded when the invitation goes out, before the window opens.
    EXPECT_EQ(trade().partnerId(), kTrader);
    waitUntil(TradeUi::isOpen, "the trade window");

    tap(Vec2(400, 240));
    waitText("交易已取消");
    EXPECT_FALSE(TradeUi::isOpen());
}

TEST_F(TradeJourney, NothingOfATradeReachesTheNextRole) {
    beginTrade();
    offer(kSword, 0);
    leaveAndEnterAgain();
    EXPECT_EQ(trade().partnerId(), kNoId);

    // A new trade opens the window for the next role, and both first slots must be empty, although
    // a pill and a sword lay there before.
    send(NET_SIS_exchange_request_result{.inviterId = kOther, .invitedId = world().player().id});
    ASSERT_TRUE(TradeUi::isOpen());
    EXPECT_EQ(typeIn(cell(kOwn, 0)), kNoId);
    EXPECT_EQ(typeIn(cell(kPartner, 0)), kNoId);
}

} // namespace
