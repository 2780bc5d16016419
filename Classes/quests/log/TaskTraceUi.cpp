/*
 * Keeps the quest and team lists in one shared scroll view and slides the whole panel in and out.
 * Changes to a quest find its line by id, redraw it, lay the list out again and tell the guide. A
 * touch is claimed when it begins on an entry of the open tab, and acted on when it ends as a tap.
 * The player's wish to see the panel is remembered apart from its position, so other windows can
 * hide it for a while without changing that wish.
 */
#include "quests/log/TaskTraceUi.h"

#include "actions/Actions.h"
#include "combat/autoplay/AutoActionMgr.h"
#include "controls/ScrollView.h"
#include "quests/guide/NewPlayerGuider.h"
#include "quests/log/QuestMgr.h"
#include "social/friends/SocialMgr.h"
#include "social/team/GroupBtnUi.h"
#include "trade/player/ExchangeBusinessMgr.h"
#include "ui/WindowKit.h"
#include "ui/widgets/TouchWidgets.h"
#include "world/World.h"
#include "world/roles/LocalPlayer.h"
#include "world/roles/RoleRegistry.h"

namespace {

constexpr int kTagPanel = 1;
enum PanelTag : int { kTagTabRow, kTagListArea };
enum TabRowTag : int { kTagButtons = 1, kTagQuestTab = 3, kTagTeamTab };
enum ButtonTag : int { kTagHideButton = 1, kTagShowButton };

constexpr float kTabRowOutX = -139;
constexpr float kButtonX = 154;
// The hide and show buttons take turns at one place; the one not needed is parked here.
constexpr float kUnusedButtonX = -400;
constexpr float kSlideSpeed = 1000;

constexpr auto kChosenTabFrame = "tasktraceui_btn_h";
constexpr auto kTabFrame = "tasktraceui_btn_n";

/// The root of the layout, which hands its buttons on to the tracker.
class TaskTraceUiLayer : public UiLayer {
public:
    Selectors selectors() override {
        return {{"onHideBtnPressed", [this] { choose(false); }}, {"onShowBtnPressed", [this] { choose(true); }}};
    }

private:
    void choose(bool shown) {
        // The tracker is the parent only after init has added the root; before that the cast gives
        // null and a press does nothing.
        if (auto* tracker = dynamic_cast<TaskTraceUi*>(parent()))
            tracker->chooseShown(shown);
    }
};

void slide(Node& node, float x, float seconds) {
    // An earlier slide may still be running and would pull the node the other way.
    node.stopAllActions();
    node.runAction(engine::moveTo(seconds, {x, node.position().y}));
}

} // namespace

bool TaskTraceUi::init() {
    const auto root = loadLayout<TaskTraceUiLayer>("tastraceui");
    panel_ = childOf(root, kTagPanel);
    tabRow_ = childOf(panel_, kTagTabRow);
    listArea_ = childOf(panel_, kTagListArea);
    questTab_ = childOf<TouchSprite>(tabRow_, kTagQuestTab);
    teamTab_ = childOf<TouchSprite>(tabRow_, kTagTeamTab);
    // Later methods use these nodes without checking them, so a layout that lacks one must fail
    // here.
    if (!listArea_ || !questTab_ || !teamTab_)
        return false;

    root->setPositionY(root->position().y + UiMgr::getOffsetY());
    addChild(root);
    scrollView_ = quests_.showIn(listArea_);
    // Copied after showIn, so that both lists work with the same view size.
    team_.viewSize = quests_.viewSize;
    connectTab(*questTab_, eTraceUiState::Quests);
    connectTab(*teamTab_, eTraceUiState::Team);
    enableTouch(kTouchWindow);
    return true;
}

void TaskTraceUi::connectTab(TouchSprite& sprite, eTraceUiState tab) {
    sprite.touchSignal.connect(this, [this, tab](TouchSprite*, bool) {
        setUiState(tab);
        playSound(kSoundSelect);
    });
}

TaskTraceItem* TaskTraceUi::findTaskTraceItem(QuestId qid) const {
    for (int i = 0; i < quests_.size(); ++i) {
        if (quests_.getItem(i)->questId() == qid)
            return quests_.getItem(i);
    }
    return nullptr;
}

void TaskTraceUi::appendTask(QuestId qid, const std::string& title, const std::optional<std::string>& objective,
                             int count) {
    TaskTraceItem* line = findTaskTraceItem(qid);
    if (!line) {
        // A main quest goes to the top and others to the end. A line that already exists is filled
        // where it stands.
        const bool goesOnTop = QuestMgr::getInstance()->getQuestType(qid) == eQuestType::Main;
        line = quests_.insertItem(std::make_unique<TaskTraceItem>(), goesOnTop ? 0 : quests_.size(), false);
    }
    // NotListed is not the quest's real state: it makes the line show the waiting word, until
    // updateTaskInfo supplies the state.
    line->setData(qid, title, objective, count, objective ? QuestState::NotListed : QuestState::Acceptable,
                  lineWidth());
    quests_.updateDisplay();
    NewPlayerGuider::getInstance()->onTasktraceAppend(qid);
}

void TaskTraceUi::updateTaskInfo(bool ready, QuestId qid, int count) {
    TaskTraceItem* line = findTaskTraceItem(qid);
    if (!line)
        return;
    // Readiness reported by the caller outranks the state that QuestMgr holds.
    line->redraw(count, ready ? QuestState::Completable : QuestMgr::getInstance()->getQuestState(qid), lineWidth());
    quests_.updateDisplay();
    NewPlayerGuider::getInstance()->onTasktraceItemChanged();
}

void TaskTraceUi::modifyTaskInfo(QuestId qid, int count, bool ready) {
    // A negative count, such as kNoCount, means no progress to show and leaves the line untouched.
    if (count >= 0)
        updateTaskInfo(ready, qid, count);
}

void TaskTraceUi::erase(QuestId qid) {
    const TaskTraceItem* line = findTaskTraceItem(qid);
    if (!line)
        return;
    quests_.removeItem(quests_.indexOf(line));
    quests_.updateDisplay();
    NewPlayerGuider::getInstance()->onTasktraceItemChanged();
}

bool TaskTraceUi::getGuidePos(QuestId qid, Rect& rect) {
    const TaskTraceItem* line = findTaskTraceItem(qid);
    if (!line)
        return false;
    // In a view 200 high, a line at 500 asks for an offset of -300; clamping keeps the list from
    // scrolling past its ends.
    scrollView_->setContentOffset(scrollView_->clampOffset({0, quests_.viewSize.height - line->getPosition().y}));
    // The highlight's place on the screen is read after scrolling, since scrolling moves it.
    rect = Rect::at({0, line->highlightRect().y}, line->getContentSize());
    return true;
}

void TaskTraceUi::showUi(bool show) {
    // Only showing can be refused; hiding goes ahead and leaves shown_ alone, so a later call can
    // bring the panel back.
    if (show && !shown_)
        return;
    if (Node* hideButton = childOf(tabRow_, kTagButtons, kTagHideButton))
        hideButton->setPositionX(show ? kButtonX : kUnusedButtonX);
    if (Node* showButton = childOf(tabRow_, kTagButtons, kTagShowButton))
        showButton->setPositionX(show ? kUnusedButtonX : kButtonX);

    const float tabRowX = show ? 0 : kTabRowOutX;
    // The time follows from the way still to go: 139 units take 0.139 seconds, and a slide turned
    // round halfway takes half of that. The list area gets the same time, so both parts stop
    // together.
    const float seconds = std::abs(tabRow_->position().x - tabRowX) / kSlideSpeed;
    slide(*tabRow_, tabRowX, seconds);
    slide(*listArea_, show ? 0 : -listArea_->contentSize().width, seconds);
}

void TaskTraceUi::MainShowUi(bool show) {
    showUi(show);
    // Done even when showUi has refused: the tab row carries the show button, which the player
    // needs to get the panel back.
    tabRow_->setVisible(show);
}

void TaskTraceUi::froceShowUi(bool show) {
    // Set first, or showUi would still obey the old choice. With the welcome window open the panel
    // stays out, though shown_ already allows a later showUi to bring it in.
    shown_ = show;
    setUiState(eTraceUiState::Quests);
    showUi(show && !isUiOpen(kUiWelcome));
}

void TaskTraceUi::chooseShown(bool shown) {
    // During a guide step or a talk the press is ignored, and the remembered choice stays as it
    // was.
    if (NewPlayerGuider::getInstance()->currentStep() != NewPlayerGuider::kNoStep || isUiOpen(kUiNpcTalk))
        return;
    shown_ = shown;
    showUi(shown);
    playSound(shown ? kSoundWindowOpen : kSoundClose);
}

void TaskTraceUi::setUiState(eTraceUiState tab) {
    // Choosing the open tab again does nothing, so the quest list keeps its scroll position.
    if (std::exchange(tab_, tab) == tab)
        return;
    const bool showsQuests = tab == eTraceUiState::Quests;
    questTab_->setFrameName(showsQuests ? kChosenTabFrame : kTabFrame);
    teamTab_->setFrameName(showsQuests ? kTabFrame : kChosenTabFrame);
    if (showsQuests) {
        quests_.addToScrollView(scrollView_);
        quests_.updateDisplay();
        scrollView_->scrollToTop();
    } else {
        scrollView_->setContainer(team_.container());
    }
}

// Claims just the touches that begin on a quest's line or a team member; others are left
// unclaimed.
bool TaskTraceUi::ccTouchBegan(const Touch& touch) {
    if (!isTouchOnNodeContent(panel_, touch))
        return false;
    if (tab_ == eTraceUiState::Quests)
        return quests_.onTouch(touch) != nullptr;
    return team_.getMemberUnderPoint(touch.location) != kNoId;
}

void TaskTraceUi::ccTouchEnded(const Touch& touch) {
    // Lines scrolled out of view still have positions, so the tap must also lie inside the list
    // area.
    if (!isTap(touch) || !isTouchOnNodeContent(panel_, touch) || !isTouchOnNodeContent(listArea_, touch))
        return;
    if (tab_ == eTraceUiState::Quests)
        tapQuests(touch);
    else
        tapTeam(touch);
}

void TaskTraceUi::tapQuests(const Touch& touch) {
    if (const TaskTraceItem* line = quests_.onTouch(touch)) {
        // The player takes the way of the row: the guide lets go first, so that a step the travel starts stays.
        NewPlayerGuider::getInstance()->stopGuide();
        QuestMgr::getInstance()->onQuestTraceSelect(line->questId());
        playSound(kSoundConfirm);
    }
    // Reached even when the tap hit no line. It comes after the quest is selected, which is why
    // the token box keeps its own copy of the quest id.
    AutoActionMgr::getInstance()->stop();
    if (const LocalPlayer* player = localPlayer(); player && player->isInRoleStateAny(kAttrTrading))
        ExchangeBusinessMgr::getInstance()->CancleExchange();
}

void TaskTraceUi::tapTeam(const Touch& touch) {
    const RoleId member = team_.getMemberUnderPoint(touch.location);
    // A tap beside the members creates no buttons.
    const auto buttons = member == kNoId ? nullptr : GroupBtnUi::create();
    if (!buttons)
        return;
    buttons->setPlayerId(member);
    buttons->setPosition(panel_->position() + Vec2(panel_->contentSize().width, 0));
    // Added to the scene rather than the panel, so the buttons do not slide away with it.
    World::getInstance()->getScene()->addChild(buttons, kZWindow);
}

void TaskTraceUi::addGroupMember(RoleId roleId) {
    team_.add(roleId);
    if (SocialMgr* social = SocialMgr::getInstance(); !social->has_friend(roleId) && !social->has_black(roleId))
        social->onAddFriend(roleId);
}
