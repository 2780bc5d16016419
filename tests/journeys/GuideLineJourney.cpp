// One new character follows the guide's finger through the whole new-player line, from the greeting to the skill
// lesson after its last quest: after each step the overlay, its hole and its hint are where the step puts them, and a
// touch outside the hole does nothing.
#include "combat/book/SkillUi.h"
#include "combat/skills/SkillMessages.h"
#include "journeys/GuideJourney.h"

namespace {

constexpr uint16_t kLastQuest = 1031;

class GuideLineJourney : public GuideJourney {
protected:
    /// A lesson after forging, through the pointers that lead to its window; leaving the world then ends the step,
    /// and back in it the quest is handed in.
    void playTheWayToTheWindow(const WindowLesson& lesson) {
        SCOPED_TRACE(testing::Message() << "quest " << lesson.questId);
        const bool guided = guide().isQuestNeedGuide(lesson.questId);
        const std::string title = QuestMgr::getInstance()->getQuestDetailData(lesson.questId).title;
        if (guided)
            takeGuidedQuest(lesson.questId);
        else
            acceptAtChief(title);
        for (const Pointer& pointer : lesson.pointers) {
            expectPointer(lesson.step, pointer.hole(), pointer.hint);
            expectOutsideTouchesSwallowed();
            tapHole();
        }
        World::getInstance()->returnToSelectRole();
        waitText("选择角色");
        playSelectedRole();
        if (guided)
            handInGuidedQuest(lesson.questId);
        else
            handInAtChief(title + "(");
    }
};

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

    const std::vector<WindowLesson> later = {
        {119, kGuideMail, {{[] { return hudHooks().miniMap.getMailBtnPos(); }, "有新邮件，点开看看"}}},
        {110, kGuideFuben, {{groupShowButton, "展开更多功能"}, {[] { return groupButton(13); }, "打开副本"}}},
        {111, kGuideLuckyDraw, {{groupShowButton, "展开更多功能"}, {[] { return groupButton(14); }, "打开命运之轮"}}},
        {113, kGuideStarGate, {{groupShowButton, ""}, {[] { return groupButton(16); }, "打开星级之门"}}},
        {114, kGuideGuild, {{roleHead, ""}}},
        {149, kGuideLadder, {{groupShowButton, "展开更多功能"}, {[] { return groupButton(15); }, "打开天梯"}}},
    };
    for (const WindowLesson& lesson : later) {
        if (!hasFailed())
            playTheWayToTheWindow(lesson);
    }

    // The last quest of the line hands the character over to the skill window.
    const std::string title = QuestMgr::getInstance()->getQuestDetailData(kLastQuest).title;
    acceptAtChief(title);
    handInAtChief(title + "(");
    expectPointer(kGuideSkillLevelUp, roleHead(), "");
    expectOutsideTouchesSwallowed();
    tapHole();
    expectPointer(kGuideSkillLevelUp, frameTab(4), "打开技能");
    tapHole();
    waitUntil([] { return UiMgr::isOpen(kUiSkill); }, "the skill window");
    const SkillUi& skills = *UiMgr::getInstance()->getUi<SkillUi>();
    expectPointer(kGuideSkillLevelUp, skills.getLevelUpBtnPos(), "提升技能等级");
    expectOutsideTouchesSwallowed();
    tapHole();
    expectRequest<NET_SIC_level_up_skill>();
    // The server's answer ends the lesson.
    waitUntil([] { return guide().currentStep() == kGuideNone; }, "the skill lesson to end");
    EXPECT_FALSE(guide().overlay()->parent());
}

} // namespace
