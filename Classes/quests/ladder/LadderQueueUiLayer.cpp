/*
 * Shows who is about to fight, then counts down to the start. set_LadderVSType() fills the frames
 * from LadderMgr's fighters and sets type_; runAnim() picks the timeline by that type, so it has
 * to come second. When the timeline ends, animaFunc() starts a tick each second, and the last tick
 * switches the battle mode and removes the layer. A file-wide flag, set on entering and cleared on
 * leaving, answers isopen().
 */
#include "quests/ladder/LadderQueueUiLayer.h"

#include "combat/autoplay/AutoActionMgr.h"
#include "layout/Timelines.h"
#include "quests/guide/NewPlayerGuider.h"
#include "quests/ladder/LadderMgr.h"
#include "ui/WindowKit.h"
#include "world/World.h"
#include "world/display/HudHooks.h"
#include "world/roles/LocalPlayer.h"
#include "world/roles/RoleRegistry.h"

#include <numeric>

namespace {

// Tags 0 to 5 belong to the six fighter frames, so these start above them.
enum Tag : int { kTagBackground = 10, kTagOwnScore = 11, kTagOtherScore = 12, kTagCountdown = 13 };
enum FrameTag : int { kTagPortrait = 0, kTagClassIcon = 1, kTagName = 2 };
constexpr int kFrameCount = 6;
// One on one uses the middle frame of each side: 1 out of 0 to 2, and 4 out of 3 to 5.
constexpr int kSoloOwnFrame = 1;
constexpr int kSoloOtherFrame = 4;
constexpr size_t kSideSize = 3;

constexpr Color kOwnColour{2, 254, 44};
constexpr Color kTeammateColour{15, 137, 248};
constexpr Color kOpponentColour{255, 0, 0};

constexpr int kTouchVersus = -3;
constexpr float kTickSeconds = 1;

bool versusShown = false;

RoleId ownId() {
    const LocalPlayer* player = localPlayer();
    return player ? player->getId() : kNoId;
}

// Adds three scores from `first` on; the caller must have checked that the list reaches that far.
// With `first` 3 it takes entries 3 to 5, so 100, 120 and 90 there give 310.
int sumOfScores(const std::vector<ladderRoleDate>& fighters, size_t first) {
    return std::accumulate(fighters.begin() + static_cast<ptrdiff_t>(first),
                           fighters.begin() + static_cast<ptrdiff_t>(first + kSideSize), 0,
                           [](int sum, const ladderRoleDate& fighter) { return sum + fighter.score; });
}

} // namespace

Ref<LadderQueueUiLayer> LadderQueueUiLayer::openUi() {
    const Ref<LadderQueueUiLayer> layer = loadLayout<LadderQueueUiLayer>("ladderqueueui");
    engine::Timelines* timelines = layer ? engine::Timelines::of(layer) : nullptr;
    if (!layer || !ensure(timelines))
        return nullptr;
    // The callback holds a plain pointer, so it adds no reference that would keep the layer alive.
    timelines->setCompletionCallback([self = layer.get()] { self->animaFunc(); });
    return layer;
}

bool LadderQueueUiLayer::isopen() {
    return versusShown;
}

LadderQueueUiLayer* LadderQueueUiLayer::get_ui() {
    Node* scene = UiMgr::getCurScene();
    return scene ? dynamic_cast<LadderQueueUiLayer*>(scene->childByTag(kTag)) : nullptr;
}

void LadderQueueUiLayer::onNodeLoaded() {
    // -1 means that no fighters are filled in yet, which holds back both the animation and the
    // countdown.
    type_ = -1;
    countdown_ = kCountdownSeconds;
    centerOnScreen();
    // All six start hidden and set_roleFrame() shows those in use, so one on one leaves four
    // hidden.
    for (int frame = 0; frame < kFrameCount; ++frame)
        setNodeVisible(child(frame), false);
    if (Node* background = child(kTagBackground))
        background->setContentSize(engine::screenSize());
    setLabelString(child(kTagCountdown), kCountdownSeconds);
    makeModal(kTouchVersus, kTouchVersus);
    coverResidentUi();
}

void LadderQueueUiLayer::onEnter() {
    UiLayer::onEnter();
    versusShown = true;
    NewPlayerGuider::getInstance()->stopGuide();
}

void LadderQueueUiLayer::onExit() {
    versusShown = false;
    UiLayer::onExit();
}

void LadderQueueUiLayer::set_roleFrame(int tag, const ladderRoleDate& fighter, Color colour) {
    Node* frame = child(tag);
    if (!frame)
        return;
    frame->setVisible(true);
    if (auto* portrait = childOf<Sprite>(frame, kTagPortrait))
        portrait->setFrameName(LadderMgr::get_RoleFrame(fighter.classType, fighter.sex, true));
    if (auto* icon = childOf<Sprite>(frame, kTagClassIcon))
        icon->setFrameName(LadderMgr::get_classIcon(fighter.classType));
    if (fighter.name.empty())
        logError("the ladder fighter {} has no name", fighter.roleId);
    Node* name = childOf(frame, kTagName);
    setLabelString(name, fighter.name);
    if (name)
        name->setColor(colour);
}

void LadderQueueUiLayer::set_LadderVSType(int type) {
    const std::vector<ladderRoleDate>& fighters = LadderMgr::getInstance()->fighters;
    if (type == LadderMgr::kOneOnOne && fighters.size() >= 2) {
        set_roleFrame(kSoloOwnFrame, fighters[0], kOwnColour);
        set_roleFrame(kSoloOtherFrame, fighters[1], kOpponentColour);
        setLabelString(child(kTagOwnScore), fighters[0].score);
        setLabelString(child(kTagOtherScore), fighters[1].score);
        // Set only once the size check has passed, so a list that is too short leaves the type as
        // it was.
        type_ = type;
    } else if (type == LadderMgr::kThreeOnThree && fighters.size() >= kFrameCount) {
        const RoleId own = ownId();
        for (int frame = 0; frame < kFrameCount; ++frame) {
            const ladderRoleDate& fighter = fighters[static_cast<size_t>(frame)];
            const bool ownSide = static_cast<size_t>(frame) < kSideSize;
            // The player's own entry is told from the teammates by its id, not by its place among
            // the first three.
            set_roleFrame(frame, fighter,
                          !ownSide                ? kOpponentColour
                          : fighter.roleId == own ? kOwnColour
                                                  : kTeammateColour);
        }
        setLabelString(child(kTagOwnScore), sumOfScores(fighters, 0));
        setLabelString(child(kTagOtherScore), sumOfScores(fighters, kSideSize));
        type_ = type;
    }
}

void LadderQueueUiLayer::runAnim() {
    engine::Timelines* timelines = engine::Timelines::of(this);
    if (!timelines)
        return;
    if (type_ == LadderMgr::kOneOnOne)
        timelines->play("anim1");
    else if (type_ == LadderMgr::kThreeOnThree)
        timelines->play("anim3");
}

void LadderQueueUiLayer::animaFunc() {
    if (type_ != -1)
        Start_time();
}

void LadderQueueUiLayer::Start_time() {
    schedule("countdown", kTickSeconds, [this](float) { tick(); });
}

// From 5 the label runs through 4, 3, 2, 1 and 0, with a sound for each; the fifth tick shows 0
// and goes on to close the screen.
void LadderQueueUiLayer::tick() {
    --countdown_;
    if (countdown_ >= 0) {
        setLabelString(child(kTagCountdown), countdown_);
        playSound("UISound/countdown");
    }
    if (countdown_ > 0)
        return;
    unschedule("countdown");
    countdown_ = kCountdownSeconds;
    hudHooks().portrait.setBattleMode(kBattleAll);
    if (AutoActionMgr* autoPlay = AutoActionMgr::getInstance(); autoPlay->isAutoAction())
        autoPlay->BeginOrEnd();
    // This comes last because dropping the parent's reference may destroy the layer; no member may
    // be touched afterwards.
    removeFromParent();
}

Ref<Node> LadderQueueUi::openUi() {
    // Unlike the layer's own openUi(), this hooks no completion callback, so the countdown waits
    // for a call of Start_time().
    const Ref<Node> layer = readUiFromCCBI("ladderqueueui", loadersOf<LadderQueueUiLayer>());
    playSound("UISound/uichuxian");
    return layer;
}

void LadderQueueUi::set_LadderVSType(int type) {
    tellLayer(&LadderQueueUiLayer::set_LadderVSType, type);
}

void LadderQueueUi::Start_time() {
    tellLayer(&LadderQueueUiLayer::Start_time);
}
