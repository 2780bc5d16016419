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

} // namespace
