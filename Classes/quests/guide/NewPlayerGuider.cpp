/*
 * Holds the state of the new-player guide, which is one current step, one overlay and one lock on
 * the item cells, and turns quest events into steps. An event either starts a step, moves on the
 * one in force or is ignored, depending on step_. Showing a hole first clears the overlay, so a
 * hint and the traced quest have to be set after it. init must create the overlay before anything
 * can be seen; without it the drawing methods do nothing. Ending a step also gives back its lock,
 * while clearing the overlay leaves both step and lock alone.
 */
#include "quests/guide/NewPlayerGuider.h"

#include "foundation/db/Query.h"
#include "foundation/text/StringMgr.h"
#include "foundation/text/TextUtil.h"
#include "quests/guide/GuideHooks.h"
#include "quests/guide/GuideNode.h"
#include "quests/welcome/WelcomeUi.h"
#include "scene/Scene.h"
#include "ui/dragdrop/DropDragDelegate.h"
#include "ui/windows/UiBackground.h"
#include "ui/windows/UiMgr.h"
#include "world/World.h"
#include "world/display/HudHooks.h"
#include "world/map/mapCrossEffect.h"
#include "world/roles/LocalPlayer.h"
#include "world/roles/RoleRegistry.h"

namespace {

/// The quests whose rows in the trace the guide may point at.
constexpr int kGuideQuests[] = {106, 107, 108, 109, 110, 111, 113, 116, 117, 119, 124, 1000, 1027};
/// A row of the hints' table for no quest.
constexpr int kNoQuestRow = -1;
constexpr char kTextSeparator = ',';
/// How far a hint stands from the centre of what it explains.
constexpr float kHintDistance = 50;

enum HintSide { kAbove = 0, kBelow = 1, kLeft = 2, kRight = 3 };
// The anchor is the point of the label that is put on the given position: with x at 1 the text
// ends there and runs to the left, with x at 0 it starts there and runs to the right.
constexpr Vec2 kEndsAtPoint{1, 0.5F};
constexpr Vec2 kStartsAtPoint{0, 0.5F};

} // namespace

GuideHooks& guideHooks() {
    static GuideHooks hooks;
    return hooks;
}

// The scene is asked for first, so without one neither the welcome window nor the effect is
// consulted.
bool NewPlayerGuider::isWorldBusyGreeting() {
    return World::getInstance()->findScene() &&
           (WelcomeUi::isOpenWelcomeUi() || mapCrossEffect::getInstance()->isRunning());
}

NewPlayerGuider* NewPlayerGuider::getInstance() {
    return &singleton<NewPlayerGuider>();
}

NewPlayerGuider::NewPlayerGuider() {
    for (const Row& row : Query("SELECT * FROM NewGuiderStr")) {
        const int questId = row.integer("questId");
        std::vector<int> ids;
        if (questId != kNoQuestRow) {
            for (const std::string& part : splitStr(row.text("str"), kTextSeparator))
                ids.push_back(toInt(part));
        }
        // A row "60006,60007" for quest 119 becomes the list {60006, 60007}. The row for no quest
        // is kept with an empty list under 65535, which is -1 as a uint16_t.
        texts_[static_cast<uint16_t>(questId)] = std::move(ids);
    }
}

NewPlayerGuider::~NewPlayerGuider() = default;

GuideNode* NewPlayerGuider::overlay() const {
    return overlay_.get();
}

void NewPlayerGuider::init() {
    overlay_ = GuideNode::create();
    guideQuests_.insert(std::begin(kGuideQuests), std::end(kGuideQuests));
}

// clear needs the overlay to take it out of the scene, so the reset comes last.
void NewPlayerGuider::destroy() {
    clear();
    endStep();
    overlay_.reset();
}

void NewPlayerGuider::stopGuide() {
    if (step_ == kNoStep)
        return;
    clear();
    endStep();
}

void NewPlayerGuider::showGuider(bool show) {
    if (overlay_)
        overlay_->setVisible(show);
}

// The text is given only when the quest's row lists its number; otherwise the result is empty,
// which setGuildText takes as "no hint".
std::string NewPlayerGuider::get_guideText(uint16_t questId, int textId) const {
    const auto found = texts_.find(questId);
    if (found == texts_.end() || std::ranges::find(found->second, textId) == found->second.end())
        return {};
    return uiText(textId);
}

// Measured from the centre, not the edge: for a rectangle 80 by 40 at (100, 200) the centre is
// (140, 220), and the left side gives (90, 220).
Vec2 NewPlayerGuider::getGuideRectPos(int kind, const Rect& rect) {
    const Vec2 centre = rect.center();
    switch (kind) {
    case kAbove:
        return centre + Vec2(0, kHintDistance);
    case kBelow:
        return centre - Vec2(0, kHintDistance);
    case kLeft:
        return centre - Vec2(kHintDistance, 0);
    case kRight:
        return centre + Vec2(kHintDistance, 0);
    default:
        return {0, 0};
    }
}

// clear takes the overlay out of the scene it was last in, so that placeOverlay can add it to the
// current one.
void NewPlayerGuider::runGuideAnim(const Rect& rect, bool flipY) {
    clear();
    if (!overlay_)
        return;
    placeOverlay();
    overlay_->setGuidePos(rect, flipY);
}

void NewPlayerGuider::runGuideAnim(const Rect& from, const Rect& to) {
    clear();
    if (!overlay_)
        return;
    placeOverlay();
    overlay_->setGuidePos(from, to);
}

void NewPlayerGuider::placeOverlay() {
    if (Node* scene = UiMgr::getCurScene())
        scene->addChild(overlay_, kGuideZOrder);
    // Prepared but hidden while the greeting holds the screen; the map-crossing effect shows it when it ends.
    overlay_->setVisible(!isWorldBusyGreeting());
}

// The node itself is kept for the next placing. Step and lock stay as they are, so a caller that
// wants the guide over must call endStep too.
void NewPlayerGuider::clear() {
    if (overlay_) {
        overlay_->removeFromParent(false);
        overlay_->setlabelHide();
    }
    tracedQuest_ = kNoTracedQuest;
}

void NewPlayerGuider::setGuildText(uint16_t questId, int textId, Vec2 point, Vec2 anchor) {
    const std::string text = get_guideText(questId, textId);
    if (!text.empty() && overlay_)
        overlay_->setLabelStr(point, text, anchor);
}

void NewPlayerGuider::textLeftOf(uint16_t questId, int textId, const Rect& rect) {
    setGuildText(questId, textId, getGuideRectPos(kLeft, rect), kEndsAtPoint);
}

void NewPlayerGuider::textRightOf(uint16_t questId, int textId, const Rect& rect) {
    setGuildText(questId, textId, getGuideRectPos(kRight, rect), kStartsAtPoint);
}

void NewPlayerGuider::pointAtTab(int tab) {
    pointAt(UiBackground::getLabelPos(tab));
}

void NewPlayerGuider::pointAtRoleHead() {
    pointAt(hudHooks().portrait.getRoleHeadGuidePos());
}

// Running the same step again keeps its lock; only a change of step gives it back.
void NewPlayerGuider::setStep(int step) {
    if (step != step_)
        release();
    step_ = step;
}

void NewPlayerGuider::endStep() {
    setStep(kNoStep);
    // Also when a step that set no lock ends: nothing of the guide may outlive its step.
    release();
}

// Clicks stay on, for steps that open an item's tip. lock_ remembers a single lock, so one kind
// must be released before the other is taken.
void NewPlayerGuider::lockDrag() {
    DropDragDelegate* cells = DropDragDelegate::getInstance();
    cells->dragEnabled = false;
    cells->doubleClickEnabled = false;
    lock_ = Lock::Drag;
}

// Dragging stays on, for steps that move an item from the picker to a slot.
void NewPlayerGuider::lockTap() {
    DropDragDelegate* cells = DropDragDelegate::getInstance();
    cells->clickEnabled = false;
    cells->doubleClickEnabled = false;
    lock_ = Lock::Tap;
}

// Turns on again just what the lock had turned off. With no lock held the flags are not touched,
// so calling it twice does no harm.
void NewPlayerGuider::release() {
    DropDragDelegate* cells = DropDragDelegate::getInstance();
    if (lock_ == Lock::Drag)
        cells->dragEnabled = true;
    if (lock_ == Lock::Tap)
        cells->clickEnabled = true;
    if (lock_ != Lock::None)
        cells->doubleClickEnabled = true;
    lock_ = Lock::None;
}

// The quests.

void NewPlayerGuider::onAcceptQuest(int questId) {
    static const std::map<int, int> kStepOfAcceptedQuest = {
        {108, kGuideConsolidate}, {109, kGuideIdentify},      {110, kGuideFuben},        {111, kGuideLuckyDraw},
        {113, kGuideStarGate},    {114, kGuideGuild},         {116, kGuideEquipLevelUp}, {117, kGuideInlay},
        {119, kGuideMail},        {124, kGuideIdentifyAgain}, {149, kGuideLadder},
    };
    constexpr int kMountQuest = 106;
    constexpr int kHighestNewRideLevel = 1;
    if (questId == kMountQuest) {
        // A ride level of 0 or 1 gets the lesson; from 2 on, or with no player present, the guide
        // just points at the quest's row.
        const LocalPlayer* player = localPlayer();
        if (player && player->getRideLv() <= kHighestNewRideLevel)
            startStep(kGuideCloak);
        else
            runTaskTraceGuide(kMountQuest);
        return;
    }
    if (const auto found = kStepOfAcceptedQuest.find(questId); found != kStepOfAcceptedQuest.end())
        startStep(found->second);
}

void NewPlayerGuider::onFinishQuest(int questId) {
    static const std::map<int, int> kStepOfFinishedQuest = {
        {1009, kGuideUseItem}, {1027, kGuideEquip}, {1031, kGuideSkillLevelUp}};
    if (const auto found = kStepOfFinishedQuest.find(questId); found != kStepOfFinishedQuest.end())
        startStep(found->second);
}

void NewPlayerGuider::onQuestFindpathEnd(int questId) {
    constexpr int kFirstFight = 1001;
    constexpr int kFirstSkill = 1004;
    constexpr int kFirstAutoFight = 1005;
    if (guideHooks().getQuestState(static_cast<uint16_t>(questId)) != QuestState::InProgress)
        return;
    if (questId == kFirstFight || questId == kFirstSkill) {
        // Set before the call, because runAttackGuide and runHookGuide close windows and do not
        // set the step themselves.
        setStep(kGuideAttack);
        runAttackGuide(static_cast<uint16_t>(questId));
    } else if (questId == kFirstAutoFight) {
        setStep(kGuideAutoFight);
        runHookGuide();
    }
}

void NewPlayerGuider::onQuestKillCountFinished(int questId) {
    constexpr int kDungeonQuest = 110;
    // A step in progress is not interrupted. Quest 110 is left out even though it is among the
    // guide's quests.
    if (step_ == kNoStep && isQuestNeedGuide(questId) && questId != kDungeonQuest)
        runTaskTraceGuide(static_cast<uint16_t>(questId));
}

void NewPlayerGuider::onAutoAction() {
    if (step_ == kNoStep)
        runSlideGuide();
}

void NewPlayerGuider::onTasktraceAppend(int questId) {
    const auto quest = static_cast<uint16_t>(questId);
    const LocalPlayer* player = localPlayer();
    // With no step in force, a player of level 9 is not pointed at a quest of level 10. During a
    // trace the new row may have shifted the others, so the traced quest's row is found again; its
    // number is passed by value and survives the reset in clear.
    if (step_ == kNoStep && isQuestNeedGuide(questId) && player &&
        player->getLevel() >= guideHooks().getQuestLevel(quest))
        runTaskTraceGuide(quest);
    else if (step_ == kGuideTrace)
        runTaskTraceGuide(tracedQuest_);
}

void NewPlayerGuider::onTasktraceItemChanged() {
    if (step_ == kGuideTrace)
        runTaskTraceGuide(tracedQuest_);
}

void NewPlayerGuider::onTasktraceSelectItem() {
    if (step_ != kGuideTrace)
        return;
    clear();
    endStep();
}

void NewPlayerGuider::onNpcTalkShow(uint32_t) {}

void NewPlayerGuider::onNpcTaskTalkShow(int questId) {
    constexpr int kTextAccept = 60003;
    constexpr int kTextHandIn = 60004;
    const auto quest = static_cast<uint16_t>(questId);
    const QuestState state = guideHooks().getQuestState(quest);
    if (step_ != kNoStep || !isQuestNeedGuide(questId) ||
        (state != QuestState::Acceptable && state != QuestState::Completable))
        return;
    const Rect button = guideHooks().getTaskBtnPos();
    pointAt(button);
    setStep(kGuideNpcQuestBtn);
    // For a button 120 by 40 at (200, 100) the hint starts at (290, 120): a quarter of the width
    // in from the right edge, at half the height.
    const Vec2 hint(button.maxX() - button.width / 4, button.maxY() - button.height / 2);
    setGuildText(quest, state == QuestState::Acceptable ? kTextAccept : kTextHandIn, hint, kStartsAtPoint);
}

void NewPlayerGuider::onNpcTaskTalkBtn(int, int) {
    if (step_ != kGuideNpcQuestBtn)
        return;
    endStep();
    clear();
}
