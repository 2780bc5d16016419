#include "controls/Button.h"
#include "controls/Control.h"
#include "driver/Screen.h"
#include "foundation/text/StringMgr.h"
#include "items/tips/EquipTipUi.h"
#include "items/tips/ItemTip.h"
#include "journeys/GoodsJourney.h"
#include "quests/activities/ActivityHooks.h"
#include "render/SpriteFrameCache.h"
#include "social/chat/ChatMessages.h"
#include "social/chat/ChatTexts.h"
#include "social/chat/ChatUi.h"
#include "social/chat/ChatUiLayer.h"
#include "trade/mall/MallAnswers.h"
#include "trade/mall/MallMgr.h"
#include "trade/mall/StoreUi.h"
#include "trade/shop/BuySetUi.h"
#include "ui/text/MarkupLabel.h"
#include "world/WorldEventMessages.h"
#include "world/roles/LocalPlayer.h"
#include "world/roles/RoleRegistry.h"

namespace {

constexpr uint32_t kExpPill = 103; ///< In promotion: 50 diamonds, 35 now.
constexpr uint8_t kExpPillEcho = 3;
constexpr uint32_t kSmallPill = 101;
constexpr uint32_t kSilk = 504; ///< 20 crystals.
constexpr ItemTypeId kExpPillType = 1100011;
constexpr ItemTypeId kGoldLeaf = 1500190;  ///< Stacks to 999.
constexpr ItemTypeId kSkillPage = 1300037; ///< Not for sale.
constexpr uint32_t kBag = 109;             ///< 200 diamonds.
constexpr ItemTypeId kBagType = 1400101;
constexpr uint32_t kHotStone = 201; ///< Of the gems' sheet, and hot.
constexpr int kDialogCurrency = 5;
constexpr int kMainFrame = 0;
constexpr int kDiamondLabel = 2;
constexpr int kCrystalLabel = 3;
constexpr int kCellPrice = 2;
constexpr int kSevenDaysButton = 100;

using testing::Contains;
using testing::Not;

class MallJourney : public GoodsJourney {
protected:
    static MallMgr& mall() { return *MallMgr::getInstance(); }
    MallAnswers& shop() { return server().feature<MallAnswers>(); }
    static StoreUiLayer* window() { return StoreUi::getUiLayer(); }

    /// In the world, with the goods received, through the mini map's mall button.
    void openMall() {
        press("onShangChengBtnPerssed");
        waitUntil(StoreUi::isOpen, "the mall");
        waitText("小还丹");
    }

    static std::string labelText(int tag) {
        const auto* label = childOf<MarkupLabel>(window(), kMainFrame, tag);
        return label ? label->getString() : "";
    }

    /// The cell of the grid or the hot list that shows these goods.
    static StoreItemNode* cellOf(uint32_t goodsId, bool hot = false) {
        std::vector<ListItemBok<StoreItemNode>*> lists;
        if (hot)
            lists.push_back(window()->hotList());
        else
            for (const auto& page : window()->pages())
                lists.push_back(page.get());
        for (ListItemBok<StoreItemNode>* list : lists)
            for (size_t index = 0; index < list->size(); ++index)
                if (list->_at(index)->get_data().goodsId == goodsId)
                    return list->_at(index);
        return nullptr;
    }

    /// The buy button on the row of a diamond pack.
    void tapPackBuyButton(std::string_view pack) {
        const std::vector<screen::Text> shown = screen::texts();
        const auto row =
            std::ranges::find_if(shown, [&](const screen::Text& text) { return text.text.starts_with(pack); });
        ASSERT_NE(row, shown.end()) << pack;
        const float y = row->area.center().y;
        std::optional<Rect> nearest;
        for (const screen::Sighting& seen : screen::nodes()) {
            const auto* control = dynamic_cast<const engine::Control*>(seen.node);
            const bool buys = control && control->selectorName() == "onStoreRechargeBtnPressed";
            if (buys && (!nearest || std::abs(seen.area.center().y - y) < std::abs(nearest->center().y - y)))
                nearest = seen.area;
        }
        ASSERT_TRUE(nearest) << "no buy button beside " << pack;
        tap(nearest->center());
    }

    /// A goods of the server's own, added to what it sells and sent in a list of its own.
    void offer(MallGoodsRecord goods) {
        shop().goods.push_back(goods);
        send(MessageWriter(NET_SIS_mall_item{.goodsCount = 1}).appendList(std::vector{goods}));
    }

    static MallGoodsRecord goodsOf(uint32_t id, ItemTypeId typeId, uint8_t sheet, uint32_t price) {
        MallGoodsRecord goods{};
        goods.goodsId = id;
        goods.itemTypeId = typeId;
        goods.homeSheet = {sheet};
        goods.price = price;
        goods.promotePrice = price;
        goods.promoteStart = goods.promoteEnd = goods.shelfStart = goods.shelfEnd = Tag_MallItemInfo::kUnset;
        return goods;
    }
};

TEST_F(MallJourney, TheSheetsShowWhatIsOnSaleForTheClass) {
    enterWorld();
    EXPECT_THAT(server().requestBytes<NET_SIC_mall_get>(),
                testing::ElementsAre(LiteralBytes("NET_SIC_mall_get", 8).bytes()));
    openMall();
    EXPECT_THAT(sounds, Contains("UISound/uichuxian"));
    EXPECT_THAT(sounds, Contains("NPCTalk/19"));
    EXPECT_FALSE(UiMgr::getInstance()->isResidentShown());
    EXPECT_EQ(labelText(kDiamondLabel), "500");
    EXPECT_EQ(labelText(kCrystalLabel), "100");

    // Eleven goods for a warrior: the packs of the other classes and what is no longer sold stay out.
    EXPECT_TRUE(hasText("1/2") && hasText("经验丹") && hasText("乾坤袋"));
    EXPECT_EQ(window()->pages().size(), 2U);
    EXPECT_EQ(window()->pages()[0]->size(), 9U);
    EXPECT_TRUE(cellOf(111) && !cellOf(112) && !cellOf(113) && !cellOf(114));
    EXPECT_EQ(window()->hotList()->size(), 5U);
    EXPECT_TRUE(hasText("大还丹") && hasText("强化石") && hasText("枣红马"));
    EXPECT_FALSE(hasText("神秘宝箱"));
    // Cells show the regular price, whatever the promotion.
    const auto* pillPrice = childOf<MarkupLabel>(cellOf(kExpPill), kCellPrice);
    EXPECT_EQ(pillPrice ? pillPrice->getString() : "", "50");

    press("onFanYeBtn_R");
    waitText("2/2");
    EXPECT_THAT(sounds, Contains("UISound/haoyoupindao"));
    waitText("战神礼包");
    press("onFanYeBtn_L");
    waitText("1/2");

    tapText("特惠礼包");
    EXPECT_THAT(sounds, Contains("UISound/UITAB"));
    EXPECT_EQ(window()->selectedTab(), 3);
    waitText("礼包每日零点刷新");
    EXPECT_EQ(window()->pages().size(), 2U);
    EXPECT_EQ(window()->pages()[0]->size(), 6U);
    EXPECT_TRUE(hasText("1/2") && hasText("白银贵宾卡") && !hasText("小还丹"));

    tapText("水晶商城");
    waitText("天蚕丝");
    EXPECT_FALSE(hasText("礼包每日零点刷新"));
    EXPECT_TRUE(hasText("1/1"));

    tapText("返回");
    waitUntil([] { return !StoreUi::isOpen(); }, "the mall to close");
    EXPECT_THAT(sounds, Contains("UISound/fanhui"));
    EXPECT_TRUE(UiMgr::getInstance()->isResidentShown());
}

// Spelled out offset by offset: a record of the crystal sheet that is also hot, and one of a sheet that is none.
TEST_F(MallJourney, TheGoodsListIsReadFromEachOffset) {
    enterWorld();
    waitUntil([] { return mall().GetSheetItemsByIndex(0)->size() > 0; }, "the goods");
    const size_t hot = mall().GetSheetItemsByIndex(MallMgr::kHotSheet)->size();
    LiteralBytes list("NET_SIS_mall_item", 12 + 3 * 56);
    list.at(8, 3);
    list.at(12, 900U).at(16, 70U).at(20, 60U).at(24, 0x11111111U).at(28, 0x22222222U).at(32, 0xFFFFFFFFU);
    list.at(36, 0xFFFFFFFFU).at<uint8_t>(54, 0x02).at<uint8_t>(55, 0x7E).at(60, kSkillPage).at<uint8_t>(64, 4);
    list.at(68, 901U).at<uint8_t>(110, 0x02).at(116, kSkillPage).at<uint8_t>(120, 5);
    // Every bit of the flags but the hot one.
    list.at(124, 902U).at<uint8_t>(166, 0xFD).at(172, kSkillPage).at<uint8_t>(176, 0);
    send(list);

    Tag_MallItemInfo goods;
    ASSERT_TRUE(mall().getMallItemInfo(goods, MallMgr::kCrystalSheet, kSkillPage));
    EXPECT_EQ(goods.goodsId, 900U);
    EXPECT_EQ(goods.price, 70U);
    EXPECT_EQ(goods.promotePrice, 60U);
    EXPECT_EQ(uint32_t{goods.promoteStart}, 0x11111111U);
    EXPECT_EQ(uint32_t{goods.promoteEnd}, 0x22222222U);
    EXPECT_EQ(goods.echoTag, 0x7E);
    EXPECT_EQ(goods.homeSheet, 4);
    EXPECT_TRUE(goods.hot);
    EXPECT_EQ(goods.listSheet, 4);
    ASSERT_TRUE(mall().GetSheetItemsByIndex(MallMgr::kHotSheet)->contains(900));
    EXPECT_EQ(mall().GetSheetItemsByIndex(MallMgr::kHotSheet)->at(900).listSheet, MallMgr::kHotSheet);
    EXPECT_EQ(mall().GetSheetItemsByIndex(MallMgr::kHotSheet)->size(), hot + 1) << "901 is of no sheet";
    ASSERT_TRUE(mall().GetSheetItemsByIndex(0)->contains(902));
    EXPECT_FALSE(mall().GetSheetItemsByIndex(0)->at(902).hot);

    // A second list adds to the first, and an id that is there keeps its record.
    list.at(16, 99U);
    send(list);
    EXPECT_EQ(mall().GetSheetItemsByIndex(MallMgr::kCrystalSheet)->at(900).price, 70U);

    // Neither a negative sheet nor one past the hot sheet names goods.
    EXPECT_FALSE(mall().GetSheetItemsByIndex(-1));
    EXPECT_FALSE(mall().GetSheetItemsByIndex(6));
    std::vector<Tag_MallItemInfo> none;
    mall().GetSheetItemsByIndex(-2, none);
    EXPECT_TRUE(none.empty());
    Tag_MallItemInfo untouched;
    EXPECT_FALSE(mall().getMallItemInfo(untouched, -1, kSkillPage));
    EXPECT_FALSE(mall().getMallItemInfo(untouched, 0, 1234567));
    EXPECT_EQ(untouched.goodsId, Tag_MallItemInfo::kUnset);
    mall().BuyProduct(-1, 900, 1);
    expectNoRequest<NET_SIC_mall_buy_item>();
}

TEST_F(MallJourney, APurchaseAsksForTheNumberAndPaysThePromotionalPrice) {
    enterWorld();
    openMall();
    tapText("经验丹");
    waitUntil([] { return BuySetUi::getInstance()->isOpen(); }, "the quantity dialog");
    EXPECT_EQ(BuySetUi::getInstance()->getDataId(), kExpPillType);
    EXPECT_TRUE(hasText("35"));
    const int pills = PackageManager::getInstance()->getItemNumber(EICT_Bag, kExpPillType);
    press("onOkBtnPressed");
    EXPECT_EQ(expectRequestBytes("NET_SIC_mall_buy_item"), LiteralBytes("NET_SIC_mall_buy_item", 19)
                                                               .at(8, kExpPill)
                                                               .at(12, 35U)
                                                               .at<int16_t>(16, 1)
                                                               .at<uint8_t>(18, kExpPillEcho)
                                                               .bytes());
    waitUntil([&] { return PackageManager::getInstance()->getItemNumber(EICT_Bag, kExpPillType) == pills + 1; },
              "the pill in the bag");
    waitUntil([] { return labelText(kDiamondLabel) == "465"; }, "the diamonds spent");
    EXPECT_THAT(sounds, Not(Contains("UISound/miandan")));

    // A purchase that costs nothing is cheered.
    shop().nextIsFree = true;
    tapText("小还丹");
    press("onOkBtnPressed");
    EXPECT_EQ(expectRequest<NET_SIC_mall_buy_item>().goodsId, kSmallPill);
    waitUntil([this] { return std::ranges::count(sounds, "UISound/miandan") == 1; }, "the free purchase's sound");
    EXPECT_EQ(PackageManager::getInstance()->baibaoGold(), 465);

    // Cancelling buys nothing.
    tapText("小还丹");
    press("onCancelBtnPressed");
    expectNoRequest<NET_SIC_mall_buy_item>();

    // The hot list's copy buys the goods of its home sheet, and shows the hot list's picture of the currency.
    tapText("强化石");
    waitUntil([] { return BuySetUi::getInstance()->getDataId() == 1400015; }, "the quantity dialog");
    const auto* currency = childOf<Sprite>(getUiNode(kUiBuySet), kDialogCurrency);
    EXPECT_EQ(currency ? currency->frame() : nullptr, engine::SpriteFrameCache::instance().find("storeui_zhuanShi"));
    press("onOkBtnPressed");
    EXPECT_EQ(expectRequest<NET_SIC_mall_buy_item>().goodsId, kHotStone);
}

TEST_F(MallJourney, TheIconOpensTheTipOfAnItemOrOfEquipment) {
    enterWorld();
    openMall();
    tap(cellOf(kExpPill)->iconPoint());
    waitUntil(ItemTip::isOpen, "the item tip");
    EXPECT_FALSE(BuySetUi::getInstance()->isOpen());
    tap(Vec2(400, 10));
    tapText("坐骑时装");
    waitText("枣红马");
    tap(cellOf(301)->iconPoint());
    waitUntil(EquipTipUi::isOpen, "the equipment tip");
    EXPECT_FALSE(BuySetUi::getInstance()->isOpen());

    // A drag that ends on a cell opens nothing.
    tap(Vec2(400, 10));
    const Vec2 cell = cellOf(302)->iconPoint() + Vec2(60, 0);
    drag(cell + Vec2(0, 40), cell, 0.3F);
    step();
    EXPECT_FALSE(BuySetUi::getInstance()->isOpen());
}

TEST_F(MallJourney, WhatTheClientCanTellIsRefusedBeforeAsking) {
    enterWorld();
    openMall();

    // Too few crystals for the crystal sheet.
    inventory().changeMoney(Currency::Crystals, -95);
    waitUntil([] { return labelText(kCrystalLabel) == "5"; }, "the crystals spent");
    mall().BuyProduct(MallMgr::kCrystalSheet, kSilk, 1);
    waitText("水晶不足");
    expectNoRequest<NET_SIC_mall_buy_item>();

    // More than a stack, or nothing at all.
    mall().BuyProduct(0, kSmallPill, 100);
    mall().BuyProduct(0, kSmallPill, 0);
    mall().BuyProduct(0, 0xFFFFFFFF, 1);
    expectNoRequest<NET_SIC_mall_buy_item>();

    // 3,000,000 diamonds a leaf, 999 leaves: far more than 500 diamonds, though 32 bits would make it negative.
    offer(goodsOf(950, kGoldLeaf, 0, 3000000));
    mall().BuyProduct(0, 950, 999);
    waitText("钻石不足，是否前往充值？");
    expectNoRequest<NET_SIC_mall_buy_item>();
    EXPECT_TRUE(isUiOpen(kUiMessageBox));
    press("cancelBtnPressed");
    waitTextGone("钻石不足，是否前往充值？");
    EXPECT_TRUE(StoreUi::isOpen());

    // A full bag is told before anything else.
    inventory().bagCapacity = static_cast<int16_t>(40 - inventory().freeCells());
    leaveAndEnterAgain();
    openMall();
    mall().BuyProduct(0, kSmallPill, 1);
    waitText("背包已满");
    expectNoRequest<NET_SIC_mall_buy_item>();
}

TEST_F(MallJourney, TheServersRefusalsAreExplained) {
    enterWorld();
    openMall();
    struct Refusal {
        MallBuyResult result;
        const char* text;
    };
    const Refusal refusals[] = {{kMallBuyGone, "该商品已下架"},
                                {kMallBuyRefused13, "商城正在维护，请稍后再来"},
                                {kMallBuyRefused59, "已超过该商品的限购数量"},
                                {kMallBuyRefused60, "该商品已售罄"},
                                {kMallBuyBagFull, "背包已满"},
                                {kMallBuyNoDiamonds, "钻石不足，是否前往充值？"},
                                {kMallBuyRefused201, "公会资金不足"},
                                {MallAnswers::kNotEnoughCrystals, "水晶不足，购买失败"}};
    for (const Refusal& refusal : refusals) {
        send(NET_SIS_mall_buy_item{.result = refusal.result});
        waitText(refusal.text);
        waitTextGone(refusal.text);
    }
    EXPECT_FALSE(isUiOpen(kUiMessageBox)) << "a refusal is a tip";

    // A refused free purchase howls once, and the howl does not go on for ever.
    send(NET_SIS_mall_buy_item{.result = MallAnswers::kNotEnoughCrystals, .free = 1});
    waitText("水晶不足，购买失败");
    EXPECT_EQ(std::ranges::count(sounds, "SkillSound/baofengxue"), 1);
    EXPECT_THAT(sounds, Contains("UISound/miandan"));
    EXPECT_THAT(loopingSounds, Not(Contains("SkillSound/baofengxue")));
}

TEST_F(MallJourney, AGoodsListThatComesDuringTheDialogLeavesThePurchaseAsChosen) {
    enterWorld();
    openMall();
    tapText("经验丹");
    waitUntil([] { return BuySetUi::getInstance()->isOpen(); }, "the quantity dialog");
    // The cells are built anew under the open dialog.
    shop().sendGoods();
    step();
    EXPECT_TRUE(BuySetUi::getInstance()->isOpen());
    press("onOkBtnPressed");
    const auto request = expectRequest<NET_SIC_mall_buy_item>();
    EXPECT_EQ(request.goodsId, kExpPill);
    EXPECT_EQ(request.unitPrice, 35U);
    EXPECT_EQ(request.echoTag, kExpPillEcho);
}

TEST_F(MallJourney, AChangeOfDiamondsShowsInItsBalance) {
    enterWorld();
    openMall();
    inventory().changeMoney(Currency::Diamonds, 277);
    waitUntil([] { return labelText(kDiamondLabel) == "777"; }, "the diamonds");
    EXPECT_EQ(labelText(kCrystalLabel), "100");
    inventory().changeMoney(Currency::Crystals, 11);
    waitUntil([] { return labelText(kCrystalLabel) == "111"; }, "the crystals");
}

TEST_F(MallJourney, TheRechargeWindowReplacesTheMallWithoutTheHeadsUpDisplay) {
    enterWorld();
    openMall();
    press("onChongzhiBtnPressed");
    waitUntil([] { return isUiOpen(kUiStoreRecharge); }, "the recharge window");
    EXPECT_FALSE(StoreUi::isOpen());
    EXPECT_FALSE(UiMgr::getInstance()->isResidentShown());
    UiMgr::getInstance()->closeUi(kUiStoreRecharge);
    EXPECT_TRUE(UiMgr::getInstance()->isResidentShown());
}

// The box of a purchase short of diamonds leads to the packs; one is paid through the Java side, the server credits
// its diamonds and a VIP level, and the purchase then goes through.
TEST_F(MallJourney, APurchaseShortOfDiamondsIsRechargedForAndThenGoesThrough) {
    enterWorld();
    inventory().changeMoney(Currency::Diamonds, -400);
    openMall();
    waitUntil([] { return labelText(kDiamondLabel) == "100"; }, "the diamonds spent");
    tapText("乾坤袋");
    press("onOkBtnPressed");
    waitText("钻石不足，是否前往充值？");
    expectNoRequest<NET_SIC_mall_buy_item>();

    press("okBtnPressed");
    waitUntil([] { return isUiOpen(kUiStoreRecharge); }, "the recharge window");
    EXPECT_FALSE(StoreUi::isOpen());
    EXPECT_FALSE(UiMgr::getInstance()->isResidentShown());
    waitText("一大袋钻石");
    tapPackBuyButton("一大袋钻石");
    waitUntil([] { return PackageManager::getInstance()->baibaoGold() == 1100; }, "the diamonds of 100 RMB");
    EXPECT_THAT(javaCalls, Contains("pay 100"));
    waitUntil([] { return localPlayer() && localPlayer()->getVIPLevel() > 0; }, "a VIP level");

    UiMgr::getInstance()->closeUi(kUiStoreRecharge);
    openMall();
    EXPECT_EQ(labelText(kDiamondLabel), "1100");
    tapText("乾坤袋");
    press("onOkBtnPressed");
    EXPECT_EQ(expectRequest<NET_SIC_mall_buy_item>().goodsId, kBag);
    waitUntil([] { return labelText(kDiamondLabel) == "900"; }, "the diamonds paid");
    EXPECT_EQ(PackageManager::getInstance()->getItemNumber(EICT_Bag, kBagType), 1);
}

// The way by which the activities' assistant opens the mall on its gift packs, as its link does.
TEST_F(MallJourney, TheActivitiesCanOpenTheMallOnItsPacks) {
    enterWorld();
    openMall();
    tapText("坐骑时装");
    waitText("枣红马");
    activityHooks().showui(3);
    EXPECT_EQ(window()->selectedTab(), 3);
    waitText("礼包每日零点刷新");
    EXPECT_TRUE(cellOf(401) && !cellOf(301)) << "the packs in the grid, and the horse only among the hot goods";

    // A tab that is none, below or above, chooses nothing and leaves the grid as it was.
    for (const int none : {-1, StoreUiLayer::kTabCount}) {
        activityHooks().showui(none);
        EXPECT_EQ(window()->selectedTab(), StoreUiLayer::kNoTab);
        EXPECT_TRUE(cellOf(401));
    }
    tapText("常用道具");
    EXPECT_EQ(window()->selectedTab(), 0);
    waitText("小还丹");
}

// Asked for a list, the crystal sheet's number gives what is in promotion on every sheet, the hot copies too.
TEST_F(MallJourney, TheCrystalSheetsListIsThePromotions) {
    enterWorld();
    waitUntil([] { return mall().GetSheetItemsByIndex(MallMgr::kHotSheet)->size() > 0; }, "the goods");
    std::vector<Tag_MallItemInfo> promoted;
    mall().GetSheetItemsByIndex(MallMgr::kCrystalSheet, promoted);
    std::vector<std::pair<uint32_t, int32_t>> listed;
    for (const Tag_MallItemInfo& goods : promoted)
        listed.emplace_back(goods.goodsId, goods.listSheet);
    EXPECT_THAT(listed, testing::ElementsAre(std::pair{kExpPill, 0}, std::pair{207U, 1}, std::pair{401U, 3},
                                             std::pair{401U, MallMgr::kHotSheet}));
    std::vector<Tag_MallItemInfo> crystals;
    for (const auto& [id, goods] : *mall().GetSheetItemsByIndex(MallMgr::kCrystalSheet))
        crystals.push_back(goods);
    EXPECT_EQ(crystals.size(), 4U) << "the map of the same number holds the crystal goods";
    EXPECT_EQ(crystals.front().goodsId, 501U);
}

TEST_F(MallJourney, TheSevenDaysButtonFollowsItsEventFlag) {
    enterWorld();
    openMall();
    const auto* button = childOf<engine::Button>(window(), kSevenDaysButton);
    ASSERT_TRUE(button);
    EXPECT_FALSE(button->isVisible() || button->isEnabled());
    press("onCloseBtnPressed");
    send(LiteralBytes("NET_SIS_Get_Yun_Data", 32).at(16, 1));
    openMall();
    button = childOf<engine::Button>(window(), kSevenDaysButton);
    ASSERT_TRUE(button);
    EXPECT_TRUE(button->isVisible() && button->isEnabled());
}

TEST_F(MallJourney, EachEntryAsksForTheGoodsOnceAndFilesThemAnew) {
    // Fourteen goods of the mall's own and the three supreme packs, one for each class.
    constexpr size_t kFirstSheetGoods = 17;
    enterWorld();
    waitUntil([] { return mall().GetSheetItemsByIndex(0)->size() == kFirstSheetGoods; }, "the goods");
    leaveAndEnterAgain();
    wait(1);
    EXPECT_EQ(server().requestBytes<NET_SIC_mall_get>().size(), 2U);
    waitUntil([] { return mall().GetSheetItemsByIndex(0)->size() == kFirstSheetGoods; }, "the goods again");
    EXPECT_EQ(mall().GetSheetItemsByIndex(MallMgr::kHotSheet)->size(), 6U);
}

// Other windows lead to the mall: the spending rewards' button, the box of the offline experience when the diamonds
// are short, and the chat's box when the loudspeaker is missing.
TEST_F(MallJourney, OtherWindowsLeadToTheMall) {
    enterWorld();
    openWindow(kUiConsumption);
    press("onCostBtnPressed");
    waitUntil(StoreUi::isOpen, "the mall from the spending rewards");
    EXPECT_FALSE(isUiOpen(kUiConsumption));
    press("onCloseBtnPressed");

    inventory().changeMoney(Currency::Diamonds, -495);
    send(NET_SIS_leave_exp_clueon{.exp = 800, .key = 3});
    waitUntil([] { return localPlayer()->leaveExp == 800; }, "the offline experience");
    openWindow(kUiOffLineExp);
    press("onDoubleBackBtnPressed");
    tapText("确定");
    press("okBtnPressed");
    waitUntil(StoreUi::isOpen, "the mall from the offline experience");
    expectNoRequest("NET_SIC_pickup_leave_exp");
    press("onCloseBtnPressed");

    press("onChatBtnPressed");
    press("onQuanqiutongBtnPressed");
    tap(findChild(ChatUi::layer(), {0}));
    type("喂");
    press("onSendBtnPressed");
    waitText(uiText(kTextNoLoudspeakerItem));
    press("okBtnPressed");
    waitUntil(StoreUi::isOpen, "the mall from the chat");
    expectNoRequest<NET_SIC_role_char>();
}

} // namespace
