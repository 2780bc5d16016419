// The guide's later lessons, each played to its end: the quest taken where the finger points, every pointer of the
// step in turn, the requests it leads to, the server's answers, and the quest handed in again.
#include "journeys/GuideJourney.h"
#include "world/map/MapManager.h"

namespace {

/// The quests of the line up to the forging lessons' end, which the later lessons follow.
const std::set<QuestId> kLineUpToTheInlay = {1000, 1001, 1004, 1005, 1009, 1027, 106, 107, 108, 109, 124, 116, 117};

TEST_F(GuideJourney, TheMailLessonTakesTheAttachmentsOfTheFirstMail) {
    progress().finished = kLineUpToTheInlay;
    enterAsNewcomer();
    takeGuidedQuest(119);
    playMailLesson();
    handInGuidedQuest(119);
}

TEST_F(GuideJourney, TheDungeonLessonOfACharacterBelowTheDungeonsLevelEndsInTown) {
    std::set<QuestId> finished = kLineUpToTheInlay;
    finished.insert(119);
    progress().finished = finished;
    enterAsNewcomer();
    takeGuidedQuest(110);
    playDungeonLesson(false);
    handInAfterTheLesson(110);
}

/// The lessons of the mini map's group and of the frame, in the line's order, each from its quest's start to its end.
TEST_F(GuideJourney, TheLessonsAfterTheMailArePlayedToTheirEnds) {
    std::set<QuestId> finished = kLineUpToTheInlay;
    finished.insert(119);
    progress().finished = finished;
    // The first dungeon asks for more than a new character's level.
    role().level = 20;
    role().exp = 0;
    role().newcomer = true;
    enterWorld();

    takeGuidedQuest(110);
    playDungeonLesson();
    waitUntil([&] { return MapManager::getInstance()->getCurMapId() == world().idOfMap(MapNumber{4}); }, "the cave");
    travelTo(kSampleTown, kSampleStart);
    handInAfterTheLesson(110);

    takeGuidedQuest(111);
    playLuckyDrawLesson();
    handInAfterTheLesson(111);

    takeGuidedQuest(113);
    playStarGateLesson();
    waitUntil([&] { return MapManager::getInstance()->getCurMapId() == world().idOfMap(MapNumber{5}); }, "the hall");
    travelTo(kSampleTown, kSampleStart);
    handInAfterTheLesson(113);

    // The guild's and the ladder's quests are none of the guide's: their rows are not pointed at.
    acceptAtChief("投身帮会");
    playGuildLesson();
    tap(frameTab(1).center());
    waitUntil([] { return !UiMgr::isOpen(kUiBackground); }, "the frame to close");
    handInAfterTheLesson(114);

    acceptAtChief("天梯争锋");
    playLadderLesson();
    press("onCloseBtn");
    waitUntil([] { return !UiMgr::isOpen(kUiLadder); }, "the ladder window to close");
    handInAfterTheLesson(149);

    acceptAtChief("精进武艺");
    handInAfterTheLesson(1031);
    playSkillLessonAfterTheLastQuest();
}

} // namespace
