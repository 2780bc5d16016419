// The guide's later lessons, each played to its end: the quest taken where the finger points, every pointer of the
// step in turn, the requests it leads to, the server's answers, and the quest handed in again.
#include "journeys/GuideJourney.h"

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

    playLessonsAfterTheMail();
}

} // namespace
