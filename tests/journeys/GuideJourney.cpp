// A new character, from the greeting on, follows the guide's finger through the first quests: each step darkens all
// but one control, points at it and explains it, and nothing outside the hole takes a touch.
#include "journeys/GuideJourney.h"

namespace {

TEST_F(GuideJourney, TheFirstQuestIsTakenAndHandedInWhereTheFingerPoints) {
    keepGreeting = true;
    enterAsNewcomer();
    waitUntil([] { return WelcomeUi::isOpenWelcomeUi(); }, "the greeting");
    // The pointer is ready behind the greeting, but hidden.
    waitUntil([] { return guide().currentStep() == kGuideTrace; }, "the trace pointer");
    EXPECT_EQ(guide().tracedQuest(), kFirstQuest);
    EXPECT_FALSE(guide().overlay()->isVisible());

    press("onOkBtnPressed");
    waitUntil([] { return !mapCrossEffect::getInstance()->isRunning(); }, "the camera to come down");
    expectPointer(kGuideTrace, traceRow(kFirstQuest), "点击任务，自动前往");
    expectOutsideTouchesSwallowed();

    tapHole();
    waitUntil([] { return NPCTalkUi::isOpen(); }, "the village chief");
    expectPointer(kGuideNpcQuestBtn, NPCTalkUi::getTaskBtnPos(), "点这里接受任务");
    tapHole();
    expectRequest<NET_SIC_npc_accept_quest>();
    // Taken, and ready to be handed in at once: the row again, and then the chief's button.
    expectPointer(kGuideTrace, traceRow(kFirstQuest), "点击任务，自动前往");
    tapHole();
    waitUntil([] { return NPCTalkUi::isOpen(); }, "the village chief");
    expectPointer(kGuideNpcQuestBtn, NPCTalkUi::getTaskBtnPos(), "点这里完成任务");
    tapHole();
    expectRequest<NET_SIC_complete_quest>();
    waitText("小试牛刀");
    wait(0.5F);
    EXPECT_EQ(guide().currentStep(), kGuideNone) << "the next quest is none of the guide's";
}

TEST_F(GuideJourney, TheFightingLessonsPointAtTheSwipeTheSkillAndTheAutoFightButton) {
    progress().finished = {kFirstQuest};
    enterAsNewcomer();
    acceptAtChief("小试牛刀");

    // Beside the boar, the finger slides up the middle of the screen: the swipe that starts automatic fighting.
    tapPart("击败小野猪");
    const Vec2 centre = Rect::at({0, 0}, engine::screenSize()).center();
    const Rect lower{centre.x - 40, centre.y - 75, 80, 50};
    const Rect upper{centre.x - 40, centre.y + 25, 80, 50};
    expectPointer(kGuideSwipe, lower, uiText(2102));
    EXPECT_EQ(guide().overlay()->hole2(), upper);
    EXPECT_TRUE(guide().overlay()->mask2()->isVisible());
    expectOutsideTouchesSwallowed();
    drag(lower.center(), upper.center(), 0.3F);
    waitUntil([] { return AutoActionMgr::getInstance()->isAutoAction(); }, "automatic fighting");
    EXPECT_EQ(guide().currentStep(), kGuideNone);
    EXPECT_FALSE(guide().overlay()->parent());
    waitText("小试牛刀(完成)");
    AutoActionMgr::getInstance()->stop();
    handInAtChief("小试牛刀(完成)");

    // At the practice chest, the first skill of the bar.
    acceptAtChief("演武之道");
    tapPart("打开演武木箱");
    ShortCutUi* bar = UiMgr::getInstance()->getUi<ShortCutUi>();
    expectPointer(kGuideAttack, bar->getSkillBtnRect(0), "");
    expectOutsideTouchesSwallowed();
    tapHole();
    waitUntil([] { return guide().currentStep() == kGuideNone; }, "the skill to end the step");
    reachObjective(kSkillQuest);
    handInAtChief("演武之道(完成)");

    // And then the mini map's auto-fight button, which must act although a step runs.
    acceptAtChief("挂机之法");
    tapPart("再开演武木箱");
    expectPointer(kGuideAutoFight, hudHooks().miniMap.getHookBtnPos(), "");
    EXPECT_FALSE(AutoActionMgr::getInstance()->isAutoAction());
    tapHole();
    waitUntil([] { return AutoActionMgr::getInstance()->isAutoAction(); }, "automatic fighting");
    EXPECT_EQ(guide().currentStep(), kGuideNone);
}

TEST_F(GuideJourney, TheItemLessonsLeadThroughTheBagTheSettingsAndTheMount) {
    progress().finished = {kFirstQuest, kBoarQuest, kSkillQuest, kAutoFightQuest};
    enterAsNewcomer();
    const auto roleHead = [] { return hudHooks().portrait.getRoleHeadGuidePos(); };
    const auto tab = [](int number) { return UiBackground::getLabelPos(number); };
    const auto bagCell = [](ItemTypeId typeId) {
        return Package::getInstance()->getItemRect(Package::getInstance()->gotoItemPage(typeId));
    };

    // Handing in the pills: from the portrait to the bag, the pill, its use button and the settings' tab.
    acceptAtChief("灵丹妙药");
    handInAtChief("灵丹妙药(");
    expectPointer(kGuideUseItem, roleHead(), "点击头像，打开角色");
    tapHole();
    waitUntil([] { return UiMgr::isOpen(kUiRole); }, "the character window");
    expectPointer(kGuideUseItem, bagCell(kExpPill), "点开这粒经验丹");
    EXPECT_FALSE(DropDragDelegate::getInstance()->dragEnabled) << "only a tap on the cell is wanted";
    tapHole();
    waitUntil([] { return ItemTip::getInstace()->isOpen(); }, "the item tip");
    expectPointer(kGuideUseItem, ItemTip::getInstace()->getUseBtnPos(), "点击使用");
    tapHole();
    expectRequest<NET_SIC_use_item>();
    expectPointer(kGuideHookSet, tab(10), "打开设置");
    EXPECT_TRUE(DropDragDelegate::getInstance()->dragEnabled);
    tapHole();
    waitUntil([] { return UiMgr::isOpen(kUiHookSet); }, "the settings");
    HookSetUi* settings = UiMgr::getInstance()->getUi<HookSetUi>();
    expectPointer(kGuideHookSet, settings->getUseButton(), "设置危险时吃的药");
    tapHole();
    expectPointer(kGuideHookSet, settings->getItemPos(), "选一种药");
    tapHole();
    expectPointer(kGuideHookSet, tab(1), "设置好了，点这里返回");
    tapHole();
    waitUntil([] { return guide().currentStep() == kGuideNone; }, "the settings' step to end");
    EXPECT_FALSE(UiMgr::isOpen(kUiHookSet));

    // The first armour goes on from the bag.
    acceptAtChief("新手装备");
    handInAtChief("新手装备(");
    expectPointer(kGuideEquip, roleHead(), "");
    tapHole();
    waitUntil([] { return UiMgr::isOpen(kUiRole); }, "the character window");
    const ItemTypeId armour = 9101001;
    expectPointer(kGuideEquip, bagCell(armour), "");
    tapHole();
    expectPointer(kGuideEquip, EquipTipUi::getInstance()->getEquipbtnPos(), "点击装备");
    tapHole();
    expectRequest<NET_SIC_equip>();
    waitUntil([] { return DropDragDelegate::getInstance()->dragEnabled; }, "the drag lock's release");
    expectPointer(kGuideEquip, tab(1), "");
    tapHole();
    waitUntil([] { return guide().currentStep() != kGuideEquip; }, "the equip step to end");

    // Nothing points at the next row once the armour's step is over; the mount's quest is one of the guide's, so the
    // chief's button is pointed at, then the portrait, the tab and the button.
    EXPECT_EQ(guide().currentStep(), kGuideNone);
    tapPart("良驹相伴(可接)");
    waitUntil([] { return NPCTalkUi::isOpen(); }, "the village chief");
    expectPointer(kGuideNpcQuestBtn, NPCTalkUi::getTaskBtnPos(), "点这里接受任务");
    tapHole();
    expectPointer(kGuideCloak, roleHead(), "");
    tapHole();
    expectPointer(kGuideCloak, tab(8), "打开坐骑");
    tapHole();
    waitUntil([] { return UiMgr::isOpen(kUiMount); }, "the mount window");
    expectPointer(kGuideCloak, UiMgr::getInstance()->getUi<MountUi>()->getLevelUpBtn(), "喂养坐骑，提升等级");
    tapHole();
    expectRequest<NET_SIC_tog_ride>();
    expectPointer(kGuideCloak, tab(1), "");
    // Back out of the frame, the quest's row waits to be handed in.
    tapHole();
    expectPointer(kGuideTrace, traceRow(106), "点击任务，自动前往");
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
