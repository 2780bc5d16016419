/*
 * Drives a small on-screen helper as a state machine over status_. Two timers, the privilege check
 * and outside callers ask for a status through set_Status, which may refuse, and an accepted
 * change moves the matching button or frame in and the rest away. When an animation completes,
 * onTimelineEnded shows what belongs to the status then in force. Nodes are hidden by parking them
 * off screen, so onNodeLoaded has to record their places before anything is hidden, and
 * initAnimaFunc has to hook the timelines before a greeting can open its menu by itself.
 */
#include "quests/activities/GameAssistantUiNode.h"

#include "combat/autoplay/HookSetUi.h"
#include "controls/ScrollView.h"
#include "foundation/text/StringMgr.h"
#include "foundation/text/TextUtil.h"
#include "foundation/time/DwordTime.h"
#include "layout/Timelines.h"
#include "quests/activities/ActivityHooks.h"
#include "quests/activities/ActivityMgr.h"
#include "quests/activities/ActivityTexts.h"
#include "quests/dungeons/InstanceMgr.h"
#include "quests/log/QuestMgr.h"
#include "scene/Director.h"
#include "ui/UiSounds.h"
#include "ui/dialogs/MessageBoxUi.h"
#include "ui/helpers/ButtonHelpers.h"
#include "ui/helpers/NodeHelpers.h"
#include "ui/text/MarkupLabel.h"
#include "ui/text/TextHelpers.h"
#include "ui/widgets/TouchWidgets.h"
#include "ui/windows/UiMgr.h"
#include "world/map/MapManager.h"
#include "world/roles/LocalPlayer.h"
#include "world/roles/RoleRegistry.h"

using namespace activity_texts;

namespace {

constexpr auto kAnimationIn = "AnimaChuXian";
constexpr auto kAnimationOut = "AnimaXiaoShi";
// Half an hour.
constexpr float kSecondsBetweenVisits = 1800;
constexpr float kSecondsBetweenLooks = 0.5F;
constexpr int kTouchPriority = 2;
constexpr int kButtonPriority = 1;

/// The greeting waits for players beyond the first levels.
constexpr int kLastQuietLevel = 18;
constexpr int kBattleModeWithNotices = 4;

/// Help pages 4 to 8 show texts 2228 to 2232.
constexpr int kFirstPageText = 2224;
enum Page : int { kPageExperience = 4, kPageStrengthen, kPageIdentify, kPageInlay, kPageLevels };

constexpr int kPrivilegeSlots = 10;
/// Only the first six have names to show.
constexpr int kNamedPrivileges = 6;
constexpr int kPrivilegeNames = 63;
constexpr int kHoursPerDay = 24;
constexpr int kMinutesPerHour = 60;
// Compared with whole days left, so each value covers a full day and not a single moment.
constexpr std::array kWarningDays{7, 3};
constexpr int kNoticeFontSize = 14;
constexpr auto kWhite = "#ffffff";
constexpr auto kGreen = "#00ff00";

/// The link that opens the mall; the others are travel targets.
constexpr int kLinkMall = 0;
/// The mall's sheet that the link opens.
constexpr int kMallTabOfPacks = 3;
/// A link to a dungeon's map names the dungeon by the low byte of its map id.
constexpr uint32_t kDungeonIndexMask = 0xFF;

// Hidden nodes are parked at these multiples of the screen size. On a 960 by 640 screen a frame
// goes to (-2880, -1920) and a button to (1920, 1280). isShown compares against the same spots, so
// hiding and testing must share these factors.
constexpr float kHiddenFrameFactor = -3;
constexpr float kHiddenButtonFactor = 2;

Vec2 screenTimes(float factor) {
    const Size screen = engine::screenSize();
    return {screen.width * factor, screen.height * factor};
}

// Level 19 is the first to be greeted. Without a settings window the greeting is allowed; with
// one, AssistantTime has to be 1.
bool greetingAllowed() {
    const LocalPlayer* player = localPlayer();
    if (!player || player->getLevel() <= kLastQuietLevel)
        return false;
    const HookSetUi* settings = findUi<HookSetUi>();
    return !settings || settings->AssistantTime == 1;
}

std::string white(std::string_view text) {
    return quib::getHLStr_S2(text, kNoticeFontSize, kWhite);
}

std::string green(std::string_view text) {
    return quib::getHLStr_S2(text, kNoticeFontSize, kGreen);
}

std::string green(int number) {
    return quib::getHLStr_N2(number, kNoticeFontSize, kGreen);
}

// Makes one line of markup, with the name and numbers in green and the words between them in
// white. The closing break lets several notices stack.
std::string noticeOf(int slot, const GameAssistantUiNode::TimeLeft& left) {
    return white("你的") + green(uiText(kPrivilegeNames + slot)) + white("还有") + green(left.days) + white("天") +
           green(left.hours) + white("小时") + green(left.minutes) + white("分") + white("结束！") + "<br/>";
}

} // namespace

Selectors GameAssistantUiNode::selectors() {
    // The inner lambda copies this and number, because page itself is gone by the time a button is
    // pressed.
    const auto page = [this](int number) { return [this, number] { showTextPage(number); }; };
    return {{"onLiKaiBtn", &GameAssistantUiNode::onLiKaiBtn},
            {"onHuoDongBtn", &GameAssistantUiNode::onHuoDongBtn},
            {"onConterHideBtn",
             [this] {
                 // set_Status returns early when the status is idle already, so the frames are
                 // hidden here first in any case.
                 hideAll();
                 set_Status(kStatusIdle);
             }},
            {"onConterEXPBtn", page(kPageExperience)},
            {"onConterQiangHuaBtn", page(kPageStrengthen)},
            {"onConterJianDinBtn", page(kPageIdentify)},
            {"onConterXiangQianBtn", page(kPageInlay)},
            {"onConterUPLevelsBtn", page(kPageLevels)}};
}

void GameAssistantUiNode::onNodeLoaded() {
    // Both places are read before hideAll below parks the nodes; afterwards the layout's positions
    // would be lost. The text panel later opens at the menu's place, and the activity button at
    // the leave button's.
    if (const Node* menu = child(kTagMenu))
        framePlace_ = menu->position();
    if (const Node* leave = child(kTagLeaveButton))
        buttonPlace_ = leave->position();

    if (auto* back = child<TouchLabel>(kTagTextPanel, kTagBack)) {
        back->touchSignal.connect(this, [this](TouchLabel*, bool tapped) {
            if (!tapped)
                return;
            showFrame(kTagMenu);
            hideFrame(kTagTextPanel);
        });
    }
    if (auto* figure = child<TouchSprite>(kTagFigure)) {
        figure->touchSignal.connect(this, [this](TouchSprite*, bool tapped) {
            if (tapped)
                onFigureTapped();
        });
    }
    if (Node* area = child(kTagTextPanel, kTagTextArea)) {
        const Ref<engine::ScrollView> view = createScrollViewWithContent(area, kScrollVertical);
        const Ref<engine::RichLabel> label = engine::RichLabel::create({}, {area->contentSize().width, 0});
        // Anchored at its top left, so setPanelText can place the label by its upper edge.
        label->setAnchor({0, 1});
        label->setLinkClickHandler([this](const engine::TextLink& link, const engine::Touch&) { onLink(link); });
        view->container()->addChild(label);
        area->addChild(view);
        // These are plain pointers. The local references end with this block, and from then on the
        // node tree keeps the view and the label alive.
        textArea_ = view.get();
        text_ = label.get();
    }

    schedule("updateShow", kSecondsBetweenVisits, [this](float seconds) { updateShow(seconds); });
    schedule("updateLights", kSecondsBetweenLooks, [this](float seconds) { updateLights(seconds); });
    setAllChildernButtonPriority(this, kButtonPriority);
    hideAll();
    // Set directly and not through set_Status, so no leaving animation or sound plays while the
    // node loads.
    status_ = kStatusIdle;
    ActivityMgr::getInstance()->setAssistant(this);
}

void GameAssistantUiNode::onEnter() {
    UiNode::onEnter();
    listenForTouches(kTouchPriority);
}

void GameAssistantUiNode::onExit() {
    stopListeningForTouches();
    UiNode::onExit();
}

void GameAssistantUiNode::initAnimaFunc() {
    // Without this hook a greeting still plays its animation, but the menu waits for a tap on the
    // figure.
    if (engine::Timelines* timelines = engine::Timelines::of(this))
        timelines->setCompletionCallback([this] { onTimelineEnded(); });
}

// The gate for changes of status. A refused request returns before status_ is written and so keeps
// the old one. While the status is dungeon, the activity, greeting, privilege and text requests
// are refused, and idle is the way out.
void GameAssistantUiNode::set_Status(int status) {
    // In these two battle modes every request but dungeon ends in idle. The leaving animation
    // plays only if the assistant was not idle yet; otherwise updateLights, which may ask for the
    // activity twice a second, would replay it each time.
    if ((ModeStatus == kBattleGuild || ModeStatus == kBattleAll) && status != kStatusDungeon) {
        hideAll();
        if (status_ != kStatusIdle)
            showThis(false);
        status_ = kStatusIdle;
        return;
    }
    // updateLights repeats its request every half second, and this keeps a repeat from doing any
    // work.
    if (status == status_)
        return;
    setVisible(true);
    if (Node* figure = childByTag(kTagFigure))
        figure->setPosition({0, 0});

    switch (status) {
    case kStatusActivity:
        if (status_ == kStatusDungeon)
            return;
        hideAll();
        moveFigureAway();
        showButton(kTagActivityButton);
        break;
    case kStatusDungeon:
        hideAll();
        moveFigureAway();
        showButton(kTagLeaveButton);
        break;
    case kStatusIdle:
        hideAll();
        // status_ still holds the previous status here. After an activity or a dungeon just a
        // button was on show, so hiding it is enough; other statuses leave with the animation.
        if (status_ != kStatusActivity && status_ != kStatusDungeon)
            showThis(false);
        break;
    case kStatusGreeting:
        if (status_ == kStatusDungeon || !greetingAllowed())
            return;
        hideAll();
        showThis(true);
        break;
    case kStatusPrivilege:
    case kStatusText:
        // Besides the battle mode that asks for them, a privilege that is about to end brings the notice in.
        if (status_ == kStatusDungeon || (ModeStatus != kBattleModeWithNotices && notices_.empty()))
            return;
        hideAll();
        showThis(true);
        break;
    default:
        // Unknown numbers, kStatusNone among them, are logged and change no status.
        logError("the assistant has no status {}", status);
        return;
    }
    // Written last, so that the cases above can compare with the previous status.
    status_ = status;
}

void GameAssistantUiNode::showThis(bool show) {
    engine::Timelines* timelines = engine::Timelines::of(this);
    if (timelines)
        timelines->play(show ? kAnimationIn : kAnimationOut);
    // The next visit is a whole interval away from this one.
    schedule("updateShow", kSecondsBetweenVisits, [this](float seconds) { updateShow(seconds); });
    // On leaving, buttons and frames vanish at once while the animation is still running.
    if (!show)
        hideAll();
    playSound(show ? "UISound/uichuxian" : "UISound/fanhui");
}

// Runs after both animations. Once the assistant has left, the status is idle and the switch shows
// nothing.
void GameAssistantUiNode::onTimelineEnded() {
    hideAll();
    switch (status_) {
    case kStatusGreeting:
        return showFrame(kTagMenu);
    case kStatusActivity:
        return showButton(kTagActivityButton);
    case kStatusDungeon:
        return showButton(kTagLeaveButton);
    case kStatusText:
        return showFrame(kTagTextPanel);
    // A privilege notice also ends here: its panel stays closed until the figure is tapped.
    default:
        return;
    }
}

void GameAssistantUiNode::updateShow(float) {
    // A greeting starts from idle alone, so it never replaces an activity, a dungeon or a notice.
    // set_Status may still refuse it.
    if (status_ == kStatusIdle)
        set_Status(kStatusGreeting);
}

// Compares the schedule with the status twice a second, so the activity button comes and goes
// without anyone reporting a change.
void GameAssistantUiNode::updateLights(float) {
    const ActivityMgr* schedule = ActivityMgr::getInstance();
    if (!schedule->isThereActStart()) {
        if (status_ == kStatusActivity)
            set_Status(kStatusIdle);
        return;
    }
    // With no map to travel to there is nothing for the activity button to offer.
    if (schedule->getCurrentAct().mapid == kMapWithoutTravel) {
        if (status_ == kStatusActivity || status_ >= kStatusText)
            set_Status(kStatusIdle);
    } else if (schedule->isToActMap()) {
        if (status_ == kStatusActivity)
            set_Status(kStatusIdle);
    } else if (status_ != kStatusDungeon) {
        // This also replaces a greeting or a privilege notice that is on show, within half a
        // second.
        set_Status(kStatusActivity);
    }
}

void GameAssistantUiNode::show_Privilege() {
    // Notices are built anew on each call, so privileges that no longer match drop out.
    notices_.clear();
    const RoleManager* roles = RoleManager::getInstance();
    if (roles->hasPrivilege()) {
        const tagPrivilegeProto& privilege = roles->getPrivilege();
        const tagDWORDTime now = GetCurrentDWORDTime();
        for (int slot = 0; slot < kPrivilegeSlots; ++slot) {
            const int seconds = CalcTimeDiff(privilege.endTimes[slot], now);
            // With 277920 seconds left, days is 3, hours is 77 % 24 = 5 and minutes is 4632 % 60 =
            // 12.
            const TimeLeft left{.days = seconds / kSecondsPerDay,
                                .hours = seconds / kSecondsPerHour % kHoursPerDay,
                                .minutes = seconds / kSecondsPerMinute % kMinutesPerHour};
            // Day 3 matches from 259200 to 345599 seconds. A privilege that has run out gives zero
            // or fewer days and matches nothing.
            if (std::ranges::count(kWarningDays, left.days) > 0)
                notices_[slot] = left;
        }
    }
    // Has to follow the loop, because set_Status reads notices_ to decide whether the notice may
    // come in. The panel's text is set below even when the status is refused.
    set_Status(kStatusPrivilege);

    std::string markup;
    if (!notices_.empty()) {
        // The id 0 equals kLinkMall, so a tap on the notices leads to the mall through onLink.
        markup = R"(<button id ="0"bgcolor ="#00000000">)";
        for (const auto& [slot, left] : notices_) {
            // Slots 0 to 5 take their names from texts 63 to 68.
            if (slot < kNamedPrivileges)
                markup += noticeOf(slot, left);
        }
        markup += "</button>";
    }
    setPanelText(markup);
}

void GameAssistantUiNode::setPanelText(const std::string& markup) {
    if (!text_ || !textArea_)
        return;
    // The text goes in first because its height is measured next. In a view 200 high, a text of
    // 350 makes the container 350 high and scrollable, while a text of 80 keeps it at 200. The
    // label's top is placed at that height, so short texts start at the top of the view too.
    text_->setString(markup);
    const Size view = textArea_->contentSize();
    const float height = std::max(text_->contentSize().height, view.height);
    textArea_->container()->setContentSize({view.width, height});
    text_->setPosition({0, height});
    textArea_->scrollToTop();
}

std::string GameAssistantUiNode::panelText() const {
    return text_ ? text_->getString() : std::string();
}

void GameAssistantUiNode::showTextPage(int page) {
    // The panel and the menu share one place on screen, so showing the one goes with hiding the
    // other.
    showFrame(kTagTextPanel);
    hideFrame(kTagMenu);
    // The pages are markup of the game's own data, which may carry links; their line breaks become the markup's.
    setPanelText(replaceAll(uiText(kFirstPageText + page), "\n", "<br/>"));
}

void GameAssistantUiNode::onLink(const engine::TextLink& link) {
    // The mall has to be tested first, since every other id is taken as a map.
    if (link.id == kLinkMall) {
        UiMgr::getInstance()->openUi(kUiStore);
        activityHooks().showui(kMallTabOfPacks);
        return;
    }
    const auto target = static_cast<uint32_t>(link.id);
    // For a dungeon's map only the low byte travels on: an id of 0x305 would ask for dungeon 5.
    // Other ids go to gotoDakMap whole.
    if (MapManager::getInstance()->is_showUG(MapId{target}))
        return InstanceMgr::getInstance()->gotoFubenMap(static_cast<uint8_t>(target & kDungeonIndexMask));
    InstanceMgr::getInstance()->gotoDakMap(link.id);
}

void GameAssistantUiNode::onFigureTapped() {
    switch (status_) {
    case kStatusActivity:
        return toggleButton(kTagActivityButton);
    case kStatusDungeon:
        return toggleButton(kTagLeaveButton);
    case kStatusGreeting:
        // If either frame is open the tap closes both; otherwise it opens the menu, never the last
        // help page.
        if (isShown(kTagMenu) || isShown(kTagTextPanel)) {
            hideFrame(kTagMenu);
            hideFrame(kTagTextPanel);
        } else {
            showFrame(kTagMenu);
        }
        return;
    case kStatusPrivilege:
        return toggleFrame(kTagTextPanel);
    default:
        return hideAll();
    }
}

// Claims a touch only if it lies on the first child of an open frame. Any other touch closes both
// frames and is left unclaimed. The test for children has to come before front(), which needs at
// least one.
bool GameAssistantUiNode::ccTouchBegan(const engine::Touch& touch) {
    for (const int frame : {kTagMenu, kTagTextPanel}) {
        const Node* shown = childByTag(frame);
        if (shown && shown->isVisible() && !shown->children().empty() &&
            isTouchOnNodeContent(shown->children().front(), touch))
            return true;
    }
    hideFrame(kTagMenu);
    hideFrame(kTagTextPanel);
    return false;
}

void GameAssistantUiNode::onLiKaiBtn() {
    // A press in any other status is ignored, so leaving is offered only while the dungeon status
    // holds.
    if (status_ != kStatusDungeon)
        return;
    showConfirmBox(kLeaveHere, kCaptionNotice)
        .onOk(this, [] { InstanceMgr::getInstance()->LeaveInstanceMap(); })
        .onCancel(this, [this] {
            hideFrame(kTagMenu);
            hideFrame(kTagTextPanel);
        });
}

void GameAssistantUiNode::onHuoDongBtn() {
    if (status_ != kStatusActivity)
        return;
    const std::string text =
        std::string(kSureTo) + kJoin + ActivityMgr::getInstance()->getCurrentAct().activity_name + kActivity;
    showConfirmBox(text, kCaptionNotice)
        .onOk(this,
              [] {
                  QuestMgr::getInstance()->stopAutoQuest();
                  ActivityMgr::getInstance()->OneKeyTrans();
              })
        .onCancel(this, [this] {
            // Declining closes the frames but keeps the status and the button, so the player can
            // still change their mind.
            hideFrame(kTagMenu);
            hideFrame(kTagTextPanel);
        });
}

// The figure is not part of this; moveFigureAway parks it, and set_Status brings it back to the
// origin.
void GameAssistantUiNode::hideAll() {
    hideButton(kTagLeaveButton);
    hideButton(kTagActivityButton);
    hideFrame(kTagMenu);
    hideFrame(kTagTextPanel);
}

void GameAssistantUiNode::hideFrame(int tag) {
    if (Node* frame = childByTag(tag)) {
        frame->setVisible(false);
        frame->setPosition(screenTimes(kHiddenFrameFactor));
    }
}

void GameAssistantUiNode::showFrame(int tag) {
    if (Node* frame = childByTag(tag)) {
        frame->setPosition(framePlace_);
        frame->setVisible(true);
    }
}

// Unlike a frame, a button keeps its visible flag and is merely moved, which is why isShown has to
// look at positions as well.
void GameAssistantUiNode::hideButton(int tag) {
    if (Node* button = childByTag(tag))
        button->setPosition(screenTimes(kHiddenButtonFactor));
}

void GameAssistantUiNode::showButton(int tag) {
    if (Node* button = childByTag(tag)) {
        button->setPosition(buttonPlace_);
        button->setVisible(true);
    }
}

// Comparing the coordinates exactly works because the hiding methods compute them with the same
// expression. It relies on the screen size being the same at both moments.
bool GameAssistantUiNode::isShown(int tag) const {
    const Node* node = childByTag(tag);
    return node && node->isVisible() && node->position() != screenTimes(kHiddenFrameFactor) &&
           node->position() != screenTimes(kHiddenButtonFactor);
}

void GameAssistantUiNode::toggleButton(int tag) {
    if (isShown(tag))
        hideButton(tag);
    else
        showButton(tag);
}

void GameAssistantUiNode::toggleFrame(int tag) {
    if (isShown(tag))
        hideFrame(tag);
    else
        showFrame(tag);
}

void GameAssistantUiNode::moveFigureAway() {
    if (Node* figure = childByTag(kTagFigure))
        figure->setPosition(screenTimes(kHiddenButtonFactor));
}
