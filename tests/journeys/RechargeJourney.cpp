// Recharging as the player meets it: the diamond packs, a payment through the Java side that the server credits, the
// VIP level that the total brings, and the VIP window.
#include "app/login/ServerListUi.h"
#include "controls/Control.h"
#include "driver/Screen.h"
#include "foundation/text/StringMgr.h"
#include "items/SampleInventory.h"
#include "items/inventory/MoneyMessages.h"
#include "items/inventory/PackageManager.h"
#include "journeys/LiteralBytes.h"
#include "journeys/WorldJourney.h"
#include "quests/activities/ActivityMessages.h"
#include "render/ProgressTimer.h"
#include "render/Sprite.h"
#include "render/SpriteFrameCache.h"
#include "trade/recharge/RechargeAnswers.h"
#include "trade/vip/VIPMessages.h"
#include "trade/vip/VIPMgr.h"
#include "ui/layout/ChildLookup.h"
#include "ui/windows/UiMgr.h"
#include "world/World.h"
#include "world/roles/LocalPlayer.h"
#include "world/roles/RoleRegistry.h"

namespace {

constexpr auto kFirstRechargeGift = "+ 超值礼包";
constexpr int kPlatformWithOrder = 17;

class RechargeJourney : public WorldJourney {
protected:
    static PackageManager& inventory() { return *PackageManager::getInstance(); }
    RechargeAnswers& payments() { return server().feature<RechargeAnswers>(); }
    static int vipLevel() { return localPlayer() ? localPlayer()->getVIPLevel() : -1; }

    void openPacks() {
        openWindow(kUiStoreRecharge);
        waitText("一大箱钻石");
    }

    /// Presses the buy button on the row of the pack with this title.
    void buy(std::string_view title) {
        std::optional<Rect> row;
        for (const screen::Text& text : screen::texts()) {
            if (text.text.starts_with(title))
                row = text.area;
        }
        if (!row)
            return (void)waitText(title);
        for (const screen::Sighting& seen : screen::nodes()) {
            const auto* button = dynamic_cast<engine::Control*>(seen.node);
            if (button && button->selectorName() == "onStoreRechargeBtnPressed" &&
                std::abs(seen.area.center().y - row->center().y) < 30)
                return (void)tap(seen.node);
        }
        ADD_FAILURE() << "no buy button beside " << title;
    }

    /// Where the first reward of a level's item in the VIP window's carousel is on the screen.
    static Vec2 rewardSlotOf(int level) {
        const Node* slot = findChild(getUiNode(kUiVip), {1, level, 0});
        if (!slot) {
            ADD_FAILURE() << "no reward slot of level " << level;
            return {};
        }
        return slot->parent()->toWorldSpace(slot->position());
    }

    /// How many of the recharge window's pack badges that are shown show the frame.
    static int badgesShowing(const std::string& frameName) {
        const SpriteFrame* frame = engine::SpriteFrameCache::instance().find(frameName);
        int count = 0;
        const std::function<void(const Node*)> visit = [&](const Node* node) {
            if (!node->isVisible())
                return;
            if (const auto* sprite = dynamic_cast<const Sprite*>(node); frame && sprite && sprite->frame() == frame)
                ++count;
            for (const Ref<Node>& child : node->children())
                visit(child.get());
        };
        if (const Node* root = getUiNode(kUiStoreRecharge))
            visit(root);
        return count;
    }

    /// The fill of the VIP window's bar, in percent. Only the window's own: the plates over the roles have bars too.
    static float barFill() {
        const engine::ProgressTimer* found = nullptr;
        const std::function<void(const Node*)> visit = [&](const Node* node) {
            for (const Ref<Node>& child : node->children()) {
                if (const auto* bar = dynamic_cast<const engine::ProgressTimer*>(child.get()); bar && !found)
                    found = bar;
                visit(child.get());
            }
        };
        if (const Node* window = getUiNode(kUiVip))
            visit(window);
        if (!found) {
            ADD_FAILURE() << "no bar in the VIP window";
            return -1;
        }
        return found->percentage();
    }
};

TEST_F(RechargeJourney, APackPaidThroughJavaBringsDiamondsAndAVipLevel) {
    enterWorld();
    const int64_t diamonds = inventory().baibaoGold();
    openPacks();
    EXPECT_TRUE(hasText("1000  钻石 + 超值礼包")) << "an account that has never recharged";
    EXPECT_TRUE(hasText("RMB  100"));

    buy("一大袋钻石");
    waitUntil([&] { return inventory().baibaoGold() == diamonds + 1000; }, "the diamonds of 100 RMB");
    EXPECT_THAT(javaCalls, testing::Contains("pay 100"));
    EXPECT_EQ(payments().credited, std::vector<int>{100});
    EXPECT_EQ(inventory().totalChargeYuanBao(), 1000);
    waitUntil([] { return vipLevel() == 3; }, "the VIP level of 1000 diamonds");

    // The packs lose their first-recharge gift, and the balance is read only as the window opens.
    waitTextGone(kFirstRechargeGift);
    EXPECT_TRUE(hasText("1000  钻石"));
    EXPECT_TRUE(hasText(std::to_string(diamonds)));
    press("onCloseBtn");
    openPacks();
    EXPECT_TRUE(hasText(std::to_string(diamonds + 1000)));
}

TEST_F(RechargeJourney, TheEventsDoubleThePacksAndAddAmethystsWhateverTheAccountHasRecharged) {
    payments().setTotalRecharged(role().id, 500);
    enterWorld();
    openPacks();
    EXPECT_TRUE(hasText("1000  钻石"));
    EXPECT_FALSE(hasText(kFirstRechargeGift)) << "the account has recharged";
    EXPECT_EQ(badgesShowing("storerechargeui_chouchong") + badgesShowing("storerechargeui_huodong"), 0);

    // The double-recharge message only refreshes the packs: the events' flags 0 and 1 decide what they read.
    send(NET_SIS_Get_Yun_Data{.doubleRecharge = 1, .rechargeBonus = 1});
    EXPECT_FALSE(hasText("2000  钻石"));
    send(NET_SIS_Double_ChongZhi{.flag = 0});
    waitText("2000  钻石 + 200紫水晶");
    EXPECT_TRUE(hasText("20000  钻石 + 2000紫水晶"));
    EXPECT_EQ(badgesShowing("storerechargeui_huodong"), 6);

    send(NET_SIS_Get_Yun_Data{});
    send(NET_SIS_Double_ChongZhi{.flag = 1});
    waitTextGone("紫水晶");
    EXPECT_TRUE(hasText("1000  钻石"));
    EXPECT_EQ(badgesShowing("storerechargeui_huodong"), 0);
}

TEST_F(RechargeJourney, TheOrderPlatformPaysWithAnOrderThatStartsWithTheCrystals) {
    java().platformType = kPlatformWithOrder;
    enterWorld();
    server().feature<SampleInventory>().changeMoney(Currency::Crystals, 77);
    waitUntil([] { return inventory().bagGold() > 0; }, "the crystals");
    openPacks();

    buy("一大箱钻石");
    const LocalPlayer& self = *localPlayer();
    const std::string order =
        fmt::format("{}_vip0_{}_{}_{}_{}_{}", inventory().bagGold(), self.getLevel(), self.getGuildId(),
                    self.getNameUtf8(), self.getId(), ServerListUi::getInstance()->get_curServerName());
    waitUntil([&] { return !payments().credited.empty(); }, "the payment");
    EXPECT_THAT(javaCalls, testing::Contains("pay2 1000 " + order));
    EXPECT_THAT(javaCalls, testing::Not(testing::Contains(testing::StartsWith("pay "))));
    EXPECT_EQ(payments().credited, std::vector<int>{1000});
    EXPECT_FALSE(ServerListUi::getInstance()->get_curServerName().empty());
}

TEST_F(RechargeJourney, TheServerAnnouncesVipLevelsForAnyPlayer) {
    enterWorld();
    const RoleId self = localPlayer()->getId();
    send(LiteralBytes("NET_SIS_get_vip_level", 13).at(8, self).at(12, uint8_t{4}));
    EXPECT_EQ(vipLevel(), 4);
    send(LiteralBytes("NET_SIS_unset_vip_level", 12).at(8, self));
    EXPECT_EQ(vipLevel(), 0);

    // A message for nobody known changes nothing, and the registration made at start-up runs beside the world's.
    EXPECT_EQ(VIPMgr::getInstance()->registrations(), 2U);
    send(NET_SIS_get_vip_level{.roleId = 987654, .vipLevel = 5});
    EXPECT_EQ(vipLevel(), 0);
}

TEST_F(RechargeJourney, TheVipWindowShowsTheLevelItsWayOnAndTheCarousel) {
    enterWorld();
    openWindow(kUiVip);
    waitText("再充值100钻石即可成为VIP1");
    EXPECT_TRUE(hasText("VIP0"));
    EXPECT_TRUE(hasText("1/100")) << "a progress of 0 shows as 1";
    EXPECT_TRUE(hasText(uiText(5300)));

    press("onTopBtn");
    EXPECT_TRUE(hasText(uiText(5300))) << "level 0 is the first";
    press("onDowBtn");
    waitText(uiText(5301));
    EXPECT_TRUE(hasText("VIP1级奖励"));

    // Only the level in the middle, at full size, opens the tips of its rewards.
    tap(rewardSlotOf(2));
    wait(0.5);
    EXPECT_FALSE(hasText("获得100点经验。"));
    tap(rewardSlotOf(1));
    waitText("获得100点经验。");

    press("onDesBtn");
    waitText(uiText(2172));
    press("onDesBtn");
    waitTextGone(uiText(2172));

    press("onChongZhiBtn");
    waitText("一大箱钻石");
    EXPECT_FALSE(isUiOpen(kUiVip));
    EXPECT_THAT(sounds, testing::Contains("UISound/UITAB"));
}

TEST_F(RechargeJourney, AtTheTopLevelTheBarIsFullAndBeyondTheTableEmpty) {
    role().vipLevel = 10;
    enterWorld();
    openWindow(kUiVip);
    waitText(uiText(123));
    EXPECT_TRUE(hasText("100000/100000"));
    EXPECT_FLOAT_EQ(barFill(), 100);
    press("onDowBtn");
    EXPECT_TRUE(hasText(uiText(5310))) << "level 10 is the last";
    press("onCloseBtn");

    // A level that no row has leaves nothing between it and the next, which draws an empty bar. The portrait has no
    // mark for such a level either.
    expectError("vip200");
    send(NET_SIS_get_vip_level{.roleId = localPlayer()->getId(), .vipLevel = 200});
    openWindow(kUiVip);
    waitText("VIP200");
    EXPECT_FLOAT_EQ(barFill(), 0);
}

TEST_F(RechargeJourney, ARoleSwitchReadsTheTablesAgainAndRegistersOnce) {
    enterWorld();
    payments().pay(10);
    waitUntil([] { return vipLevel() == 1; }, "VIP 1");

    World::getInstance()->returnToSelectRole();
    waitText("选择角色");
    waitUntil([] { return !World::getInstance()->isOpen(); }, "the world's end");
    EXPECT_EQ(VIPMgr::getInstance()->registrations(), 1U) << "the start-up's registration stays";
    EXPECT_EQ(VIPMgr::getInstance()->getVipData(1).vipLevel, -1);
    // Heard outside the world, where there is no local player to compare with.
    send(NET_SIS_get_vip_level{.roleId = role().id, .vipLevel = 7});
    forgetRequests();
    playSelectedRole();
    EXPECT_EQ(VIPMgr::getInstance()->registrations(), 2U);
    EXPECT_EQ(vipLevel(), 1) << "the level comes with the role";
    EXPECT_EQ(inventory().totalChargeYuanBao(), 100);

    openWindow(kUiVip);
    waitText("再充值400钻石即可成为VIP2");
    EXPECT_TRUE(hasText(uiText(5301)));
    openPacks();
    EXPECT_FALSE(hasText(kFirstRechargeGift));
    buy("一小袋钻石");
    waitUntil([&] { return payments().credited.size() == 2; }, "the second payment");
    wait(1);
    EXPECT_EQ(payments().credited, (std::vector<int>{10, 50})) << "one press pays once";
    EXPECT_EQ(vipLevel(), 2);
}

} // namespace
