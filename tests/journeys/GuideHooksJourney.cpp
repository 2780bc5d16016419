// What the windows and the quest trace do while a step of the new-player guide runs: the buttons that rest, the
// controls that end the step, and the trace pointer that follows its row.
#include "app/hud/Hud.h"
#include "combat/autoplay/AutoActionMgr.h"
#include "combat/bar/ShortCutUi.h"
#include "combat/book/SkillUi.h"
#include "combat/skills/SkillMessages.h"
#include "foundation/text/StringMgr.h"
#include "journeys/QuestJourney.h"
#include "quests/guide/GuideHooks.h"
#include "quests/guide/GuideNode.h"
#include "quests/guide/NewPlayerGuider.h"
#include "quests/ladder/LadderMessages.h"
#include "quests/ladder/LadderMgr.h"
#include "quests/ladder/LadderQueueUiLayer.h"
#include "quests/log/QuestMessages.h"
#include "quests/log/QuestMgr.h"
#include "quests/talk/NPCTalkUi.h"
#include "ui/windows/UiMgr.h"
#include "world/roles/RoleRegistry.h"

namespace {

constexpr uint16_t kFirstQuest = 1000;
/// The main quest that a new character finds offered above the guide's first quest.
constexpr uint16_t kFirstMainQuest = 11;
constexpr auto kTownName = "桃源镇";

/// A quest of the guide's, which a test makes count a young boar, as quest 1001 does.
constexpr uint16_t kCountedQuest = 107;
/// The line's last quest, whose hand-in starts the lesson of the skill window.
constexpr uint16_t kSkillQuest = 1031;
/// The material of a warrior's first skill at level 1.
constexpr ItemTypeId kFirstSkillPage = 1300037;
/// High enough for the ladder.
constexpr int kLadderLevel = 30;
/// The whole new-player line up to its last quest, which is none of the guide's.
const std::set<QuestId> kLineDone = {1000, 1001, 1004, 1005, 1009, 1027, 106, 107, 108, 109,
                                     124,  116,  117,  119,  110,  111,  113, 114, 149};

NewPlayerGuider& guide() {
    return *NewPlayerGuider::getInstance();
}

LadderMgr& ladder() {
    return *LadderMgr::getInstance();
}

class GuideHooksJourney : public QuestJourney {
protected:
    /// A character made on the role screen of this run, which the stand-in server leads through its first quests.
    void enterAsNewcomer(int level = 1) {
        role().level = level;
        role().exp = 0;
        role().newcomer = true;
        enterWorld();
    }

    /// The server takes a quest of the guide's for the player, which starts its step.
    void startStepOf(uint16_t questId, int step) {
        send(NET_SIS_accept_quest{.questId = questId, .result = QuestResult::Success});
        waitUntil([step] { return guide().currentStep() == step; }, "the quest's step");
    }

    /// Hides the pointer of the running step, as the greeting does, so that touches reach what lies below it.
    static void hidePointer() { guide().showGuider(false); }

    static Rect traceRow(uint16_t questId) { return guideHooks().getGuidePos(questId).value_or(Rect{}); }
    static std::string titleOf(uint16_t questId) { return QuestMgr::getInstance()->getQuestDetailData(questId).title; }

    void expectStepEnded(std::string_view after) {
        waitUntil([] { return guide().currentStep() == kGuideNone; }, after);
        EXPECT_FALSE(guide().overlay()->parent()) << after;
    }

    /// Out of the ladder's queue again, before a match is found.
    void leaveQueue(std::string_view selector) {
        if (!waitUntil([] { return ladder().queued; }, "the ladder's queue"))
            return;
        press(selector);
        waitUntil([] { return !ladder().queued; }, "the ladder's queue to be left");
    }
};

TEST_F(GuideHooksJourney, TheMiniMapAndTraceButtonsRestWhileAStepRunsAndActOnceItEnds) {
    enterAsNewcomer();
    waitUntil([] { return guide().currentStep() == kGuideTrace; }, "the trace pointer");
    hidePointer();
    const std::string firstRow = titleOf(kFirstQuest);

    struct Button {
        const char* selector;
        std::function<bool()> acted;
        /// Puts back what the button did.
        std::function<void()> undo;
    };
    const std::vector<Button> buttons = {
        {"rankPressed", [] { return UiMgr::isOpen(kUiRank); }, [] { UiMgr::getInstance()->closeAllOpendUi(); }},
        {"onYouJianBtn", [] { return UiMgr::isOpen(kUiMail); }, [] { UiMgr::getInstance()->closeAllOpendUi(); }},
        {"onHookPressed", [] { return AutoActionMgr::getInstance()->isAutoAction(); },
         [] { AutoActionMgr::getInstance()->stop(); }},
        {"onShowMapBtn", [this] { return !hasText(kTownName); }, [this] { press("onShowMapBtn"); }},
        {"onHideBtnPressed", [this, firstRow] { return !hasText(firstRow); }, [this] { press("onShowBtnPressed"); }},
    };
    for (const Button& button : buttons) {
        press(button.selector);
        wait(1);
        EXPECT_FALSE(button.acted()) << button.selector << " acts while the trace pointer runs";
    }
    EXPECT_EQ(guide().currentStep(), kGuideTrace);

    // The attack button of the skill bar ends any step.
    tap(UiMgr::getInstance()->getUi<ShortCutUi>()->getAttackBtnRect().center());
    expectStepEnded("the attack button to end the step");
    for (const Button& button : buttons) {
        press(button.selector);
        waitUntil(button.acted, button.selector);
        button.undo();
        wait(1);
    }
}

TEST_F(GuideHooksJourney, TheTracePointerFollowsItsRowAndEndsWhenTheRowGoes) {
    enterAsNewcomer();
    waitUntil([] { return guide().currentStep() == kGuideTrace; }, "the trace pointer");
    const Rect before = guide().overlay()->hole1();
    ASSERT_EQ(before, traceRow(kFirstQuest));

    // The row above goes, and the pointer moves up with the guide's row.
    send(NET_SIS_delete_quest{.questId = kFirstMainQuest, .result = QuestResult::Success});
    waitTextGone(titleOf(kFirstMainQuest));
    EXPECT_EQ(guide().currentStep(), kGuideTrace);
    EXPECT_NE(guide().overlay()->hole1(), before) << "the row has moved";
    EXPECT_EQ(guide().overlay()->hole1(), traceRow(kFirstQuest));
    EXPECT_EQ(guide().tracedQuest(), kFirstQuest);

    // Its own row goes, and with it the pointer.
    send(NET_SIS_delete_quest{.questId = kFirstQuest, .result = QuestResult::Success});
    expectStepEnded("the traced row to go");
}

TEST_F(GuideHooksJourney, TheControlsThatLeadAwayEndTheStep) {
    progress().finished = kLineDone;
    enterAsNewcomer(kLadderLevel);
    EXPECT_EQ(guide().currentStep(), kGuideNone) << "the line's last quest is none of the guide's";

    struct Control {
        uint16_t questId;
        int step;
        /// Brings the control to the screen.
        std::function<void()> show;
        std::function<void()> press;
        /// Puts back what the control did.
        std::function<void()> undo;
    };
    const auto nothing = [] {};
    const std::vector<Control> controls = {
        // The dungeon list's challenge, also when the dungeon refuses the player's level.
        {110, kGuideFuben, [this] { openWindow(kUiDuplicate); },
         [this] {
             press("onDowBtn");
             press("onTiaoZhanBtn");
             waitText(uiText(238));
         },
         [] { UiMgr::getInstance()->closeAllOpendUi(); }},
        // Both match buttons of the ladder window.
        {111, kGuideLuckyDraw, [this] { openWindow(kUiLadder); }, [this] { press("onDanRenPiPeBtn"); },
         [this] {
             leaveQueue("onDanRenPiPeBtn");
             UiMgr::getInstance()->closeAllOpendUi();
         }},
        {113, kGuideStarGate, [this] { openWindow(kUiLadder); }, [this] { press("onZuDuiPiPeBtn"); },
         [this] {
             leaveQueue("onZuDuiPiPeBtn");
             UiMgr::getInstance()->closeAllOpendUi();
         }},
        // A row of an NPC's menu.
        {114, kGuideGuild, [this] { talkTo(kElder); }, [this] { tap(NPCTalkUi::getTalkItemRect(0).center()); },
         [] { NPCTalkUi::close(); }},
        // A row of the trace, which starts the travel to its quest's NPC.
        {110, kGuideFuben, nothing, [this] { tapPart(titleOf(kFirstMainQuest)); },
         [this] {
             waitUntil([] { return NPCTalkUi::isOpen(); }, "the way to the village chief");
             NPCTalkUi::close();
         }},
        // The instance window's join button, which leads to the instance.
        {149, kGuideLadder, [this] { openWindow(kUiInstance); }, [this] { press("onJoinBtn"); }, nothing},
    };
    for (const Control& control : controls) {
        SCOPED_TRACE(testing::Message() << "quest " << control.questId);
        startStepOf(control.questId, control.step);
        // A window that the step follows lays the pointer on again as it opens.
        hidePointer();
        control.show();
        wait(0.5F);
        hidePointer();
        control.press();
        // At once: a ladder match that follows would end the step by itself.
        wait(0.5F);
        EXPECT_EQ(guide().currentStep(), kGuideNone);
        EXPECT_FALSE(guide().overlay()->parent());
        control.undo();
        // Handed in, which opens the next quest of the line.
        send(NET_SIS_complete_quest{.questId = control.questId, .result = QuestResult::Success});
        wait(1);
        if (hasFailed())
            return;
    }
}

TEST_F(GuideHooksJourney, TheVersusScreenOfALadderMatchEndsTheStep) {
    progress().finished = kLineDone;
    enterAsNewcomer(kLadderLevel);
    openWindow(kUiLadder);
    press("onDanRenPiPeBtn");
    expectRequest<NET_SIC_1v1_apply>();
    UiMgr::getInstance()->closeAllOpendUi();
    // While the player waits for a match, a quest of the guide's starts its step.
    startStepOf(110, kGuideFuben);
    EXPECT_TRUE(guide().overlay()->parent());
    waitUntil([] { return LadderQueueUiLayer::isopen(); }, "the versus screen");
    EXPECT_EQ(guide().currentStep(), kGuideNone);
    EXPECT_FALSE(guide().overlay()->parent());
}

TEST_F(GuideHooksJourney, TheSkillWindowRaisesASkillWithoutAskingOnlyAtTheSkillStep) {
    progress().finished = kLineDone;
    enterAsNewcomer(kLadderLevel);
    inventory().takeAll();
    inventory().give(kFirstSkillPage, 2);
    send(NET_SIS_complete_quest{.questId = kSkillQuest, .result = QuestResult::Success});
    waitUntil([] { return guide().currentStep() == kGuideSkillLevelUp; }, "the skill step");
    openWindow(kUiSkill);
    waitText("2/1");
    const Rect button = UiMgr::getInstance()->getUi<SkillUi>()->getLevelUpBtnPos();
    EXPECT_EQ(guide().overlay()->hole1(), button);

    tap(button.center());
    EXPECT_EQ(expectRequest<NET_SIC_level_up_skill>().baseId, 10102U);
    EXPECT_FALSE(hasText("是否消耗")) << "no question at the skill step";
    expectStepEnded("the raised skill to end the step");

    // Once the step is over, the window asks first again.
    press("studyBtnPressed");
    waitText("是否消耗1初级技能残页");
    expectNoRequest<NET_SIC_level_up_skill>();
}

TEST_F(GuideHooksJourney, AGuideQuestWhoseCountIsReachedPointsAtItsRowWhenNoStepRuns) {
    progress().finished = {1000, 1001, 1004, 1005, 1009, 1027, 106};
    role().level = 1;
    role().exp = 0;
    role().newcomer = true;
    enterWorldAfter(
        {"UPDATE QuestInfo SET auto = 0, attack_id = 2000050, target = '击败小野猪 %d/1|001' WHERE qid = 107"});
    waitUntil([] { return guide().currentStep() == kGuideTrace; }, "the trace pointer");
    send(NET_SIS_accept_quest{.questId = kCountedQuest, .result = QuestResult::Success});
    waitText("击败小野猪 0/1");
    hidePointer();
    tap(UiMgr::getInstance()->getUi<ShortCutUi>()->getAttackBtnRect().center());
    expectStepEnded("the attack button to end the step");

    progress().open[kCountedQuest] = 1;
    send(NET_SIS_quest_update_kill_creature{.questId = kCountedQuest, .count = 1});
    waitUntil([] { return guide().currentStep() == kGuideTrace; }, "the pointer on the counted row");
    EXPECT_EQ(guide().tracedQuest(), kCountedQuest);
    EXPECT_EQ(guide().overlay()->hole1(), traceRow(kCountedQuest));
}

} // namespace
