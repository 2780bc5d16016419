// However a guide step is left in its middle, by the guide's stop or by leaving the world, nothing of it stays: the
// overlay is gone and the cells, the heads-up display's buttons and the map take every touch again.
#include "items/inventory/ItemMessages.h"
#include "journeys/GuideJourney.h"

namespace {

/// The new-player line in the order in which its quests are offered.
const std::vector<QuestId> kLine = {1000, 1001, 1004, 1005, 1009, 1027, 106, 107, 108, 109,
                                    124,  116,  117,  119,  110,  111,  113, 114, 149, 1031};

/// The quests of the line before the given one.
std::set<QuestId> lineBefore(QuestId quest) {
    // The range ends just before the given quest, so 1004 gives {1000, 1001} and the first quest,
    // 1000, gives an empty set. A quest that is not in kLine would give the whole line, so each
    // quest used in kSteps must be listed there.
    return {kLine.begin(), std::ranges::find(kLine, quest)};
}

// StopGuide ends the step while the player stays in the world with the windows still open.
// LeaveWorld returns to the role selection and enters the world again.
enum class Leaving { StopGuide, LeaveWorld };

// Declared ahead because StepInTheMiddle holds a pointer to one of its methods, while the class
// itself needs StepInTheMiddle complete for its test parameter.
class GuideStopJourney;

struct StepInTheMiddle {
    // Becomes the first half of the test's name, so it must be unique in kSteps and hold only
    // characters that GoogleTest accepts there.
    const char* name;
    /// The quest whose start leads to the step.
    QuestId quest;
    // The value that currentStep() must reach after the play, before the step may be cut short.
    int step;
    /// Plays from the entry into the world to the middle of the step.
    void (GuideStopJourney::*reach)();
    /// The window that the step's middle has open, which its own button closes after the guide's stop.
    eWroldChildTag leftOpen;
};

// Each test gets one row of kSteps and one way of leaving. The public methods each play one lesson
// up to its middle and stop there; the test body calls them through the row's pointer, which is
// why they are public.
class GuideStopJourney : public GuideJourney, public testing::WithParamInterface<std::tuple<StepInTheMiddle, Leaving>> {
protected:
    static constexpr ItemTypeId kFirstArmour = 9101001;
    static constexpr int kBackTab = 1;
    static constexpr int kForgingTab = 7;

    // Makes the given quest the next one of the line. Progress and role are set before the world
    // is entered, because they describe the character that enters; the weapon and the armour are
    // handed over afterwards, for the lessons that work on a piece of equipment.
    void enterBefore(QuestId quest) {
        progress().finished = lineBefore(quest);
        // The first dungeon asks for more than a new character's level.
        role().level = 20;
        role().exp = 0;
        role().newcomer = true;
        enterWorld();
        inventory().give(kFirstWeapon);
        inventory().give(kFirstArmour);
    }

    /// Closes what the step left open through its own buttons, as a player would.
    void closeThroughItsButton(eWroldChildTag tag) {
        // Rows with kUiNone leave no window behind, and a window that has already gone needs no
        // tap.
        if (tag == kUiNone || !UiMgr::isOpen(tag))
            return;
        // The character, settings, mount and forging pages sit in one shared frame, which closes
        // through its back tab. A window outside the frame, such as the mail or the chief's talk,
        // has a close button of its own.
        if (tag == kUiBackground || UiMgr::isOpen(kUiBackground))
            tap(frameTab(kBackTab).center());
        else
            press("onCloseBtn");
        waitUntil([tag] { return !UiMgr::isOpen(tag); }, "the window to close through its button");
    }

    /// Nothing of the guide holds a touch any more: the map walks, a button of the mini map opens its window, and a bag
    /// cell takes a drag, a double tap and a tap.
    void expectEverythingWorks() {
        // The state is checked first and the touches after it, so that a failure tells whether the
        // guide still held something or a touch merely went astray. The overlay object itself
        // outlives the step; only its parent must be gone.
        EXPECT_EQ(guide().currentStep(), kGuideNone);
        ASSERT_TRUE(guide().overlay());
        EXPECT_FALSE(guide().overlay()->parent()) << "the overlay is gone";
        const DropDragDelegate& cells = *DropDragDelegate::getInstance();
        EXPECT_TRUE(cells.dragEnabled && cells.clickEnabled && cells.doubleClickEnabled);

        // The touch lands 120 units to the right of the player. A change of position of whatever
        // size is enough, so the player need not arrive.
        const Vec2 standing = localPlayer()->getPosition();
        tap(onScreen(standing + Vec2(120, 0)));
        waitUntil([&] { return localPlayer()->getPosition() != standing; },
                  "the player to walk where the map was touched");

        tap(hudHooks().miniMap.getMailBtnPos().center());
        waitUntil([] { return UiMgr::isOpen(kUiMail); }, "the mail window");
        press("onCloseBtn");
        waitUntil([] { return !UiMgr::isOpen(kUiMail); }, "the mail window to close");

        // Given only now, because the lesson may have used up or never given these items, and the
        // drag needs two different cells that are both filled.
        inventory().give(kPotion, 5);
        inventory().give(kExpPill, 2);
        tap(roleHead().center());
        waitUntil([] { return UiMgr::isOpen(kUiRole); }, "the character window");
        Package& bag = *Package::getInstance();
        const ItemCell potion = bag.gotoItemPage(kPotion);
        const ItemCell pill = bag.gotoItemPage(kExpPill);
        ASSERT_NE(potion, kNoCell);
        ASSERT_NE(pill, kNoCell);
        drag(bag.getItemRect(potion).center(), bag.getItemRect(pill).center(), 0.3F);
        // The request proves that the drag went from cell to cell: with dragEnabled still held by
        // a step it would not come.
        expectRequest<NET_SIC_item_position_change>();
        wait(1);
        // The drag has just moved the potion, so its cell is looked up again instead of using the
        // old one.
        const ItemCell potionAgain = bag.gotoItemPage(kPotion);
        doubleTap(bag.getItemRect(potionAgain).center());
        expectRequest<NET_SIC_use_item>();
        wait(1);
        // The single tap comes last because it leaves the item tip open over the window.
        tap(bag.getItemRect(bag.gotoItemPage(kExpPill)).center());
        waitUntil([] { return ItemTip::getInstace()->isOpen(); }, "the item tip");
    }

public:
    // The middles of the steps, each reached as the line reaches it.

    void traceRowOfTheFirstQuest() { expectPointer(kGuideTrace, traceRow(kFirstQuest), "点击任务，自动前往"); }

    // Goes on from the trace row: the tap in the hole sends the player to the chief, whose quest
    // button is the next thing pointed at. Both steps therefore belong to quest 1000.
    void chiefsButtonOfTheFirstQuest() {
        traceRowOfTheFirstQuest();
        tapHole();
        waitUntil([] { return NPCTalkUi::isOpen(); }, "the village chief");
        expectPointer(kGuideNpcQuestBtn, NPCTalkUi::getTaskBtnPos(), "点这里接受任务");
    }

    // Checks no pointer of its own. That the swipe step has come is established by the test's wait
    // for the row's step.
    void swipeBesideTheBoar() {
        acceptAtChief("小试牛刀");
        tapPart("击败小野猪");
    }

    void skillAtTheChest() {
        acceptAtChief("演武之道");
        tapPart("打开演武木箱");
    }

    void autoFightAtTheChest() {
        acceptAtChief("挂机之法");
        tapPart("再开演武木箱");
    }

    // The lesson starts when the quest is handed in, not when it is accepted. It then leads from
    // the portrait to the pill's cell in the bag and stops before the pill is tapped.
    void pillInTheBag() {
        acceptAtChief("灵丹妙药");
        handInAtChief("灵丹妙药(");
        expectPointer(kGuideUseItem, roleHead(), "点击头像，打开角色");
        tapHole();
        waitUntil([] { return UiMgr::isOpen(kUiRole); }, "the character window");
        expectPointer(kGuideUseItem,
                      Package::getInstance()->getItemRect(Package::getInstance()->gotoItemPage(kExpPill)),
                      "点开这粒经验丹");
        EXPECT_FALSE(DropDragDelegate::getInstance()->dragEnabled) << "the step holds the drag";
    }

    // Continues the pill's lesson instead of taking a new quest: the first tap opens the item tip,
    // the second follows the hole in it, and the guide then passes to the settings step by itself.
    // This is why quest 1009 has two rows in kSteps.
    void potionOfTheSettings() {
        pillInTheBag();
        tapHole();
        waitUntil([] { return ItemTip::getInstace()->isOpen(); }, "the item tip");
        tapHole();
        expectPointer(kGuideHookSet, frameTab(10), "打开设置");
        tapHole();
        waitUntil([] { return UiMgr::isOpen(kUiHookSet); }, "the settings");
    }

    // Stops with the bag open and the armour untouched, which is where the step keeps drags
    // switched off.
    void armourInTheBag() {
        acceptAtChief("新手装备");
        handInAtChief("新手装备(");
        expectPointer(kGuideEquip, roleHead(), "");
        tapHole();
        waitUntil([] { return UiMgr::isOpen(kUiRole); }, "the character window");
        EXPECT_FALSE(DropDragDelegate::getInstance()->dragEnabled) << "the step holds the drag";
    }

    // The mount is reached in two taps, first the portrait and then tab 8 of the frame, and the
    // step is left with the mount window open inside that frame.
    void mountWindow() {
        takeGuidedQuest(106);
        expectPointer(kGuideCloak, roleHead(), "");
        tapHole();
        expectPointer(kGuideCloak, frameTab(8), "打开坐骑");
        tapHole();
        waitUntil([] { return UiMgr::isOpen(kUiMount); }, "the mount window");
    }

    /// From the chief's button to the forging window, through the portrait and the frame's tab.
    void forgingWindowFor(QuestId quest, int step) {
        // The step is passed in because the same two taps serve several lessons, and each pointer
        // must belong to the lesson under test.
        takeGuidedQuest(quest);
        expectPointer(step, roleHead(), "");
        tapHole();
        waitUntil([] { return UiMgr::isOpen(kUiBackground); }, "the frame");
        // Only the strengthening lesson has words at this tab; the others point at it with an
        // empty hint.
        expectPointer(step, frameTab(kForgingTab), step == kGuideConsolidate ? "打开锻造" : "");
        tapHole();
        waitUntil([] { return UiMgr::isOpen(kUiStrengthen); }, "the forging window");
    }

    // This lesson teaches a drag, so it holds back taps on cells, the reverse of the pill and
    // armour lessons, which teach a tap and hold back the drag.
    void dragToTheStrengtheningSlot() {
        forgingWindowFor(108, kGuideConsolidate);
        expectPointer(kGuideConsolidate, guide().overlay()->hole1(), "把装备拖到这里");
        EXPECT_FALSE(DropDragDelegate::getInstance()->clickEnabled) << "the step holds taps on cells";
    }

    void dragToTheIdentifyingSlot() {
        forgingWindowFor(109, kGuideIdentify);
        expectPointer(kGuideIdentify, forgingWindow().getJiandingLabRect(), "");
        tapHole();
        // A second hole appears only when the step asks for a drag, one hole being the start and
        // the other the target. Waiting for it makes sure that the tap on the tab label has taken
        // effect.
        waitUntil([] { return !guide().overlay()->hole2().empty(); }, "the drag from the picker");
        EXPECT_FALSE(DropDragDelegate::getInstance()->clickEnabled) << "the step holds taps on cells";
    }

    // Stops at the portrait before anything is opened, so its row in kSteps names no window to
    // close.
    void startSecondIdentifying() {
        takeGuidedQuest(124);
        expectPointer(kGuideIdentifyAgain, roleHead(), "");
    }

    // The same path as the identifying lesson, through the upgrade label, up to the drag from the
    // picker.
    void dragToTheUpgradeSlot() {
        forgingWindowFor(116, kGuideEquipLevelUp);
        expectPointer(kGuideEquipLevelUp, forgingWindow().getShengjiLabRect(), "");
        tapHole();
        waitUntil([] { return !guide().overlay()->hole2().empty(); }, "the drag from the picker");
        EXPECT_FALSE(DropDragDelegate::getInstance()->clickEnabled) << "the step holds taps on cells";
    }

    // The label is pointed at but not tapped, so the step is cut short with the forging window
    // open on another lesson's ground: no drag has begun yet.
    void inlayTabLabel() {
        forgingWindowFor(117, kGuideInlay);
        expectPointer(kGuideInlay, forgingWindow().getXiangqianLabPos(), "");
    }

    void firstMail() {
        takeGuidedQuest(119);
        tapHole();
        waitUntil([] { return UiMgr::isOpen(kUiMail); }, "the mail window");
        expectPointer(kGuideMail, guideHooks().getItemRect(0), "选中这封邮件");
    }

    // The group of buttons is unfolded but the dungeon button is not tapped, so no window is open
    // when the step ends.
    void dungeonButton() {
        takeGuidedQuest(110);
        showGroupThroughTheHole(kGuideFuben, "展开更多功能");
        expectPointerHintedLeft(kGuideFuben, groupButton(kDungeonButton), "打开副本");
    }

    void freeDraw() {
        takeGuidedQuest(111);
        openFromTheGroup(kGuideLuckyDraw, "展开更多功能", kLuckyDrawButton, "打开命运之轮", kUiTianming);
        expectPointer(kGuideLuckyDraw, guideHooks().getFreeBtnPos(), "免费转一次");
    }

    void firstStarGate() {
        takeGuidedQuest(113);
        openFromTheGroup(kGuideStarGate, "", kStarGateButton, "打开星级之门", kUiInstance);
        expectPointer(kGuideStarGate, guideHooks().getJoinBtnRect(0), "选择第一道星门");
    }

    // The frame is open while its guild tab is still untapped, so the frame is what remains to be
    // closed.
    void guildTab() {
        acceptAtChief("投身帮会");
        expectPointer(kGuideGuild, roleHead(), "");
        tapHole();
        expectPointer(kGuideGuild, frameTab(5), "打开帮会");
    }

    void singleMatch() {
        acceptAtChief("天梯争锋");
        openFromTheGroup(kGuideLadder, "展开更多功能", kLadderButton, "打开天梯", kUiLadder);
        expectPointer(kGuideLadder, guideHooks().getDanRenPiPeBtnRect(), "单人匹配");
    }

    // The quest has to be handed in before the guide points at the portrait; the play then goes on
    // through tab 4 to the skill window.
    void skillLevelUpButton() {
        acceptAtChief("精进武艺");
        handInAfterTheLesson(1031);
        expectPointer(kGuideSkillLevelUp, roleHead(), "");
        tapHole();
        expectPointer(kGuideSkillLevelUp, frameTab(4), "打开技能");
        tapHole();
        waitUntil([] { return UiMgr::isOpen(kUiSkill); }, "the skill window");
    }
};

// The 21 rows run with both ways of leaving, which makes 42 tests. Each row's step, play and open
// window must agree: a wrong step lets the wait in the test time out, and a wrong window leaves
// the real one lying over the map.
const StepInTheMiddle kSteps[] = {
    {"TraceRow", 1000, kGuideTrace, &GuideStopJourney::traceRowOfTheFirstQuest, kUiNone},
    {"ChiefsButton", 1000, kGuideNpcQuestBtn, &GuideStopJourney::chiefsButtonOfTheFirstQuest, kUiNpcTalk},
    {"Swipe", 1001, kGuideSwipe, &GuideStopJourney::swipeBesideTheBoar, kUiNone},
    {"AttackButtons", 1004, kGuideAttack, &GuideStopJourney::skillAtTheChest, kUiNone},
    {"AutoFightButton", 1005, kGuideAutoFight, &GuideStopJourney::autoFightAtTheChest, kUiNone},
    {"UseItem", 1009, kGuideUseItem, &GuideStopJourney::pillInTheBag, kUiBackground},
    {"AutoPlaySettings", 1009, kGuideHookSet, &GuideStopJourney::potionOfTheSettings, kUiBackground},
    {"Equip", 1027, kGuideEquip, &GuideStopJourney::armourInTheBag, kUiBackground},
    {"Mount", 106, kGuideCloak, &GuideStopJourney::mountWindow, kUiBackground},
    {"Strengthen", 108, kGuideConsolidate, &GuideStopJourney::dragToTheStrengtheningSlot, kUiBackground},
    {"Identify", 109, kGuideIdentify, &GuideStopJourney::dragToTheIdentifyingSlot, kUiBackground},
    {"IdentifyAgain", 124, kGuideIdentifyAgain, &GuideStopJourney::startSecondIdentifying, kUiNone},
    {"Upgrade", 116, kGuideEquipLevelUp, &GuideStopJourney::dragToTheUpgradeSlot, kUiBackground},
    {"Inlay", 117, kGuideInlay, &GuideStopJourney::inlayTabLabel, kUiBackground},
    {"Mail", 119, kGuideMail, &GuideStopJourney::firstMail, kUiMail},
    {"Dungeon", 110, kGuideFuben, &GuideStopJourney::dungeonButton, kUiNone},
    {"LuckyDraw", 111, kGuideLuckyDraw, &GuideStopJourney::freeDraw, kUiTianming},
    {"StarGate", 113, kGuideStarGate, &GuideStopJourney::firstStarGate, kUiInstance},
    {"Guild", 114, kGuideGuild, &GuideStopJourney::guildTab, kUiBackground},
    {"Ladder", 149, kGuideLadder, &GuideStopJourney::singleMatch, kUiLadder},
    {"SkillLevelUp", 1031, kGuideSkillLevelUp, &GuideStopJourney::skillLevelUpButton, kUiBackground},
};

TEST_P(GuideStopJourney, NothingOfTheStepOutlivesItsEnd) {
    const auto& [middle, leaving] = GetParam();
    enterBefore(middle.quest);
    (this->*middle.reach)();
    // A play that failed has not reached the step, so the test ends here rather than report
    // follow-up failures about a guide that was never in its middle.
    waitUntil([&] { return guide().currentStep() == middle.step; }, "the middle of the step");
    if (hasFailed())
        return;

    // The overlay holds every touch outside its hole, so the stop and the leaving come as their callers make them.
    if (leaving == Leaving::StopGuide) {
        // The step after the stop lets the game run on before the windows are touched. The windows
        // stay open after the stop, so closing them by their own buttons also shows that these
        // take touches again.
        guide().stopGuide();
        step();
        closeThroughItsButton(middle.leftOpen);
    } else {
        World::getInstance()->returnToSelectRole();
        waitText("选择角色");
        waitUntil([] { return guide().currentStep() == kGuideNone; }, "the world's close to end the step");
        // Back in the world with the whole line behind it, the guide has nothing more to show.
        progress().open.clear();
        // The set now holds all of kLine, and the open quests were cleared before it, so the quest
        // accepted during the play cannot start its lesson again on entry.
        progress().finished = {kLine.begin(), kLine.end()};
        playSelectedRole();
    }
    expectEverythingWorks();
}

INSTANTIATE_TEST_SUITE_P(EveryStep, GuideStopJourney,
                         testing::Combine(testing::ValuesIn(kSteps),
                                          testing::Values(Leaving::StopGuide, Leaving::LeaveWorld)),
                         [](const auto& info) {
                             // Joins the row's name and the way of leaving, so the row "Swipe"
                             // yields SwipeStoppedByTheGuide and SwipeLeftWithTheWorld.
                             const bool stopped = std::get<Leaving>(info.param) == Leaving::StopGuide;
                             return std::string(std::get<StepInTheMiddle>(info.param).name) +
                                    (stopped ? "StoppedByTheGuide" : "LeftWithTheWorld");
                         });

} // namespace
