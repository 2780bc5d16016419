// The reward panels of recharging and spending as the player meets them: the cumulative tiers, the first-recharge
// panel, the gift pack, the consumption rewards and the supreme pack.
#include "controls/Control.h"
#include "foundation/text/StringMgr.h"
#include "items/SampleInventory.h"
#include "items/cells/ItemNode.h"
#include "items/inventory/MoneyMessages.h"
#include "items/inventory/PackageManager.h"
#include "journeys/LiteralBytes.h"
#include "journeys/WorldJourney.h"
#include "render/Sprite.h"
#include "render/SpriteFrameCache.h"
#include "trade/mall/MallMessages.h"
#include "trade/recharge/RechargeAnswers.h"
#include "ui/layout/ChildLookup.h"
#include "ui/windows/UiMgr.h"
#include "world/World.h"
#include "world/roles/LocalPlayer.h"
#include "world/roles/RoleRegistry.h"

namespace {

// The helpers read the client's node tree directly, so a check sees what is drawn, while the
// server features supply totals, money and bought or claimed items. Lookups go by item cell tag,
// frame name, node size or button selector.
class RechargeRewardsJourney : public WorldJourney {
protected:
    RechargeAnswers& payments() { return server().feature<RechargeAnswers>(); }

    // The server feature changes money by a difference, so the current balance is subtracted: from
    // 300, asking for 998 sends a change of 698. The wait ends once the client's own balance
    // agrees, so the world must be entered first.
    void setDiamonds(int64_t amount) {
        SampleInventory& inventory = server().feature<SampleInventory>();
        inventory.changeMoney(Currency::Diamonds, amount - inventory.money(Currency::Diamonds));
        waitUntil([&] { return PackageManager::getInstance()->baibaoGold() == amount; }, "the diamonds");
    }

    void openSupremePack() {
        openWindow(kUiPay998);
        waitText("至尊套装");
    }

    /// Every node of a tree that is shown, with its ancestors.
    static std::vector<const Node*> shownNodes(const Node* root) {
        std::vector<const Node*> shown;
        const std::function<void(const Node*)> visit = [&](const Node* node) {
            // A hidden node ends the walk for its whole subtree, so a child that is itself visible
            // under a hidden parent is not counted.
            if (!node->isVisible())
                return;
            shown.push_back(node);
            for (const Ref<Node>& child : node->children())
                visit(child.get());
        };
        // A null root gives an empty list, so counts over it come out as zero instead of failing
        // here.
        if (root)
            visit(root);
        return shown;
    }
    static std::vector<const Node*> shownNodes(eWroldChildTag window) { return shownNodes(getUiNode(window)); }

public:
    // Public because claimButtons() is a free function outside the fixture and cannot reach the
    // protected overloads.
    static std::vector<const Node*> shownNodesOf(eWroldChildTag window) { return shownNodes(window); }

protected:
    /// The row node of a tier in the consumption window.
    static const Node* claimRow(int tier) {
        // Rows carry no tag here; they are known by their size and counted in tree order. The
        // counter moves only when both size tests hold, because && stops early, so tier 0 is the
        // first matching node.
        int row = 0;
        for (const Node* node : shownNodes(kUiConsumption)) {
            if (node->contentSize().width > 500 && node->contentSize().height == 57 && row++ == tier)
                return node;
        }
        ADD_FAILURE() << "no row " << tier;
        return nullptr;
    }

    // The tap lands on the button's place whether or not the button is enabled, which lets a test
    // show that a disabled one sends nothing.
    void tapClaim(int tier) {
        if (const Node* button = findChild(claimRow(tier), {3}))
            tap(centreOf(button));
    }

    /// The item types that the cells of a tree show, in the order of their tags.
    static std::vector<ItemTypeId> shownItems(const Node* root) {
        // The map sorts by tag, whatever the order of the tree. emplace keeps the first cell of a
        // tag, so a second cell with the same tag adds nothing to the list.
        std::map<int, ItemTypeId> byTag;
        for (const Node* node : shownNodes(root)) {
            // isBlaank() holds while a cell shows an item.
            if (const auto* cell = dynamic_cast<const ItemNode*>(node); cell && cell->isBlaank())
                byTag.emplace(cell->tag(), cell->getDataId());
        }
        std::vector<ItemTypeId> shown;
        for (const auto& [tag, typeId] : byTag)
            shown.push_back(typeId);
        return shown;
    }
    static std::vector<ItemTypeId> shownItems(eWroldChildTag window) { return shownItems(getUiNode(window)); }

    /// The cells of one of the supreme pack's groups: 1 the equipment, 2 the consumables, 3 the items.
    static std::vector<ItemTypeId> supremeGroup(int group) {
        // Searching only the group's subtree keeps cells of the other groups out of the list, even
        // if they share a tag.
        return shownItems(findChild(getUiNode(kUiPay998), {group}));
    }

    /// How many sprites of a window that are shown show the frame.
    static int spritesShowing(eWroldChildTag window, const std::string& frameName) {
        // The frame pointer is compared, not the name. The null check keeps a name that the cache
        // does not know from matching sprites that have no frame: such a name counts zero.
        const SpriteFrame* frame = engine::SpriteFrameCache::instance().find(frameName);
        return static_cast<int>(std::ranges::count_if(shownNodes(window), [&](const Node* node) {
            const auto* sprite = dynamic_cast<const Sprite*>(node);
            return frame && sprite && sprite->frame() == frame;
        }));
    }

    // A node's position is given in its parent's space, so the parent does the conversion; the
    // node must have one.
    static Vec2 centreOf(const Node* node) { return node->parent()->toWorldSpace(node->position()); }

    /// The cell of a window under that tag, wherever it stands in the window's tree.
    static const ItemNode* cellTagged(eWroldChildTag window, int tag) {
        // Unlike shownNodes(), this walk enters hidden nodes and accepts cells that show no item,
        // which the tap on an empty reward cell relies on. The first match in tree order is kept,
        // and the root itself is not tested.
        const ItemNode* found = nullptr;
        const std::function<void(const Node*)> visit = [&](const Node* node) {
            for (const Ref<Node>& child : node->children()) {
                if (const auto* cell = dynamic_cast<const ItemNode*>(child.get()); cell && cell->tag() == tag)
                    found = found ? found : cell;
                visit(child.get());
            }
        };
        if (const Node* root = getUiNode(window))
            visit(root);
        if (!found)
            ADD_FAILURE() << "no cell " << tag;
        return found;
    }

    void tapCell(eWroldChildTag window, int tag) {
        if (const ItemNode* cell = cellTagged(window, tag))
            tap(centreOf(cell));
    }
};

constexpr ItemTypeId kWarriorBox = 1300017;
constexpr ItemTypeId kMageBox = 1300021;
// In the recharge window tier n, counted from 0, is the cell 100 + n, and reward n of the chosen
// tier is the cell 112 + n.
constexpr int kFirstTierCell = 100;
constexpr int kFirstRewardCell = 112;
constexpr auto kTownOnTheMiniMap = "桃源镇";

TEST_F(RechargeRewardsJourney, TheCumulativeTiersAreMarkedAndTheChosenOneShowsItsOwnRewardsOnly) {
    payments().setTotalRecharged(role().id, 1000);
    enterWorld();
    openWindow(kUiRecharge);
    waitText("首次充值即可领取");
    EXPECT_EQ(spritesShowing(kUiRecharge, "rechargeui_lingqu"), 3) << "100, 500 and 1000 are reached";
    EXPECT_TRUE(hasText("1000/2000")) << "the bar measures against the next tier";
    const std::vector<ItemTypeId> firstTier = shownItems(kUiRecharge);
    ASSERT_EQ(firstTier.size(), 8U);
    // The list is ordered by tag, and the tier cells below 112 add nothing to it although they are
    // item cells too. The front is therefore the first reward of the tier.
    EXPECT_EQ(firstTier.front(), kWarriorBox);

    // The second tier has three rewards; the first tier's other five leave with it.
    tapCell(kUiRecharge, kFirstTierCell + 1);
    waitText("累计充值500钻石");
    EXPECT_EQ(shownItems(kUiRecharge), (std::vector<ItemTypeId>{kWarriorBox, 1300001, 1400015}));
    EXPECT_EQ(spritesShowing(kUiRecharge, "rechargeui_selectrect"), 1);

    tapCell(kUiRecharge, kFirstRewardCell + 1);
    waitText("立即回到桃源镇。");
    // Tag 117 is the sixth reward place, which the second tier with its three rewards leaves
    // empty. The tip of cell 113 staying up shows that the tap neither opened another nor replaced
    // it.
    tapCell(kUiRecharge, kFirstRewardCell + 5);
    EXPECT_TRUE(hasText("立即回到桃源镇。")) << "an empty cell opens no tip";

    press("onChongZhiBtnPressed");
    waitText("一大箱钻石");
    EXPECT_FALSE(isUiOpen(kUiRecharge)) << "the full-screen window displaces it";
}

TEST_F(RechargeRewardsJourney, BeyondTheTableTheBarMeasuresAgainstItsLastTier) {
    payments().setTotalRecharged(role().id, 600000);
    // The statement runs before the world is entered, and tier 10 becomes the last. The total of
    // 600000 lies beyond its 300000, so no next tier exists to measure against.
    enterWorldAfter({"DELETE FROM ChargeInfo WHERE Level = 11"});
    openWindow(kUiRecharge);
    waitText("首次充值即可领取");
    // Eleven marks are the tiers 0 to 10, all of them reached.
    EXPECT_EQ(spritesShowing(kUiRecharge, "rechargeui_lingqu"), 11);
    EXPECT_TRUE(hasText("600000/300000")) << "tier 10's gold";
}

TEST_F(RechargeRewardsJourney, AClassWithoutRowsSeesNoTiersAndAnEmptyBar) {
    enterWorldAfter({"DELETE FROM ChargeInfo WHERE Class = 1"});
    openWindow(kUiRecharge);
    // With no row for the class there is no tier to aim at, and the bar reads -1 as its goal
    // beside a total of 0.
    waitText("0/-1");
    EXPECT_TRUE(shownItems(kUiRecharge).empty());
    EXPECT_EQ(spritesShowing(kUiRecharge, "rechargeui_lingqu"), 0);
    press("onCloseBtnPressed");
    waitUntil([] { return !isUiOpen(kUiRecharge); }, "the window to close");
}

TEST_F(RechargeRewardsJourney, TheFirstRechargePanelShowsTheFirstTierAndLeadsToThePacks) {
    enterWorld();
    openWindow(kUiShouChong);
    waitText("首次充值任意金额");
    EXPECT_EQ(shownItems(kUiShouChong).size(), 8U);
    EXPECT_EQ(spritesShowing(kUiShouChong, "shouchongui_selectrect"), 0);

    // In this window the tags from 100 on belong to the rewards themselves, so 101 is the second
    // reward and its tap opens a tip, where in the recharge window it chose a tier.
    tapCell(kUiShouChong, kFirstTierCell + 1);
    waitText("立即回到桃源镇。");
    EXPECT_EQ(spritesShowing(kUiShouChong, "shouchongui_selectrect"), 1);

    press("onChongZhiBtnPressed");
    waitText("一大箱钻石");
    EXPECT_FALSE(isUiOpen(kUiShouChong));
}

TEST_F(RechargeRewardsJourney, TheGiftPackShowsTheClassBoxAndOpensTipsOnlyForTaps) {
    // The class is set before entering, since the box in the pack follows the class that the
    // client is told on entry.
    role().roleClass = kClassMage;
    enterWorld();
    openWindow(kUiRefillPacks);
    waitText("首次充值后");
    EXPECT_EQ(shownItems(kUiRefillPacks), (std::vector<ItemTypeId>{1200007, 2400019, 1300006, 1400004, kMageBox}));
    waitTextGone(kTownOnTheMiniMap); // the window hides the heads-up display

    const Vec2 box = centreOf(cellTagged(kUiRefillPacks, 10));
    // Both drags end on the cell and differ only in length: 11 units count as a drag, 8 still as a
    // tap. The limit of this window therefore lies between them.
    drag(box + Vec2{11, 0}, box);
    // Gives a tip time to appear, so that its absence means something.
    wait(0.5);
    EXPECT_FALSE(hasText("打开获得法师专属装备。")) << "a drag opens nothing";
    drag(box + Vec2{8, 0}, box);
    waitText("打开获得法师专属装备。");

    press("onChongZhiBtn");
    waitText("一大箱钻石");
    EXPECT_FALSE(isUiOpen(kUiRefillPacks));
    // The button now belongs to the recharge window. Once that closes too, the town's name on the
    // mini map shows that the heads-up display is back.
    press("onCloseBtn");
    waitText(kTownOnTheMiniMap);
}

// The goods number of the warrior's pack equals its price of 998 diamonds, but the two are
// separate fields of the request. The mage's pack is goods 999.
constexpr uint32_t kWarriorsPackGoods = 998;

TEST_F(RechargeRewardsJourney, TheSupremePackShowsTheClassesPiecesAndIsBoughtInTheMall) {
    enterWorld();
    // Exactly the price, the smallest balance with which the purchase goes through; the next test
    // takes one diamond less.
    setDiamonds(998);
    openSupremePack();
    const std::vector<ItemTypeId> equipment = supremeGroup(1);
    ASSERT_EQ(equipment.size(), 8U);
    for (int piece = 0; piece < 8; ++piece)
        EXPECT_EQ(equipment[static_cast<size_t>(piece)], 9001005U + 10000U * static_cast<unsigned>(piece)) << piece;
    // Piece ids rise by 10000: piece 0 is 9001005 and piece 7 is 9071005. The order comes from the
    // cell tags.
    EXPECT_EQ(supremeGroup(2), (std::vector<ItemTypeId>{1300037, 1300038, 1300039}));
    EXPECT_EQ(supremeGroup(3), (std::vector<ItemTypeId>{3000113, 3000213, 3000313, 3000413}));

    press("onBuyProductBtn");
    waitText("是否要购买至尊礼包？");
    // The button only asks. The request may leave no earlier than the confirmation that follows.
    expectNoRequest<NET_SIC_mall_buy_item>();
    tapText("购买");
    const auto purchase = expectRequest<NET_SIC_mall_buy_item>();
    EXPECT_EQ(purchase.goodsId, kWarriorsPackGoods);
    EXPECT_EQ(purchase.count, 1);
    EXPECT_EQ(purchase.unitPrice, 998U);
}

TEST_F(RechargeRewardsJourney, OneDiamondShortOfTheSupremePackLeadsToTheRechargeWindow) {
    enterWorld();
    setDiamonds(997);
    openSupremePack();
    press("onBuyProductBtn");
    tapText("购买");
    waitText("钻石不足，是否充值？");
    tapText("充值");
    waitText("一大箱钻石");
    EXPECT_FALSE(isUiOpen(kUiPay998));
    EXPECT_FALSE(UiMgr::getInstance()->isResidentShown())
        << "the supreme pack closed before the recharge window opened";
    // The resident windows stay hidden for as long as the recharge window is open and return when
    // it closes. Closing it by its tag needs no button of that window.
    UiMgr::getInstance()->closeUi(kUiStoreRecharge);
    EXPECT_TRUE(UiMgr::getInstance()->isResidentShown());
    expectNoRequest<NET_SIC_mall_buy_item>();
}

TEST_F(RechargeRewardsJourney, AMageSeesItsOwnPiecesAndAPackTheMallLacksIsNotBought) {
    role().roleClass = kClassMage;
    enterWorldAfter({"DELETE FROM SampleMall WHERE goodsId = 999"});
    // More than enough diamonds, so a missing request can only be due to the missing goods and not
    // to the balance.
    setDiamonds(5000);
    openSupremePack();
    // The class changes the thousands digit: the warrior's first piece is 9001005, the mage's
    // 9002005.
    EXPECT_EQ(supremeGroup(1).at(0), 9002005U);
    press("onBuyProductBtn");
    tapText("购买");
    waitTextGone("是否要购买至尊礼包？");
    expectNoRequest<NET_SIC_mall_buy_item>();
}

TEST_F(RechargeRewardsJourney, ThePacksEquipmentTipShowsFifteenStarsAndItsOwnValues) {
    enterWorld();
    openSupremePack();
    // The tags of the equipment cells start at 8 here: 8 is the blade, 12 the helmet and 13 the
    // bracer.
    tapCell(kUiPay998, 8);
    waitText("至尊战刃");
    EXPECT_TRUE(hasText("300")) << "the attack of pay998info";
    EXPECT_TRUE(hasText("+150命中")) << "the first base attribute with the table's value";
    EXPECT_TRUE(hasText("+40生命上限"));
    EXPECT_TRUE(hasText("+30暴击"));

    // The helmet's row names two types and one value: one extra attribute.
    tapCell(kUiPay998, 12);
    waitText("至尊头盔");
    EXPECT_TRUE(hasText("+35生命上限"));
    // The blade's tip had this attribute, so its absence also shows that nothing of the earlier
    // tip is left.
    EXPECT_FALSE(hasText("暴击"));

    // The bracer has no row: its own tip, with no extra attributes.
    tap(Vec2{760, 200});
    waitTextGone("至尊头盔");
    tapCell(kUiPay998, 13);
    waitText("至尊护腕");
    EXPECT_TRUE(hasText("+200生命上限")) << "its own attributes, none replaced";
    EXPECT_FALSE(hasText("+35生命上限"));
}

/// The claim buttons of the consumption window, from the first tier down, and whether each works.
std::vector<bool> claimButtons() {
    std::vector<bool> enabled;
    for (const Node* node : RechargeRewardsJourney::shownNodesOf(kUiConsumption)) {
        // The buttons are known by the selector that they call, and a disabled one is listed as
        // false, so the index in the result is the tier.
        if (const auto* button = dynamic_cast<const engine::Control*>(node);
            button && button->selectorName() == "onReciveBtnPressed")
            enabled.push_back(button->isEnabled());
    }
    return enabled;
}

constexpr ItemTypeId kSecondTiersReward = 1400015;

TEST_F(RechargeRewardsJourney, SpendingRewardsAreClaimedByTierOnceTheTotalReachesThem) {
    payments().setTotalSpent(role().id, 2000);
    enterWorld();
    // Taken before the claim, so that the check further down measures only what the claim added,
    // whatever the sample inventory starts with.
    const int rewardsBefore = server().feature<SampleInventory>().count(kSecondTiersReward);
    openWindow(kUiConsumption);
    waitText("再消费");
    EXPECT_TRUE(hasText("3000")) << "to the first tier beyond 2000";
    // Three tiers lie within 2000. The fourth stands at 5000, which gives the 3000 still to spend.
    const std::vector<bool> reached{true, true, true, false, false, false, false, false};
    EXPECT_EQ(claimButtons(), reached);
    EXPECT_EQ(spritesShowing(kUiConsumption, "mainui_lingqu"), 0);

    // The server gives the tier's rewards, marks it as taken and announces the total again, on which the rows are
    // built again with the tier's cells marked.
    tapClaim(1);
    // The request is nine bytes long, with the tier, counted from 0, in the single byte at offset
    // 8.
    EXPECT_EQ(expectRequestBytes("NET_SIC_get_totalyuanbao_consume_reward"),
              LiteralBytes("NET_SIC_get_totalyuanbao_consume_reward", 9).at(8, uint8_t{1}).bytes());
    waitText(uiText(2175));
    waitUntil([] { return PackageManager::getInstance()->IsGetRewardAlready(1); }, "the tier taken");
    waitUntil([&] { return spritesShowing(kUiConsumption, "mainui_lingqu") == 2; }, "both cells of the tier marked");
    EXPECT_EQ(server().feature<SampleInventory>().count(kSecondTiersReward), rewardsBefore + 3);
    // One bit for each tier: bit 1 is the second tier, and bit 0 stays clear because the first was
    // not claimed.
    EXPECT_EQ(payments().takenSpendingTiers(role().id), 0b10U);

    // A tier is given once; one beyond the total has no working button.
    tapClaim(1);
    expectRequestBytes("NET_SIC_get_totalyuanbao_consume_reward");
    waitText(uiText(6007));
    // Tier 4 lies even beyond the 5000 of tier 3, so its button is disabled at a total of 2000.
    tapClaim(4);
    expectNoRequest("NET_SIC_get_totalyuanbao_consume_reward");

    // A new total rebuilds the rows; the label of what is still to spend is written only as the window opens.
    payments().setTotalSpent(role().id, 5000);
    waitUntil([] { return claimButtons() == std::vector<bool>{true, true, true, true, false, false, false, false}; },
              "the fourth tier reached");
    EXPECT_EQ(spritesShowing(kUiConsumption, "mainui_lingqu"), 2);
    EXPECT_TRUE(hasText("3000"));

    press("onCloseBtnPressed");
    waitUntil([] { return !isUiOpen(kUiConsumption); }, "the window to close");
}

TEST_F(RechargeRewardsJourney, WhatARoleHasSpentAndTakenComesBackWithIt) {
    payments().setTotalSpent(role().id, 600);
    enterWorld();
    openWindow(kUiConsumption);
    tapClaim(0);
    // The answer must be in before the window closes and the role leaves, or the claim might not
    // be recorded yet.
    waitText(uiText(2175));
    press("onCloseBtnPressed");

    // Spent meanwhile, which the server tells as the role enters again.
    World::getInstance()->returnToSelectRole();
    waitText("选择角色");
    // The total is changed only after the old world has ended, so the client can learn it only
    // from the new entry.
    waitUntil([] { return !World::getInstance()->isOpen(); }, "the world's end");
    payments().setTotalSpent(role().id, 2500);
    playSelectedRole();
    openWindow(kUiConsumption);
    waitText("再消费");
    EXPECT_TRUE(hasText("2500")) << "to the tier of 5000, the first beyond 2500";
    // 2500 reaches the same three tiers as 2000 did. The taken first tier stays enabled, as its
    // cells alone show that it was claimed.
    EXPECT_EQ(claimButtons(), (std::vector<bool>{true, true, true, false, false, false, false, false}));
    EXPECT_EQ(spritesShowing(kUiConsumption, "mainui_lingqu"), 2) << "only the first tier is taken";
    tapClaim(0);
    waitText(uiText(6007));
}

TEST_F(RechargeRewardsJourney, ARewardsTipOpensForATapAndNotForADrag) {
    enterWorld();
    openWindow(kUiConsumption);
    waitText("再消费");
    const Node* anchor = findChild(claimRow(0), {1});
    // Ends the test here if the cell is not found, because centreOf() follows the pointer.
    ASSERT_TRUE(anchor);
    const Vec2 place = centreOf(anchor);
    // As in the gift pack, both drags end on the cell: 10 units open nothing, while 6 pass as a
    // tap. The short one comes second, so its tip cannot disturb the first check.
    drag(place + Vec2{10, 0}, place);
    wait(0.5);
    EXPECT_FALSE(hasText("获得100点经验。"));
    drag(place + Vec2{6, 0}, place);
    waitText("获得100点经验。");
}

} // namespace
