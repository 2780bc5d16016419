// One new character follows the guide's finger through the whole new-player line, from the greeting to the skill
// lesson after its last quest: after each step the overlay, its hole and its hint are where the step puts them, and a
// touch outside the hole does nothing.
#include "journeys/GuideJourney.h"

namespace {

constexpr int kFirstDungeonLevel = 20;

using GuideLineJourney = GuideJourney;

TEST_F(GuideLineJourney, ANewCharacterFollowsTheFingerFromTheGreetingToTheLastLesson) {
    keepGreeting = true;
    enterAsNewcomer();
    playFirstQuest();
    playFightingLessons();
    playItemLessons();

    // The weapon that the forging lessons work on, and the stones to strengthen it.
    takeGuidedQuest(107);
    handInGuidedQuest(107);
    playStrengtheningLesson();
    playIdentifyLesson(109, kGuideIdentify, kIdentifyStone, "把鉴定石拖到这里");
    playIdentifyLesson(124, kGuideIdentifyAgain, kSpareRing, "把材料拖到这里");
    playUpgradeLesson();
    playInlayLesson();

    takeGuidedQuest(119);
    playMailLesson();
    handInGuidedQuest(119);

    // Meanwhile the character has fought its way up to the level that the first dungeon asks for.
    world().setLevel(kFirstDungeonLevel);
    playLessonsAfterTheMail();
}

} // namespace
