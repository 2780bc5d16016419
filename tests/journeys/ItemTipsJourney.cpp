// The tips of items, equipment and kungfu books, and the pop-up that offers a new item.
#include "journeys/ItemsJourney.h"

#include "combat/skills/SkillMessages.h"
#include "items/popups/ImmediateEquipUi.h"
#include "items/tips/EquipTipRows.h"
#include "items/tips/EquipTipUi.h"
#include "items/tips/GongfaTip.h"
#include "items/tips/ItemTip.h"
#include "items/tips/TipOpening.h"
#include "ui/text/MarkupLabel.h"
#include "ui/windows/UiMgr.h"
#include "world/roles/LocalPlayer.h"
#include "world/roles/RoleRegistry.h"

using ItemTipsJourney = ItemsJourney;
using testing::Contains;
using testing::IsSupersetOf;
using testing::Not;

TEST_F(ItemTipsJourney, AnItemOfTheBagCanBeUsedOrSmeltedFromItsTip) {
    enterWithNothing();
    put(kPotion, 2, 0);
    put(kPelt, 3, 4);
    openCharacterWindow();

    tap(bagCell(0));
    waitText("恢复150点生命。");
    EXPECT_THAT(texts(), Not(Contains("价格")));
    tap(bagCell(4));
    waitText("厚实保暖");
    press("onRongLianBtn");
    waitText("您确定要熔炼狼皮*3");
    tapText("确定");
    // The question names the whole stack of three, and the whole stack has to go. Waiting for the
    // exact contents also proves that the potions in cell 0 are left alone.
    waitUntil([] { return contents() == "0:1100013*2"; }, "the pelts to go");

    tap(bagCell(0));
    press("onUseBtn");
    expectRequest<NET_SIC_use_item>();
    EXPECT_FALSE(ItemTip::isOpen());
}

TEST_F(ItemTipsJourney, TheTipOfATypeHasNoButtonsAndStaysOnTheScreen) {
    enterWorld();
    openItemTip_32({20, 20}, kPotion);
    // The tip stands 30 to the right of the given point and 30 below it: (20 + 30, 20 - 30). Near
    // the far corner it changes sides, and its upper right corner comes to (790 - 30, 440 + 30) =
    // (760, 470).
    EXPECT_EQ(getUiNode(kUiItemTip)->position(), Vec2(50, -10));
    EXPECT_THAT(texts(), Not(Contains("熔炼")));
    openItemTip_32({790, 440}, kPotion);
    const Rect tip = getUiNode(kUiItemTip)->worldBounds();
    EXPECT_EQ(Vec2(tip.maxX(), tip.maxY()), Vec2(760, 470));
    // A type that does not exist closes the tip that is already open, so no text of the previous
    // item stays behind.
    openItemTip_32({20, 20}, 9999);
    EXPECT_FALSE(ItemTip::isOpen());

    openItemTip_32({400, 200}, kFineRing);
    EXPECT_THAT(texts(), IsSupersetOf({"翡翠戒指", "∞", "防御", "+6命中", "+6暴击"}));
    EXPECT_THAT(texts(), Not(Contains("装备")));
}

TEST_F(ItemTipsJourney, TheEquipmentTipListsBindingStarsGemsAndRunes) {
    enterWithNothing();
    // The three runes in the holes give the name its ending, and the pair of runes on the other
    // sword further down gives a different one. Wear of 900 appears as 58/60, which is 450 for
    // each point lost.
    tagEquip sword = inventory().makeItem(kFineSword);
    sword.item.bindState = 2;
    sword.item.wear = 900;
    sword.spec.starLevel = 15;
    sword.spec.attributes[10] = {ERoleAttribute::Life, 120};
    sword.spec.holes = std::array<ItemTypeId, 5>{4001001, 4001101, 4001201, 3000105, 0};
    put(sword, 0);
    openCharacterWindow();

    tap(bagCell(0));
    waitText("赤霄剑[三才]");
    EXPECT_THAT(texts(), IsSupersetOf({"战士", "66", "已绑定", "+23命中", "+120生命上限", "+13攻击", "攻击提升5%",
                                       "生命上限提升200", "58/60", "展示", "装备"}));
    EXPECT_FALSE(EquipTipUi::getInstance()->getEquipbtnPos().empty());
    press("onRongLianBtn");
    tapText("确定");
    EXPECT_EQ(expectRequest<NET_SIC_role_putdown_item>().serial, sword.item.serial);

    tagEquip pair = inventory().makeItem(kSword);
    pair.spec.holes = std::array<ItemTypeId, 5>{4001001, 4001101, 0, kNoId, kNoId};
    put(pair, 1);
    tap(bagCell(1));
    waitText("青铜剑[两仪]");
    waitText("防御提升5%");

    EquipTipAttrItem runes(EquipTipAttrItem::eItemType::Runes);
    const std::vector<ItemTypeId> runeIds{4001001, 4001101, 4001201};
    runes.pushRunes(runeIds);
    EXPECT_EQ(runes.getContentSize().height, 22) << "however tall the icons";
}

TEST_F(ItemTipsJourney, TheRequiredLevelIsRedOnlyWhileThePlayerIsBelowIt) {
    enterWorld();
    localPlayer()->setLevel(3);
    // Looks the label up anew at each call, since filling the tip again may replace it. The cast
    // gives null when the node is absent or of another kind, hence the ASSERT before the first
    // use.
    const auto level = [] { return dynamic_cast<MarkupLabel*>(findChild(getUiNode(kUiEquipTip), {1, 0})); };
    openItemTip_32({400, 200}, kFineSword);
    ASSERT_TRUE(level());
    EXPECT_EQ(level()->getString(), "5");
    EXPECT_EQ(level()->color(), engine::kRed);

    // The open tip is filled again in place.
    openItemTip_32({400, 200}, kSword);
    EXPECT_EQ(level()->getString(), "1");
    EXPECT_EQ(level()->color(), engine::kWhite);
}

TEST_F(ItemTipsJourney, SomebodyElsesEquipmentIsShownButCannotBeSmelted) {
    enterWorld();
    tagEquip offered = inventory().makeItem(kFineSword);
    // The offered sword gets the serial of the weapon the player wears. The tip must not conclude
    // from a matching serial that the item is the player's own, or it would offer to smelt it.
    offered.item.serial = client().getItemAt(EICT_Equipment, kEquipWeapon)->serial();
    EquipTipUi* tip = EquipTipUi::getInstance();
    tip->open();
    tip->setBtnState(false, false, false, false);
    const f_equipment equipment(offered);
    tip->showUi({400, 200}, &equipment);
    waitText("赤霄剑");
    EXPECT_THAT(texts(), Not(Contains("熔炼")));

    // This is a copy, so the added attribute reaches the tip only through set_data.
    EquipTipData preview = tip->get_EquipTipData();
    preview.identifiedAttributes.push_back({ERoleAttribute::Dodge, 4});
    tip->set_data(preview);
    tip->set_Equip_name("新剑", 2);
    EXPECT_THAT(texts(), IsSupersetOf({"新剑", "+4闪避"}));
}

TEST_F(ItemTipsJourney, TheKungfuTipKeepsTheTouchThatClosesIt) {
    enterWorld();
    tagEquip record = inventory().makeItem(kBook);
    record.spec.kungfuLevel = 12;
    record.spec.kungfuValue = 3456;
    const f_equipment book(record);
    GongfaTip::getInstace()->open();
    GongfaTip::getInstace()->setData(&book);
    GongfaTip::getInstace()->setPosition({300, 200});
    EXPECT_THAT(texts(), IsSupersetOf({"12", "3456"}));
    EXPECT_EQ(getUiNode(kUiGongfaTip)->position(), Vec2(327, 173));

    // The tap falls outside the tip and closes it. If it also went through to the world, the
    // player would walk there; the second of waiting gives such a walk time to end and send its
    // NET_SIC_stop_walk.
    tap({280, 300});
    EXPECT_FALSE(GongfaTip::isOpen());
    wait(1);
    expectNoRequest<NET_SIC_stop_walk>();
}

TEST_F(ItemTipsJourney, NewItemsAreOfferedWhenTheyAreOfUse) {
    enterWithNothing();
    inventory().give(kHelmet);
    inventory().give(kPelt);
    // Two of this type are not worth an offer, but the third one given below brings it up. The
    // single step delivers all three gifts before the check.
    inventory().give(1200008, 2);
    step();
    EXPECT_FALSE(ImmediateEquipUi::isOpen());
    inventory().give(1200008);
    waitText("立即使用");
    press("onCloseBtn");

    inventory().give(kSword, 1, ObtainReason::QuestReward);
    tapText("立即装备");
    EXPECT_EQ(expectRequest<NET_SIC_equip>().slot, kEquipWeapon);

    // Three pages alone are no reason for an offer. It appears when skill 10102 reaches level 14,
    // so usefulness has to be judged again when skills change and not just when an item arrives.
    constexpr ItemTypeId kLastSkillPage = 1300039;
    inventory().give(kLastSkillPage, 3, ObtainReason::Silent);
    step();
    EXPECT_FALSE(ImmediateEquipUi::isopenNewItem(kLastSkillPage)) << "no skill needs it yet";
    send(NET_SIS_update_skill{.skill = {.baseId = 10102, .level = 14}});
    EXPECT_TRUE(ImmediateEquipUi::isopenNewItem(kLastSkillPage));

    inventory().give(1400200);
    tapText("立即开启");
    waitText("您获得物品强化石*3");
    expectAgreement();

    // With one ring slot free a plain ring is worth wearing, even next to a fine one. Once both
    // slots are filled it improves on neither, while another fine ring would still replace the
    // plain one and is offered.
    put(kFineRing, 1, kEquipFirstRing, EICT_Equipment);
    EXPECT_TRUE(ImmediateEquipUi::is_ReplaceEquipToIndex(kRing));
    put(kRing, 1, kEquipSecondRing, EICT_Equipment);
    EXPECT_FALSE(ImmediateEquipUi::is_ReplaceEquipToIndex(kRing));
    inventory().give(kFineRing);
    waitText("立即装备");
    tap(getUiNode(kUiImmediateEquip)->childByTag(0));
    waitText("+6暴击");
}
