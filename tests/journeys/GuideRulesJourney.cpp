// The guide's rules where a lesson cannot go as planned: the item that it would point at is missing, and it must
// find one that the window takes instead.
#include "journeys/GuideJourney.h"

namespace {

using GuideRulesJourney = GuideJourney;

constexpr ItemTypeId kFineHelmet = 9014001;
constexpr ItemTypeId kSecondStaff = 9201002;
constexpr int kHeadSlot = 4;

TEST_F(GuideRulesJourney, TheSecondIdentifyLessonLeadsToAPieceThatTheMaterialSlotTakes) {
    progress().finished = {kFirstQuest, kBoarQuest, kSkillQuest, kAutoFightQuest, 1009, 1027, 106, 107, 108, 109};
    role().level = 1;
    role().exp = 0;
    role().newcomer = true;
    // The new role's copper ring is of the weapon's level as a piece, but not as a material.
    enterWorldAfter({"UPDATE PackageData SET jiandinglvl = 1 WHERE TypeId = 9019001"});
    inventory().give(kFirstWeapon);
    inventory().give(kSecondStaff);
    // A worn piece of that level comes first in the picker, but a material must lie in the bag.
    const ItemSerial helmet =
        inventory().put(inventory().makeItem(kFineHelmet), EICT_Equipment, kHeadSlot)->item.serial;
    waitUntil([helmet] { return PackageManager::getInstance()->getItem(helmet) != nullptr; }, "the helmet");

    takeGuidedQuest(124);
    openForgingAtTab(kGuideIdentifyAgain, [] { return forgingWindow().getJiandingLabRect(); });
    expectDrag(kGuideIdentifyAgain, pickerCell(kFirstWeapon), forgingWindow().getJiandingEquipRect(), "把装备拖到这里");
    dragAlongTheFinger();
    // The lesson's own material is not to be had, so the staff stands in.
    expectDrag(kGuideIdentifyAgain, pickerCell(kSecondStaff), forgingWindow().getJiandingStuffRect(), "把材料拖到这里");
    dragAlongTheFinger();
    expectPointer(kGuideIdentifyAgain, forgingWindow().getJiandingBtnRect(), "");
    EXPECT_TRUE(DropDragDelegate::getInstance()->clickEnabled);
}

TEST_F(GuideRulesJourney, TheArmourLessonEndsAndLetsGoOfTheBagWhenTheArmourIsGone) {
    constexpr ItemTypeId kArmour = kFirstSword;
    progress().finished = {kFirstQuest, kBoarQuest, kSkillQuest, kAutoFightQuest, 1009};
    enterAsNewcomer();
    acceptAtChief("新手装备");
    handInAtChief("新手装备(");
    expectPointer(kGuideEquip, roleHead(), "");
    waitUntil([] { return PackageManager::getInstance()->getItemNumber(EICT_Bag, kArmour) == 1; }, "the reward");
    inventory().take(kArmour);
    waitUntil([] { return PackageManager::getInstance()->getItemNumber(EICT_Bag, kArmour) == 0; }, "the loss");

    // The bag opens on no armour: the step ends, and the drag that it held back for the tap on the armour works.
    tapHole();
    waitUntil([] { return UiMgr::isOpen(kUiRole); }, "the character window");
    waitUntil([] { return guide().currentStep() == kGuideNone; }, "the step to end");
    EXPECT_FALSE(guide().overlay()->parent());
    const DropDragDelegate& cells = *DropDragDelegate::getInstance();
    EXPECT_TRUE(cells.dragEnabled && cells.clickEnabled && cells.doubleClickEnabled);
}

} // namespace
