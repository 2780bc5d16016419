// A new character, from the greeting on, follows the guide's finger through the first quests: each step darkens all
// but one control, points at it and explains it, and nothing outside the hole takes a touch.
#include "journeys/GuideJourney.h"

namespace {

TEST_F(GuideJourney, TheFirstQuestIsTakenAndHandedInWhereTheFingerPoints) {
    keepGreeting = true;
    enterAsNewcomer();
    playFirstQuest();
}

TEST_F(GuideJourney, TheFightingLessonsPointAtTheSwipeTheSkillAndTheAutoFightButton) {
    progress().finished = {kFirstQuest};
    enterAsNewcomer();
    playFightingLessons();
}

TEST_F(GuideJourney, TheItemLessonsLeadThroughTheBagTheSettingsAndTheMount) {
    progress().finished = {kFirstQuest, kBoarQuest, kSkillQuest, kAutoFightQuest};
    enterAsNewcomer();
    playItemLessons();
}

TEST_F(GuideJourney, EveryWindowLessonPointsTheWayAndLeavingTheWorldMidStepLeavesEverythingWorking) {
    progress().finished = {kFirstQuest, kBoarQuest, kSkillQuest, kAutoFightQuest, 1009, 1027, 106, 107};
    const std::vector<WindowLesson> lessons = {
        {108, kGuideConsolidate, {{roleHead, ""}, {[] { return frameTab(7); }, "打开锻造"}}},
        {109,
         kGuideIdentify,
         {{roleHead, ""}, {[] { return frameTab(7); }, ""}, {[] { return forgingWindow().getJiandingLabRect(); }, ""}}},
        {124, kGuideIdentifyAgain, {{roleHead, ""}}},
        {116,
         kGuideEquipLevelUp,
         {{roleHead, ""}, {[] { return frameTab(7); }, ""}, {[] { return forgingWindow().getShengjiLabRect(); }, ""}}},
        {117,
         kGuideInlay,
         {{roleHead, ""}, {[] { return frameTab(7); }, ""}, {[] { return forgingWindow().getXiangqianLabPos(); }, ""}}},
        {119, kGuideMail, {{[] { return hudHooks().miniMap.getMailBtnPos(); }, "有新邮件，点开看看"}}},
        {110, kGuideFuben, {{groupShowButton, "展开更多功能"}, {[] { return groupButton(13); }, "打开副本"}}},
        {111, kGuideLuckyDraw, {{groupShowButton, "展开更多功能"}, {[] { return groupButton(14); }, "打开命运之轮"}}},
        {113, kGuideStarGate, {{groupShowButton, ""}, {[] { return groupButton(16); }, "打开星级之门"}}},
        {114, kGuideGuild, {{roleHead, ""}}},
        {149, kGuideLadder, {{groupShowButton, "展开更多功能"}, {[] { return groupButton(15); }, "打开天梯"}}},
    };
    enterAsNewcomer();
    inventory().give(kFirstWeapon);
    for (const WindowLesson& lesson : lessons) {
        SCOPED_TRACE(testing::Message() << "quest " << lesson.questId);
        // The guide points at the rows and the chief's buttons of its own quests only.
        const bool guided = guide().isQuestNeedGuide(lesson.questId);
        const std::string title = QuestMgr::getInstance()->getQuestDetailData(lesson.questId).title;
        if (guided) {
            expectPointer(kGuideTrace, traceRow(lesson.questId), "点击任务，自动前往");
            tapHole();
            waitUntil([] { return NPCTalkUi::isOpen(); }, "the village chief");
            expectPointer(kGuideNpcQuestBtn, NPCTalkUi::getTaskBtnPos(), "点这里接受任务");
            tapHole();
        } else {
            acceptAtChief(title);
        }
        for (const Pointer& pointer : lesson.pointers) {
            expectPointer(lesson.step, pointer.hole(), pointer.hint);
            tapHole();
        }
        wait(1);
        if (hasFailed())
            return;

        // Leaving the world in the middle of the step lets go of everything the step held.
        World::getInstance()->returnToSelectRole();
        waitText("选择角色");
        waitUntil([] { return guide().currentStep() == kGuideNone; }, "the world's close to end the step");
        const DropDragDelegate& cells = *DropDragDelegate::getInstance();
        EXPECT_TRUE(cells.dragEnabled && cells.clickEnabled && cells.doubleClickEnabled);
        playSelectedRole();

        // Back in the world the quest waits to be handed in.
        if (!guided) {
            EXPECT_EQ(guide().currentStep(), kGuideNone);
            handInAtChief(title + "(");
            continue;
        }
        expectPointer(kGuideTrace, traceRow(lesson.questId), "点击任务，自动前往");
        tapHole();
        waitUntil([] { return NPCTalkUi::isOpen(); }, "the village chief");
        expectPointer(kGuideNpcQuestBtn, NPCTalkUi::getTaskBtnPos(), "点这里完成任务");
        tapHole();
        expectRequest<NET_SIC_complete_quest>();
    }
}

TEST_F(GuideJourney, ClosingTheForgingWindowMidStepLetsItemTapsWorkAgain) {
    openForgingAtTheStrengtheningLesson();
    // The drag from the picker to the strengthening slot, with taps on cells held.
    expectPointer(kGuideConsolidate, guide().overlay()->hole1(), "把装备拖到这里");
    EXPECT_FALSE(guide().overlay()->hole2().empty());
    EXPECT_EQ(guide().overlay()->hole2(), forgingWindow().getQianghuaEquipRect());
    EXPECT_FALSE(DropDragDelegate::getInstance()->clickEnabled);

    // Crossing to the field closes every window.
    travelTo(kSampleField, {600, 600});
    waitUntil([] { return !UiMgr::isOpen(kUiStrengthen); }, "the forging window to close");
    expectPointer(kGuideTrace, traceRow(108), "点击任务，自动前往");
    const DropDragDelegate& cells = *DropDragDelegate::getInstance();
    EXPECT_TRUE(cells.dragEnabled && cells.clickEnabled && cells.doubleClickEnabled);
}

TEST_F(GuideJourney, AQuestWithoutARewardItemEndsTheStepThatNeedsIt) {
    // Quest 107's reward is the piece that the strengthening lesson drags; here it has none.
    progress().finished = {kFirstQuest, kBoarQuest, kSkillQuest, kAutoFightQuest, 1009, 1027, 106, 107};
    role().level = 1;
    role().exp = 0;
    role().newcomer = true;
    enterWorldAfter({"UPDATE QuestInfo SET num1 = 0, num2 = 0 WHERE qid = 107"});
    EXPECT_EQ(guideHooks().getFirstRewardItem(107), std::nullopt);
    EXPECT_EQ(guideHooks().getFirstRewardItem(9999), std::nullopt) << "a quest without a row";
    EXPECT_EQ(guideHooks().getFirstRewardItem(1000), std::nullopt) << "only experience";
    EXPECT_EQ(guideHooks().getFirstRewardItem(1009), kExpPill);

    tapHole();
    waitUntil([] { return NPCTalkUi::isOpen(); }, "the village chief");
    tapHole();
    expectPointer(kGuideConsolidate, roleHead(), "");
    tapHole();
    expectPointer(kGuideConsolidate, frameTab(7), "打开锻造");
    tapHole();
    waitUntil([] { return UiMgr::isOpen(kUiStrengthen); }, "the forging window");
    waitUntil([] { return guide().currentStep() == kGuideNone; }, "the step to end");
    EXPECT_FALSE(guide().overlay()->parent());
    EXPECT_TRUE(DropDragDelegate::getInstance()->clickEnabled);
}

TEST_F(GuideJourney, TheForgingLessonsPlayToTheirEnds) {
    progress().finished = {kFirstQuest, kBoarQuest, kSkillQuest, kAutoFightQuest, 1009, 1027, 106};
    enterAsNewcomer();
    // The weapon that the lessons work on, and the stones to strengthen it.
    takeGuidedQuest(107);
    handInGuidedQuest(107);
    playStrengtheningLesson();
    playIdentifyLesson(109, kGuideIdentify, kIdentifyStone, "把鉴定石拖到这里");
    playIdentifyLesson(124, kGuideIdentifyAgain, kSpareRing, "把材料拖到这里");
    playUpgradeLesson();
    playInlayLesson();
}

} // namespace
