// The forging window: its five tabs, played through the picker with drags and double taps against the stand-in smithy.
#include "controls/Button.h"
#include "foundation/text/StringMgr.h"
#include "items/cells/ItemNode.h"
#include "items/forging/ForgingAnswers.h"
#include "items/forging/JiChengNode.h"
#include "items/forging/JianDingNode.h"
#include "items/forging/QiangHuaNode.h"
#include "items/forging/SelectItemUi.h"
#include "items/forging/SelectItemUiLayer.h"
#include "items/forging/ShengJiNode.h"
#include "items/forging/StrengthenUiLayer.h"
#include "items/forging/XiangQianNode.h"
#include "journeys/ItemsJourney.h"
#include "journeys/LiteralBytes.h"
#include "ui/dialogs/MessageBoxUi.h"
#include "ui/helpers/NodeHelpers.h"
#include "ui/text/MarkupLabel.h"
#include "ui/windows/UiBackground.h"
#include "world/SampleWorld.h"

using testing::Contains;
using testing::Not;

namespace {

// Types that the tests put into the bag or expect to see in a cell. The dragon sword is not put
// anywhere: it appears as the upgrade that follows the fine sword.
constexpr ItemTypeId kRuby = 3000101;
constexpr ItemTypeId kEmerald = 3000201;
constexpr ItemTypeId kFirstTalisman = 1200101;
constexpr ItemTypeId kIron = 1300011;
constexpr ItemTypeId kReel = 1300012;
constexpr ItemTypeId kDragonSword = 9101003;

// Each test fills an empty bag, opens the window and then works by item type. picked() turns a
// type into the picker's point to drag from, slotOf() gives the point to drag to, and shownType()
// and label() read back what the tab displays.
class ForgingJourney : public ItemsJourney {
protected:
    // The wait matters: the tests take tab pointers and picker positions straight after this call,
    // so the window has to be showing first.
    void openForging() {
        UiBackground::openOnTab(UiBackground::kTabForging);
        waitText("强化石");
    }

    // Dereferences the layer unchecked, so call it only while the window is open, after
    // openForging().
    static StrengthenUiLayer& window() { return *StrengthenUi::layer(); }
    ForgingAnswers& smithy() { return server().feature<ForgingAnswers>(); }

    /// The picker's cell that shows the first item of a type.
    static Vec2 picked(ItemTypeId typeId) {
        // The position counts through what the current tab offers, so it is looked up afresh for
        // each gesture; -1 means the tab does not take the type.
        const int position = client().getTempItemPos(typeId);
        // ASSERT macros need a void function, so this check records the failure and the function
        // goes on to return a point.
        EXPECT_NE(position, -1) << typeId << " is not offered";
        return SelectItemUi::getInstance()->getItemRect(static_cast<short>(position)).center();
    }

    // Also false when the child is not a button, so a false result alone does not prove that the
    // button is there.
    static bool isEnabled(const Node* tab, int tag) {
        const auto* button = dynamic_cast<const engine::Button*>(tab->childByTag(tag));
        return button && button->isEnabled();
    }

    // The centre of the child's rect, ready to serve as the end of a drag or the place of a tap.
    static Vec2 slotOf(const Node* tab, int tag) { return getNodeRect(tab->childByTag(tag)).center(); }

    template <class Tab>
    static std::string label(const Tab* tab, int tag) {
        const auto* shown = dynamic_cast<const RichLabel*>(tab->childByTag(tag));
        return shown ? shown->plainText() : std::string();
    }

    // Here isBlaank() is true for a cell that holds an item, so the type is read only then and
    // kNoId stands for an empty cell.
    static ItemTypeId shownType(const Node* tab, int cellTag) {
        const auto* cell = dynamic_cast<const ItemNode*>(tab->childByTag(cellTag));
        return cell && cell->isBlaank() ? cell->getDataId() : kNoId;
    }

    // Takes the request as raw bytes, so that a comparison with LiteralBytes fixes the length and
    // the offset of the fields and not only their values.
    Bytes asked(std::string_view name) { return expectRequestBytes(name); }

    // Serial of the piece under test, kept because the requests name equipment by serial and not
    // by type.
    ItemSerial sword_ = kNoSerial;
};

// The stone counter, owned/needed, carries the story: 20/2, a failure to 18/2, a guaranteed star
// to 16/4, a lucky star to 12/6, and last an attempt with no stones.
TEST_F(ForgingJourney, AWeaponGainsStarsWithAndWithoutTheGuaranteeThroughASuccessAndAFailure) {
    enterWithNothing();
    sword_ = put(kSword, 1, kEquipWeapon, EICT_Equipment);
    put(kTypeStrengtheningStone, 20, 0);
    put(kRing, 1, 1);
    openForging();
    const QiangHuaNode* tab = window().strengthenTab();
    EXPECT_EQ(window().currentTab(), ForgingTab::Strengthen);
    EXPECT_EQ(client().getTempItemPos(kTypeStrengtheningStone), -1) << "stones are no equipment";

    EXPECT_FALSE(isEnabled(tab, QiangHuaNode::kTagButton)) << "nothing to strengthen";
    drag(picked(kSword), slotOf(tab, QiangHuaNode::kTagEquipSlot));
    waitText("20/2");
    EXPECT_EQ(shownType(tab, QiangHuaNode::kTagEquipCell), kSword);
    EXPECT_TRUE(hasText("100%"));
    EXPECT_TRUE(hasText("500"));

    // The smithy's luck overrides the chance on display: the tab says 100%, and the attempt below
    // still fails.
    smithy().luck = [](int) { return false; };
    press("onQianghuaBtnPressed");
    EXPECT_EQ(asked("NET_SIC_shengxing"),
              LiteralBytes("NET_SIC_shengxing", 32).at(8, sword_).at(20, kTypeStrengtheningStone).bytes());
    waitText("强化失败!");
    // A failure spends its stones all the same, 20 - 2 = 18, and the need stays at 2 because no
    // star was gained.
    waitText("18/2");
    EXPECT_TRUE(tab->stars().empty());

    // Switches the guarantee on while luck still returns false, so the star that follows can only
    // come from the guarantee. It costs the usual 2 stones: 18 - 2 = 16.
    tap(slotOf(tab, QiangHuaNode::kTagGuarantee));
    EXPECT_TRUE(hasText("100%"));
    press("onQianghuaBtnPressed");
    EXPECT_EQ(expectRequest<NET_SIC_shengxing>().guaranteed, 1);
    waitText("16/4");
    EXPECT_EQ(tab->stars().size(), 1U);

    smithy().luck = [](int) { return true; };
    // The second tap switches the guarantee off again, which brings back the plain chance of 94%.
    tap(slotOf(tab, QiangHuaNode::kTagGuarantee));
    waitText("94%");
    press("onQianghuaBtnPressed");
    EXPECT_EQ(expectRequest<NET_SIC_shengxing>().guaranteed, 0);
    // The second star cost the 4 stones announced before, 16 - 4 = 12, and the third would need 6.
    waitText("12/6");
    // Fatal on a mismatch, because the lines below index both stars.
    ASSERT_EQ(tab->stars().size(), 2U);
    // Both stars sit on the arc, one to each side of its top.
    EXPECT_NEAR(tab->stars()[0]->position().y, tab->stars()[1]->position().y, 0.01F);
    // Stars at m - d and m + d add up to 2m whatever d is. Star positions are local to the tab and
    // the slot's centre is in world space, so the tab's origin is subtracted, doubled like the
    // rest.
    EXPECT_NEAR(tab->stars()[0]->position().x + tab->stars()[1]->position().x,
                2 * slotOf(tab, QiangHuaNode::kTagEquipSlot).x - 2 * tab->toWorldSpace({0, 0}).x, 1.0F);
    // A minimum attack of 8 gains max(8 * 1500 / 10000, 2) now and max(8 * 2000 / 10000, 3) at the next star.
    EXPECT_THAT(label(tab, QiangHuaNode::kTagNowLabel), testing::HasSubstr("最小攻击+10"));
    EXPECT_THAT(label(tab, QiangHuaNode::kTagNextLabel), testing::HasSubstr("最小攻击+11"));

    // Takes the 12 stones that are left, so the attempt for the third star falls short.
    inventory().take(kTypeStrengtheningStone, 12);
    press("onQianghuaBtnPressed");
    waitText("强化石不足");
}

// Follows a sword with two usable holes: a ruby goes into hole 0, an emerald into hole 1, and both
// come out, first singly and then through the button that empties all holes.
TEST_F(ForgingJourney, AGemGoesIntoAHoleAndComesOutAgain) {
    enterWithNothing();
    sword_ = put(kSword, 1, kEquipWeapon, EICT_Equipment);
    const ItemSerial ruby = put(kRuby, 2, 0);
    const ItemSerial emerald = put(kEmerald, 1, 1);
    openForging();
    press("onXiangqianLabelSelect");
    const XiangQianNode* tab = window().inlayTab();
    EXPECT_EQ(SelectItemUi::getInstance()->get_type(), ForgingTab::Inlay);

    // A double tap moves the piece into its slot without a drag; the gems need the sword there
    // first.
    doubleTap(picked(kSword));
    waitUntil([&] { return shownType(tab, XiangQianNode::kTagEquipCell) == kSword; }, "the sword in its slot");

    drag(picked(kRuby), slotOf(tab, XiangQianNode::kTagFirstHole));
    // Five 64-bit entries start at byte 16, one per hole: the new ruby's serial, 0 for the hole
    // that is still empty, and -1 for the other three.
    EXPECT_EQ(asked("NET_SIC_inlay"), LiteralBytes("NET_SIC_inlay", 56)
                                          .at(8, sword_)
                                          .at(16, ruby)
                                          .at(24, int64_t{0})
                                          .at(32, int64_t{-1})
                                          .at(40, int64_t{-1})
                                          .at(48, int64_t{-1})
                                          .bytes());
    waitUntil([&] { return shownType(tab, XiangQianNode::kTagFirstHoleCell) == kRuby; }, "the ruby in its hole");

    // The second ruby of the two is still in the bag. Dropping it on the filled hole is refused by
    // the tab itself, so no request leaves.
    drag(picked(kRuby), slotOf(tab, XiangQianNode::kTagFirstHole));
    waitText("此孔已镶嵌宝石");
    expectNoRequest<NET_SIC_inlay>();

    // A double tap fills the first empty hole, whichever is chosen.
    tap(slotOf(tab, XiangQianNode::kTagFirstHole));
    waitUntil([&] { return tab->selectedHole() == 0; }, "the first hole to be chosen");
    doubleTap(picked(kEmerald));
    const auto inlaid = expectRequest<NET_SIC_inlay>().holes.toArray();
    // A gem already set is given by its type and the new one by its serial, so the two kinds of
    // number stand side by side in one request.
    EXPECT_EQ(inlaid, (InlayEntries{kRuby, emerald, -1, -1, -1}));
    waitUntil([&] { return shownType(tab, XiangQianNode::kTagFirstHoleCell + 1) == kEmerald; }, "the emerald");

    // Takes out one gem, from hole 0, which was chosen above; the emerald in hole 1 stays.
    press("onZhaichubaoshiBtnPressed");
    EXPECT_EQ(asked("NET_SIC_unbeset"), LiteralBytes("NET_SIC_unbeset", 21).at(8, sword_).bytes());
    waitUntil([&] { return shownType(tab, XiangQianNode::kTagFirstHoleCell) == kNoId; }, "the ruby to come out");
    EXPECT_EQ(inventory().count(kRuby), 2);
    press("onQuanbuzhaichuBtnPressed");
    // One request per hole, and hole 0 is asked for although the ruby has already left it.
    EXPECT_EQ(expectRequest<NET_SIC_unbeset>().hole, 0);
    EXPECT_EQ(expectRequest<NET_SIC_unbeset>().hole, 1);
    waitUntil([&] { return inventory().count(kEmerald) == 1; }, "the emerald back in the bag");

    // However many holes the server says are open, the tab looks at five entries and shows three.
    tagEquipSpec spec = client().getEquipment(sword_)->spec();
    spec.openHoles = 200;
    send(NET_SIS_equip_change{.serial = sword_, .spec = spec});
    notifyUi(&StrengthenUi::onXiangqianRet, true, false);
    press("onQuanbuzhaichuBtnPressed");
    // Both holes are empty by now, yet 0 and 1 are asked for as before, and the claimed 200 adds
    // no third request.
    for (uint8_t hole = 0; hole < 2; ++hole)
        EXPECT_EQ(expectRequest<NET_SIC_unbeset>().hole, hole);
    expectNoRequest<NET_SIC_unbeset>();
}

// Walks through the refusals before the success: a material with no piece, a material too weak for
// the piece, and a piece that was its own material a moment ago.
TEST_F(ForgingJourney, AMaterialIdentifiesAHiddenAttribute) {
    enterWithNothing();
    sword_ = put(kSword, 1, kEquipWeapon, EICT_Equipment);
    put(kFineSword, 1, 0);
    const ItemSerial talisman = put(kFirstTalisman, 3, 1);
    const ItemSerial ring = put(kFineRing, 1, 2);
    openForging();
    press("onJiandingLabelSelect");
    const JianDingNode* tab = window().identifyTab();

    drag(picked(kFirstTalisman), slotOf(tab, JianDingNode::kTagMaterialSlot));
    waitText("请先放入要鉴定的装备");

    // The fine sword needs a material of the third level.
    drag(picked(kFineSword), slotOf(tab, JianDingNode::kTagEquipSlot));
    drag(picked(kFirstTalisman), slotOf(tab, JianDingNode::kTagMaterialSlot));
    waitText("需要三级以上的鉴定材料");
    // A refused material must not stay in the slot, or the ring below would find it occupied.
    EXPECT_EQ(tab->materialSerial(), kNoSerial);

    // A piece of equipment of quality may serve as the material, until it becomes the piece itself.
    drag(picked(kFineRing), slotOf(tab, JianDingNode::kTagMaterialSlot));
    waitUntil([&] { return tab->materialSerial() == ring; }, "the ring as the material");
    doubleTap(picked(kFineRing));
    waitUntil([&] { return tab->equipmentSerial() == ring; }, "the ring as the piece");
    EXPECT_EQ(tab->materialSerial(), kNoSerial);
    // A piece without a material is not enough to enable the button.
    EXPECT_FALSE(isEnabled(tab, JianDingNode::kTagButton));

    // The sword takes the ring's place without the slot being emptied first. It accepts the same
    // talisman that the fine sword refused.
    drag(picked(kSword), slotOf(tab, JianDingNode::kTagEquipSlot));
    drag(picked(kFirstTalisman), slotOf(tab, JianDingNode::kTagMaterialSlot));
    waitUntil([&] { return tab->materialSerial() == talisman; }, "the talisman as the material");
    press("onJiandingBtnPressed");
    // The material's serial comes first, at byte 8, and the piece's second, at 16.
    EXPECT_EQ(asked("NET_SIC_identify_equip"),
              LiteralBytes("NET_SIC_identify_equip", 24).at(8, talisman).at(16, sword_).bytes());
    waitUntil([&] { return label(tab, JianDingNode::kTagText).find("命中+8") != std::string::npos; }, "the attribute");
    // One identification uses up one talisman of the three.
    EXPECT_EQ(inventory().count(kFirstTalisman), 2);
}

// The sword goes through one upgrade, after which the tab shows the next one by itself; that one
// is then refused because of the player's level.
TEST_F(ForgingJourney, AnUpgradeKeepsTheSerialAndAsksForTheNextTypesMaterials) {
    enterWithNothing();
    sword_ = put(kSword, 1, kEquipWeapon, EICT_Equipment);
    put(kIron, 2, 0);
    put(kReel, 1, 1);
    openForging();
    press("onShengjiLabelSelect");
    const ShengJiNode* tab = window().upgradeTab();

    drag(picked(kSword), slotOf(tab, ShengJiNode::kTagEquipSlot));
    waitText("2/2");
    EXPECT_EQ(shownType(tab, ShengJiNode::kTagResultCell), kFineSword);
    // This upgrade takes iron alone, so the second material's cell stays empty and its counter is
    // hidden.
    EXPECT_EQ(shownType(tab, ShengJiNode::kTagMaterial2Cell), kNoId);
    EXPECT_FALSE(tab->childByTag(ShengJiNode::kTagMaterial2Count)->isVisible());

    press("onShengjiBtnPressed");
    // Materials are named by type, not by serial, and -1 fills the place of the second one that is
    // not needed.
    EXPECT_EQ(asked("NET_SIC_equip_type_change"),
              LiteralBytes("NET_SIC_equip_type_change", 28).at(8, sword_).at(16, kIron).at(20, int32_t{-1}).bytes());
    waitUntil([&] { return client().getItem(sword_) && client().getItem(sword_)->typeId() == kFineSword; },
              "the sword to change its type");
    waitUntil([&] { return shownType(tab, ShengJiNode::kTagResultCell) == kDragonSword; }, "the next upgrade");
    EXPECT_EQ(shownType(tab, ShengJiNode::kTagMaterial2Cell), kReel);
    // Both irons went into the first upgrade, so the next one shows 0 of its 3, while the single
    // reel already covers its 1.
    EXPECT_TRUE(hasText("0/3"));
    EXPECT_TRUE(hasText("1/1"));

    // With three irons and the reel nothing is short any more, which leaves the level as the only
    // ground for refusal.
    put(kIron, 3, 0);
    press("onShengjiBtnPressed");
    waitText("等级不足，无法穿戴升级后的装备");
    expectNoRequest<NET_SIC_equip_type_change>();
}

// Covers the inheritance itself and the ways it stops short: a cancelled question, a source of too
// low a level, too little money, and a change of map while the question is open.
TEST_F(ForgingJourney, InheritingAsksThePriceAndAMapChangeTakesTheQuestionAway) {
    enterWithNothing();
    tagEquip starred = inventory().makeItem(kFineSword);
    // Four stars on the source only, so their move to the ring can be told from stars the ring had
    // before.
    starred.spec.starLevel = 4;
    const ItemSerial source = put(starred, kEquipWeapon, EICT_Equipment);
    const ItemSerial target = put(kFineRing, 1, 0);
    put(kRing, 1, 1);
    openForging();
    press("onJiChengLabelSelect");
    const JiChengNode* tab = window().inheritTab();

    drag(picked(kFineSword), slotOf(tab, JiChengNode::kTagSourceSlot));
    drag(picked(kFineRing), slotOf(tab, JiChengNode::kTagTargetSlot));
    waitUntil([&] { return tab->targetSerial() == target; }, "the ring as the target");
    // The ring is already the target, so dropping it on the source slot is refused and the sword
    // stays.
    drag(picked(kFineRing), slotOf(tab, JiChengNode::kTagSourceSlot));
    EXPECT_EQ(tab->equipmentSerial(), source);

    press("onJIChengBtn");
    waitText("传承装备需要花费150钻石或300紫水晶");
    tapText("取消");
    expectNoRequest<NET_SIC_equip_inherit>();

    press("onJIChengBtn");
    tapText("确定");
    // The target's serial stands before the source's, the reverse of the order in which the slots
    // were filled.
    EXPECT_EQ(asked("NET_SIC_equip_inherit"),
              LiteralBytes("NET_SIC_equip_inherit", 24).at(8, target).at(16, source).bytes());
    waitUntil([&] { return client().getEquipment(target)->spec().starLevel == 4; }, "the stars to move");
    EXPECT_EQ(client().getEquipment(source)->spec().starLevel, 0);

    // The plain ring ranks below the fine ring, so it cannot pass anything on to it.
    drag(picked(kRing), slotOf(tab, JiChengNode::kTagSourceSlot));
    drag(picked(kFineRing), slotOf(tab, JiChengNode::kTagTargetSlot));
    press("onJIChengBtn");
    waitText("传承装备的等级不能低于目标装备");

    // Puts the fine sword back as the source, so the level check passes and the price is the next
    // obstacle.
    drag(picked(kFineSword), slotOf(tab, JiChengNode::kTagSourceSlot));
    inventory().changeMoney(Currency::Diamonds, -inventory().money(Currency::Diamonds));
    inventory().changeMoney(Currency::Crystals, -inventory().money(Currency::Crystals));
    // The client has to learn of both losses before the press, otherwise it would still ask the
    // question.
    waitUntil([] { return client().baibaoGold() == 0 && client().bagGold() == 0; }, "the money to go");
    press("onJIChengBtn");
    waitText(uiText(2036));

    // Exactly the price in diamonds, with no crystals, so either currency suffices alone.
    inventory().changeMoney(Currency::Diamonds, 150);
    waitUntil([] { return client().baibaoGold() == 150; }, "the diamonds to come");
    press("onJIChengBtn");
    waitText("传承装备需要花费");
    // The question is left open on purpose: closing the window has to take it along, since its
    // answer would refer to a tab that is gone.
    world().teleport(kSampleField, {600, 640});
    waitUntil([] { return !StrengthenUi::isOpen(); }, "the window to close");
    waitTextGone("传承装备需要花费");
    // Leaves time for a late request to show up before its absence is checked.
    wait(1);
    expectNoRequest<NET_SIC_equip_inherit>();
}

// The picker's positions and page label are followed through a change of tab, a growing bag and a
// shrinking one.
TEST_F(ForgingJourney, ThePickerListsWhatTheTabTakesAndFollowsTheBag) {
    enterWithNothing();
    put(kSword, 1, kEquipWeapon, EICT_Equipment);
    put(kRuby, 1, 0);
    openForging();
    // Reads the label anew at each call, since the page text changes while the test runs.
    const auto page = [] { return childOf<MarkupLabel>(window().childByTag(20), 2)->getString(); };
    EXPECT_EQ(page(), "1/1");
    EXPECT_EQ(client().getTempItemPos(kRuby), -1);

    press("onXiangqianLabelSelect");
    EXPECT_EQ(client().getTempItemPos(kRuby), 12);
    // Starts at cell 1 because the ruby lies in cell 0.
    for (ItemCell cell = 1; cell <= 30; ++cell)
        put(kHelmet, 1, cell);
    // Thirty helmets fill the first page, and the ruby starts a row of its own on the second.
    waitUntil([&] { return page() == "1/2"; }, "a second page");
    // The helmets are listed ahead of the gems, so the ruby moves from 12 to 42.
    EXPECT_EQ(client().getTempItemPos(kRuby), 12 + 30);
    press("onNextPageBtnPressed");
    EXPECT_EQ(page(), "2/2");
    EXPECT_FALSE(SelectItemUi::getInstance()->getItemRect(12 + 30).empty());

    // The second page vanishes while it is being shown, so the picker has to step back to the
    // first.
    inventory().take(kHelmet, 30);
    waitUntil([&] { return page() == "1/1"; }, "the last page to go");
    press("onJiChengLabelSelect");
    EXPECT_EQ(client().getTempItemPos(kRuby), -1);
    EXPECT_THAT(texts(), Not(Contains("2/2")));
}

} // namespace
