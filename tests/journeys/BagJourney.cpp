// The bag, the worn equipment and the warehouse under the player's fingers.
#include "journeys/ItemsJourney.h"

#include "items/bag/Package.h"
#include "items/bag/PackageUiLayer.h"
#include "items/cells/ItemNode.h"
#include "items/inventory/ItemMessages.h"
#include "items/inventory/MoneyMessages.h"
#include "items/warehouse/StoreMgr.h"
#include "ui/windows/UiBackground.h"
#include "world/roles/LocalPlayer.h"
#include "world/roles/NpcTalkNodeData.h"
#include "world/roles/RoleRegistry.h"

using testing::Contains;

namespace {

// The first three are child tags inside an item cell; the smelting area is a child of the
// character window.
constexpr int kTagIcon = 1;
constexpr int kTagEffect = 7;
constexpr int kTagCooldown = 100;
constexpr int kTagSmeltArea = 19;

class BagJourney : public ItemsJourney {
protected:
    // The bag starts empty, so contents() lists just what a test puts in, as cell:type*count.
    void SetUp() override {
        enterWithNothing();
        openCharacterWindow();
    }

    // Needs an open window with a bag grid; once the last one closes, the pointer behind it is
    // null.
    static PackageUiLayer& grid() { return *Package::getInstance()->grid(); }
    static Vec2 smeltArea() { return childOf(getUiNode(kUiRole), kTagSmeltArea)->worldBounds().center(); }

    // Chooses option 0 even when the menu has none, so a wrong npc must also be harmless at that
    // point.
    void talkTo(uint32_t npcType, RoleId npcId, size_t optionCount) {
        NpcTalkNodeData menu;
        StoreMgr::getInstance()->doTransScript(npcType, npcId, menu);
        EXPECT_EQ(menu.options.size(), optionCount);
        StoreMgr::getInstance()->onSelect(0);
        step();
    }
};

} // namespace

TEST_F(BagJourney, StacksAreSplitMergedAndTidied) {
    put(kPelt, 12, 3);
    put(kSword, 1, 6);
    put(kPotion, 4, 12);
    put(1310001, 1, 19);

    // Dropping part of a stack on an empty cell asks how many to move. Confirming at once moves 1,
    // which leaves 11 of the 12 pelts.
    drag(bagCell(3), bagCell(9));
    waitText("拆分");
    press("onOkBtnPressed");
    EXPECT_EQ(expectRequest<NET_SIC_item_position_change>().count, 1);
    expectAgreement();
    drag(bagCell(6), bagCell(0));
    expectAgreement();
    EXPECT_EQ(contents(), "0:9101001*1 3:1600003*11 9:1600003*1 12:1100013*4 19:1310001*1");

    press("onTidyBtnPressed");
    expectAgreement();
    // Tidying merges 11 + 1 pelts into 12 and closes the gaps. The resulting order is not that of
    // the type ids.
    EXPECT_EQ(contents(), "0:1310001*1 1:1100013*4 2:9101001*1 3:1600003*12");
    EXPECT_THAT(sounds, Contains("UISound/zhenglibeibao"));
}

TEST_F(BagJourney, ADoubleTapUsesAndTheCellSweepsUntilTheCoolDownEnds) {
    put(kPotion, 2, 0);
    // 32.5 to the right of the centre no longer counts as the cell, so this must not use the
    // potion, and neither must the tap on the locked cell.
    doubleTap(bagCell(0) + Vec2(32.5F, 0));
    client().lockItemAt(EICT_Bag, 0, true);
    doubleTap(bagCell(0));
    expectNoRequest<NET_SIC_use_item>();

    client().unLockItemAt(EICT_Bag, 0, true);
    doubleTap(bagCell(0));
    waitUntil([] { return grid().getItemNode(0)->childByTag(kTagCooldown) != nullptr; }, "the sweep");
    EXPECT_EQ(contents(), "0:1100013*1");
    wait(3.1F);
    EXPECT_FALSE(grid().getItemNode(0)->childByTag(kTagCooldown));
}

TEST_F(BagJourney, BlockedCellsAreBlankAndOfferMoreRoom) {
    put(kPelt, 1, 20);
    // Returns the item's cell and turns to its page: cell 20 is the first one on page 2.
    EXPECT_EQ(Package::getInstance()->gotoItemPage(kPelt), 20);
    waitText("2/4");
    // isBlaank is true for a cell that holds an item. Node 0 stands for the pelt's cell 20 here
    // and for the empty cell 40 after the page is turned.
    EXPECT_TRUE(grid().getItemNode(0)->isBlaank());
    press("onNextPagePressed");
    EXPECT_FALSE(grid().getItemNode(0)->isBlaank());

    // Cells open in order: a touch on blocked cell 45 offers number 41, the next one after a
    // capacity of 40.
    tap(bagCell(45));
    waitText("开启第41格");
    tapText("确定");
    EXPECT_EQ(expectRequest<NET_SIC_bag_extend>().serial, kNoSerial);
    waitUntil([] { return client().getCapacity(EICT_Bag) == 41; }, "the new cell");

    // With 9 in each balance the price cannot be paid, so the touch leads to recharging.
    send(NET_SIS_get_role_init_state_money{.bagGold = 9, .baibaoGold = 9});
    tap(bagCell(45));
    waitText("充值");
    tapText("取消");

    send(NET_SIS_bag_extend{.kind = Extension::Bag, .capacity = 10});
    tap(bagCell(45));
    // An absent box gives nothing to wait for, so it gets half a second in which to appear.
    wait(0.5F);
    EXPECT_FALSE(isUiOpen(kUiMessageBox)) << "no price is known for that cell";

    press("onNextPagePressed");
    // Cleared after the turn to page 4, so that only the press on the last page could add the
    // page-turning sound.
    sounds.clear();
    press("onNextPagePressed");
    EXPECT_THAT(texts(), Contains("4/4"));
    EXPECT_THAT(sounds, testing::Not(Contains("UISound/beibaofanye")));
}

TEST_F(BagJourney, EquipmentGoesOnAndOffByDragTapAndDoubleTap) {
    put(kSword, 1, 0);
    put(kFineSword, 1, 1);

    drag(bagCell(0), wornSlot(kEquipWeapon));
    expectAgreement();
    // Equipping over a worn weapon swaps the two: the old sword lands in cell 1, which the fine
    // sword has just left.
    doubleTap(bagCell(1));
    expectAgreement();
    EXPECT_EQ(contents(EICT_Equipment) + " " + contents(), "0:9101002*1 1:9101001*1");
    EXPECT_EQ(wornCell(kEquipWeapon)->getDataId(), kFineSword);

    tap(wornSlot(kEquipWeapon));
    tapText("卸下");
    expectAgreement();
    // The weapon taken off goes to the first free cell, 0.
    EXPECT_EQ(contents(), "0:9101002*1 1:9101001*1");

    tap(bagCell(1));
    tapText("装备");
    expectAgreement();
    // The fine sword in cell 0 now fills the whole bag, so there is no room for the worn one.
    send(NET_SIS_bag_extend{.kind = Extension::Bag, .capacity = 1});
    // The earlier removal sent an unequip request that was not taken; it would spoil the check for
    // none below.
    forgetRequests();
    doubleTap(wornSlot(kEquipWeapon));
    waitText("背包已满");
    expectNoRequest<NET_SIC_unequip>();
}

TEST_F(BagJourney, WearTintsAndFullStarsSparkle) {
    // The tint changes at 54 and is red at 60. Only the middle case gets star level 15, so it
    // alone may show the effect.
    const std::pair<int, Color> cases[] = {{53, engine::kWhite}, {54, {255, 255, 0}}, {60, engine::kRed}};
    for (const auto& [pointsLost, color] : cases) {
        inventory().takeAll();
        tagEquip sword = inventory().makeItem(kSword);
        // For this sword 450 units of wear make one lost point: 54 points are 24300 units.
        sword.item.wear = pointsLost * 450;
        sword.spec.starLevel = pointsLost == 54 ? 15 : 14;
        put(sword, kEquipWeapon, EICT_Equipment);
        client().updateUiWithConType(EICT_Equipment);
        EXPECT_EQ(wornCell(kEquipWeapon)->childByTag(kTagIcon)->color(), color);
        EXPECT_EQ(wornCell(kEquipWeapon)->childByTag(kTagEffect) != nullptr, pointsLost == 54);
    }
}

TEST_F(BagJourney, SmeltingAsksFirstAndTheQuestionGoesWithTheWindow) {
    put(kPelt, 3, 0);
    put(kSword, 1, kEquipWeapon, EICT_Equipment);
    // Worn items are refused outright, without a question.
    drag(wornSlot(kEquipWeapon), smeltArea());
    waitText("只能熔炼背包里的物品");

    drag(bagCell(0), smeltArea());
    waitText("您确定要熔炼狼皮*3");
    // Closing the window must take its question along and count as a refusal.
    UiBackground::closeUi();
    waitTextGone("您确定要熔炼");
    expectNoRequest<NET_SIC_role_putdown_item>();

    openCharacterWindow();
    drag(bagCell(0), smeltArea());
    tapText("确定");
    expectAgreement();
    EXPECT_EQ(contents(), "");
}

TEST_F(BagJourney, TheWarehouseOpensOnlyAtItsKeeperAndNamesThatKeeper) {
    put(kPelt, 3, 0);
    talkTo(1000002, 55, 0);
    // While this attribute is set the keeper still lists his option, but choosing it opens
    // nothing.
    localPlayer()->setAttribute(kAttrStall, 1);
    talkTo(StoreMgr::kKeeperType, 77, 1);
    EXPECT_FALSE(isUiOpen(kUiStorage));
    localPlayer()->setAttribute(kAttrStall, 0);

    // It displaces the character window, whose grid leaves after the new one has come.
    talkTo(StoreMgr::kKeeperType, 77, 1);
    waitText("仓   库");
    ASSERT_FALSE(isUiOpen(kUiRole));
    ASSERT_TRUE(Package::getInstance()->grid());
    UiBackground::close();
    // Talking to another npc with the warehouse open must not replace the remembered keeper, so
    // the move below still names 77.
    talkTo(1000002, 55, 0);

    drag(bagCell(0), storageCell(7));
    EXPECT_EQ(expectRequest<NET_SIC_item_position_change_extend>().npcId, 77U);
    expectAgreement();
    EXPECT_EQ(contents(EICT_Storage), "7:1600003*3");
    EXPECT_FALSE(grid().getItemNode(0)->isBlaank());

    // A double tap uses an item in the bag, but not in the warehouse.
    doubleTap(storageCell(7));
    expectNoRequest<NET_SIC_use_item>();
    drag(storageCell(7), bagCell(4));
    expectAgreement();
    EXPECT_EQ(contents(), "4:1600003*3");
    press("onCloseBtn");
    EXPECT_FALSE(Package::getInstance()->grid());
}
