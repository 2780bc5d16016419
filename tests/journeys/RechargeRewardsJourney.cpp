// The reward panels of recharging and spending as the player meets them: the cumulative tiers, the first-recharge
// panel, the gift pack, the consumption rewards and the supreme pack.
#include "items/cells/ItemNode.h"
#include "items/inventory/MoneyMessages.h"
#include "items/inventory/PackageManager.h"
#include "journeys/LiteralBytes.h"
#include "journeys/WorldJourney.h"
#include "render/Sprite.h"
#include "render/SpriteFrameCache.h"
#include "trade/recharge/RechargeAnswers.h"
#include "ui/windows/UiMgr.h"
#include "world/World.h"
#include "world/roles/LocalPlayer.h"
#include "world/roles/RoleRegistry.h"

namespace {

class RechargeRewardsJourney : public WorldJourney {
protected:
    RechargeAnswers& payments() { return server().feature<RechargeAnswers>(); }

    /// Every node of a window's tree that is shown, with its ancestors.
    static std::vector<const Node*> shownNodes(eWroldChildTag window) {
        std::vector<const Node*> shown;
        const std::function<void(const Node*)> visit = [&](const Node* node) {
            if (!node->isVisible())
                return;
            shown.push_back(node);
            for (const Ref<Node>& child : node->children())
                visit(child.get());
        };
        if (const Node* root = getUiNode(window))
            visit(root);
        return shown;
    }

    /// The item types that the cells of a window show, in the order of their tags.
    static std::vector<ItemTypeId> shownItems(eWroldChildTag window) {
        std::map<int, ItemTypeId> byTag;
        for (const Node* node : shownNodes(window)) {
            // isBlaank() holds while a cell shows an item.
            if (const auto* cell = dynamic_cast<const ItemNode*>(node); cell && cell->isBlaank())
                byTag.emplace(cell->tag(), cell->getDataId());
        }
        std::vector<ItemTypeId> shown;
        for (const auto& [tag, typeId] : byTag)
            shown.push_back(typeId);
        return shown;
    }

    /// How many sprites of a window that are shown show the frame.
    static int spritesShowing(eWroldChildTag window, const std::string& frameName) {
        const SpriteFrame* frame = engine::SpriteFrameCache::instance().find(frameName);
        return static_cast<int>(std::ranges::count_if(shownNodes(window), [&](const Node* node) {
            const auto* sprite = dynamic_cast<const Sprite*>(node);
            return frame && sprite && sprite->frame() == frame;
        }));
    }

    static Vec2 centreOf(const Node* node) { return node->parent()->toWorldSpace(node->position()); }

    /// The cell of a window under that tag, wherever it stands in the window's tree.
    static const ItemNode* cellTagged(eWroldChildTag window, int tag) {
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
    EXPECT_EQ(firstTier.front(), kWarriorBox);

    // The second tier has three rewards; the first tier's other five leave with it.
    tapCell(kUiRecharge, kFirstTierCell + 1);
    waitText("累计充值500钻石");
    EXPECT_EQ(shownItems(kUiRecharge), (std::vector<ItemTypeId>{kWarriorBox, 1300001, 1400015}));
    EXPECT_EQ(spritesShowing(kUiRecharge, "rechargeui_selectrect"), 1);

    tapCell(kUiRecharge, kFirstRewardCell + 1);
    waitText("立即回到桃源镇。");
    tapCell(kUiRecharge, kFirstRewardCell + 5);
    EXPECT_TRUE(hasText("立即回到桃源镇。")) << "an empty cell opens no tip";

    press("onChongZhiBtnPressed");
    waitText("一大箱钻石");
    EXPECT_FALSE(isUiOpen(kUiRecharge)) << "the full-screen window displaces it";
}

TEST_F(RechargeRewardsJourney, BeyondTheTableTheBarMeasuresAgainstItsLastTier) {
    payments().setTotalRecharged(role().id, 600000);
    enterWorldAfter({"DELETE FROM ChargeInfo WHERE Level = 11"});
    openWindow(kUiRecharge);
    waitText("首次充值即可领取");
    EXPECT_EQ(spritesShowing(kUiRecharge, "rechargeui_lingqu"), 11);
    EXPECT_TRUE(hasText("600000/300000")) << "tier 10's gold";
}

TEST_F(RechargeRewardsJourney, AClassWithoutRowsSeesNoTiersAndAnEmptyBar) {
    enterWorldAfter({"DELETE FROM ChargeInfo WHERE Class = 1"});
    openWindow(kUiRecharge);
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

    tapCell(kUiShouChong, kFirstTierCell + 1);
    waitText("立即回到桃源镇。");
    EXPECT_EQ(spritesShowing(kUiShouChong, "shouchongui_selectrect"), 1);

    press("onChongZhiBtnPressed");
    waitText("一大箱钻石");
    EXPECT_FALSE(isUiOpen(kUiShouChong));
}

TEST_F(RechargeRewardsJourney, TheGiftPackShowsTheClassBoxAndOpensTipsOnlyForTaps) {
    role().roleClass = kClassMage;
    enterWorld();
    openWindow(kUiRefillPacks);
    waitText("首次充值后");
    EXPECT_EQ(shownItems(kUiRefillPacks), (std::vector<ItemTypeId>{1200007, 2400019, 1300006, 1400004, kMageBox}));
    waitTextGone(kTownOnTheMiniMap); // the window hides the heads-up display

    const Vec2 box = centreOf(cellTagged(kUiRefillPacks, 10));
    drag(box + Vec2{11, 0}, box);
    wait(0.5);
    EXPECT_FALSE(hasText("打开获得法师专属装备。")) << "a drag opens nothing";
    drag(box + Vec2{8, 0}, box);
    waitText("打开获得法师专属装备。");

    press("onChongZhiBtn");
    waitText("一大箱钻石");
    EXPECT_FALSE(isUiOpen(kUiRefillPacks));
    press("onCloseBtn");
    waitText(kTownOnTheMiniMap);
}

} // namespace
