// Leads a new player, step by step, through the first quests and windows. Quest events start a step; the step darkens
// the screen but for one control, points at it and follows the player from window to window until the task is done,
// then points at the quest's row in the trace. The guide changes no game state itself and saves nothing.
#pragma once

#include "foundation/EngineNames.h"
#include "foundation/GameTypes.h"

#include <map>
#include <set>
#include <vector>

class GuideNode;

/// The steps; windows read the current one to refuse what would lead the player astray.
enum GuideStep : int {
    kGuideNone = -1,
    kGuideTrace = 0,
    kGuideNpcQuestBtn = 1,
    kGuideMail = 2,
    kGuideCloak = 3,
    kGuideEquip = 4,
    kGuideConsolidate = 5,
    kGuideIdentify = 6,
    kGuideIdentifyAgain = 7,
    kGuideFuben = 8,
    kGuideEquipLevelUp = 9,
    kGuideSkillLevelUp = 10,
    kGuideGuild = 14,
    kGuideLuckyDraw = 17,
    kGuideAutoFight = 21,
    kGuideStarGate = 22,
    kGuideAttack = 23,
    kGuideUseItem = 24,
    kGuideHookSet = 25,
    kGuideInlay = 26,
    kGuideLadder = 27,
    kGuideSwipe = 28,
};

class NewPlayerGuider {
public:
    static NewPlayerGuider* getInstance();

    static constexpr int kNoStep = kGuideNone;
    /// The traced quest after any clear().
    static constexpr uint16_t kNoTracedQuest = 0xFFFF;
    /// Where the overlay lies on the current scene: above every window and dialog.
    static constexpr int kGuideZOrder = 10000;

    /// Reads the hints of every quest.
    NewPlayerGuider();
    ~NewPlayerGuider();
    NewPlayerGuider(const NewPlayerGuider&) = delete;
    NewPlayerGuider& operator=(const NewPlayerGuider&) = delete;

    /// Makes the overlay as the world opens.
    void init();
    /// Ends any step and lets the overlay go as the world closes.
    void destroy();
    int currentStep() const { return step_; }
    /// Ends the current step, if any.
    void stopGuide();
    /// Shows or hides the overlay, as the welcome screen and the map-crossing effect ask.
    void showGuider(bool show);

    bool isQuestNeedGuide(int questId) const { return guideQuests_.contains(questId); }
    /// The hint of a quest's step, or empty when the quest does not list the text.
    std::string get_guideText(uint16_t questId, int textId) const;
    /// Where a hint stands beside a rectangle: 0 above, 1 below, 2 left, 3 right; anything else the origin.
    static Vec2 getGuideRectPos(int kind, const Rect& rect);

    // The quests and their trace.
    void onAcceptQuest(int questId);
    void onFinishQuest(int questId);
    void onQuestFindpathEnd(int questId);
    void onQuestKillCountFinished(int questId);
    void onAutoAction();
    void onTasktraceAppend(int questId);
    void onTasktraceItemChanged();
    void onTasktraceSelectItem();
    /// The talk menu starts no step; only a quest page does.
    void onNpcTalkShow(uint32_t npcTypeId);
    void onNpcTaskTalkShow(int questId);
    void onNpcTaskTalkBtn(int use, int questId);

    // Every registered window, after it has opened or closed.
    void onUiOpen(int tag);
    void onUiClose(int tag);

    // The windows and managers that a step follows.
    void onItemTipOpen();
    void onEquipTipOpen();
    void onItemTipClose();
    void onEquipItem(ItemSerial serial);
    void onHookBtnPressed();
    void onHooksetUseBtn();
    void onHooksetSelectItem();
    void onSkillLevelUp();
    void onMinimapBtngroupShow();
    void onMainUiInit();
    void onMailListSelect();
    void onMailAcceptBtn();
    void onTianmingSuccess();
    void onCloakLevelUp();

    /// The quest whose row the pointer of the trace shows.
    uint16_t tracedQuest() const { return tracedQuest_; }
    // The forging window's steps.
    void onStrengthuiTabChanged();
    void onQianghuaEquipPut();
    void onQianghuaSuccess();
    void onXiangqianPutEquip();
    void onXiangqianPutStone();
    void onJiandingEquipPut();
    void onJiandingStuffPut();
    void onJiandingSuccess();
    void onEquipLevelupEquipPut();
    void onEquipLevelupSuccess();

    /// Null outside the world.
    GuideNode* overlay() const;

private:
    enum class Lock { None, Drag, Tap };

    // Pointing.
    /// Clears what was shown and lays the overlay over the current scene with one hole, or two to show a drag.
    void runGuideAnim(const Rect& rect, bool flipY);
    void runGuideAnim(const Rect& from, const Rect& to);
    void placeOverlay();
    void clear();
    void setGuildText(uint16_t questId, int textId, Vec2 point, Vec2 anchor);
    void textLeftOf(uint16_t questId, int textId, const Rect& rect);
    void textRightOf(uint16_t questId, int textId, const Rect& rect);
    void pointAt(const Rect& rect) { runGuideAnim(rect, false); }
    void pointAtTab(int tab);
    void pointAtRoleHead();
    /// Changing the step, also to none, releases the lock of the one before.
    void setStep(int step);
    void endStep();
    void lockDrag();
    void lockTap();
    void release();

    // The steps' procedures, in GuideSteps.cpp.
    void runTaskTraceGuide(uint16_t questId);
    void runMailGuide();
    void runCloakGuide();
    void runEquipGuide();
    void runConsolidateGuide();
    void runIdentifyGuide();
    void runFubenGuide();
    void runEquipLevelUpGuide();
    void runSkillLevelUpGuide();
    void runGuildGuide();
    void runMingyunzhilunGuide();
    void runHookGuide();
    void runXingjizhimenGuide();
    void runAttackGuide(uint16_t questId);
    void runUseItemGuide();
    void runHookSetGuide();
    void runXiangqianGuide();
    void runTianTiUpGuilde();
    void runSlideGuide();
    /// Points at a mini-map button of the group, or at the button that shows the group.
    void pointAtGroupButton(int button, uint16_t questId, int textId, int showTextId);
    /// The forging steps' drag from the picker: false when the item is not there, which ends the step.
    bool slideFromPicker(int pickerPosition, const Rect& target);
    void closeEverything();
    /// While the greeting or the map-crossing effect holds the world's screen, pointers are prepared hidden.
    static bool isWorldBusyGreeting();
    void startStep(int step);

    int step_ = kNoStep;
    uint16_t tracedQuest_ = 0;
    Lock lock_ = Lock::None;
    std::set<int> guideQuests_;
    /// The text ids that each quest may show as hints.
    std::map<uint16_t, std::vector<int>> texts_;
    Ref<GuideNode> overlay_;
};
