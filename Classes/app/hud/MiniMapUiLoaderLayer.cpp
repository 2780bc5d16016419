/*
 * Slides the mini map's frame and the function button group in turn: opening the group sends the
 * frame and the skill bar out, and closing it calls them back. onNodeLoaded() looks up the nodes
 * and records the home positions that later moves return to. Touches on the toggle or outside the
 * group, the frame's arrow and the function buttons can all lead to showBtnGroupNode(). expanded_
 * holds the player's choice to fold the frame; showUi() obeys it, so it has to be set before the
 * call that slides.
 */
#include "app/hud/MiniMapUiLoaderLayer.h"

#include "app/hud/BtnGroupNode.h"
#include "app/hud/HudPlacement.h"
#include "app/hud/HudTexts.h"
#include "app/hud/HuoDingNode.h"
#include "app/hud/MiniMapUi.h"
#include "combat/autoplay/AutoActionMgr.h"
#include "combat/bar/ShortCutUi.h"
#include "controls/Menu.h"
#include "quests/activities/ActivityMgr.h"
#include "quests/dungeons/InstanceMgr.h"
#include "quests/guide/NewPlayerGuider.h"
#include "quests/ladder/LadderMgr.h"
#include "quests/log/QuestMgr.h"
#include "trade/stall/StallMgr.h"
#include "ui/WindowKit.h"
#include "world/roles/LocalPlayer.h"
#include "world/roles/RoleRegistry.h"

using namespace hud_texts;

namespace {

constexpr int kTagGroup = 2;
constexpr int kTagActivityRow = 101;
constexpr int kTagMenu = 23;
// The activity row has the same number, but it hangs under the root and this label under the
// frame, so the lookups don't clash.
constexpr int kTagCoordinates = 101;

constexpr Color kLabelColor{158, 249, 255};
constexpr float kPointsPerCoordinate = 10;

// The folded frame is lifted off the screen, all but its arrow, which moves down to stay in reach.
constexpr float kFoldedLift = 180;
// Depths count down from the frame's top edge. Folding raises the frame by 180 and lowers the
// arrow within it by 190 - 132 = 58, so at scale 1 the arrow ends 122 higher.
constexpr float kArrowDepthShown = 132;
constexpr float kArrowDepthFolded = 190;
constexpr float kHalfTurn = 180;

struct WindowButton {
    std::string_view selector;
    eWroldChildTag window;
};

// Pressing one of these closes the group before the window opens; the buttons in the next table
// leave the group as it is.
constexpr WindowButton kGroupButtons[] = {
    {"onFubenBtn", kUiDuplicate},        {"onHuodongBtn", kUiDayActivity},   {"onJiangliBtn", kUiWelfare},
    {"onMingyunzhilunBtn", kUiTianming}, {"onXingjizhimenBtn", kUiInstance}, {"onDuiHuanBtn", kUiExchange},
    {"onTianTiBtn", kUiLadder},          {"onYongBingBtn", kUiMercenary},
};

constexpr WindowButton kOtherButtons[] = {
    {"mapPressed", kUiWorldMap},
    {"onShangChengBtnPerssed", kUiStore},
    {"onShouChongBtn", kUiRefillPacks},
    {"onSevenDaysBtn", kUiSevenDays},
    {"on998Btn", kUiPay998},
};

void openWindow(eWroldChildTag tag) {
    UiMgr::getInstance()->openUi(tag);
}

/// The menu rests while an NPC talks or the guide leads, except at the step that points at the pressed item.
bool isMenuFree(int ownGuideStep = NewPlayerGuider::kNoStep) {
    const int step = NewPlayerGuider::getInstance()->currentStep();
    return (step == NewPlayerGuider::kNoStep || step == ownGuideStep) && !isUiOpen(kUiNpcTalk);
}

bool isPlayerFree() {
    const LocalPlayer* player = localPlayer();
    return player && !player->isRoleInStaticState();
}

} // namespace

Selectors MiniMapUiLoaderLayer::selectors() {
    using Self = MiniMapUiLoaderLayer;
    Selectors all{{"onShowMapBtn", &Self::onShowMapBtn},
                  {"onHookPressed", &Self::onHookPressed},
                  {"onYouJianBtn", &Self::onYouJianBtn},
                  {"rankPressed", &Self::rankPressed},
                  {"onBaiTanBtn", &Self::onBaiTanBtn}};
    for (const WindowButton& button : kGroupButtons) {
        all.emplace_back(button.selector, [this, button] {
            showBtnGroupNode(false);
            openWindow(button.window);
        });
    }
    for (const WindowButton& button : kOtherButtons)
        all.emplace_back(button.selector, [button] { openWindow(button.window); });
    return all;
}

void MiniMapUiLoaderLayer::onNodeLoaded() {
    frame_ = child(kTagFrame);
    coordinates_ = childOf(frame_, kTagCoordinates);
    group_ = child<BtnGroupNode>(kTagGroup);
    toggle_ = childOf(group_, BtnGroupNode::kTagToggle);
    activityRow_ = child<HuoDingNode>(kTagActivityRow);
    // The homes are taken before anything slides; read later, a folded place would pass for home.
    if (frame_)
        frameHome_ = frame_->position();
    if (activityRow_)
        activityRowHome_ = activityRow_->position();
    for (Node* label : {childOf(frame_, kTagAreaName), coordinates_, childOf(frame_, kTagClock)}) {
        if (label)
            label->setColor(kLabelColor);
    }
    enableTouch(kTouchBehindWindow);
}

engine::MenuItem* MiniMapUiLoaderLayer::menuItem(MenuTag tag) const {
    return childOf<engine::MenuItem>(frame_, kTagMenu, tag);
}

bool MiniMapUiLoaderLayer::isInMiniMap() const {
    return dynamic_cast<const MiniMapUi*>(parent()) != nullptr;
}

void MiniMapUiLoaderLayer::showUi(bool show, bool animate) {
    if (!frame_ || (show && !expanded_))
        return;
    // A home of (90, 70) folds to (180, 250): x doubles and y gains the lift.
    slideTo(*frame_, show ? frameHome_ : Vec2(2 * frameHome_.x, frameHome_.y + kFoldedLift), animate);
    placeArrow(show);
}

void MiniMapUiLoaderLayer::placeArrow(bool frameShown) {
    if (Node* arrow = menuItem(kItemArrow)) {
        arrow->setRotation(frameShown ? 0 : kHalfTurn);
        arrow->setPositionY(frame_->contentSize().height - (frameShown ? kArrowDepthShown : kArrowDepthFolded));
    }
}

void MiniMapUiLoaderLayer::showBtnGroupNode(bool show) {
    // A repeated call ends here without a sound or a slide, which matters because ccTouchBegan()
    // calls this for every touch outside the group.
    if (!group_ || group_->isShown() == show)
        return;
    // Closing the group asks for the frame back, but showUi() ignores that while the frame is
    // folded.
    showUi(!show, true);
    if (ShortCutUi* skillBar = findUi<ShortCutUi>())
        skillBar->showUi(!show, true);
    group_->showFrame(show, true);
    playSound(show ? kSoundWindowOpen : kSoundClose);
}

void MiniMapUiLoaderLayer::mainShowUi(bool show) {
    showUi(show, true);
    // showUi() does nothing for a folded frame, so the arrow that hiding moved away has to be put
    // back here. Hiding places it at twice the frame's height, well above its usual spot.
    if (show)
        placeArrow(expanded_);
    else if (Node* arrow = menuItem(kItemArrow))
        arrow->setPositionY(2 * frame_->contentSize().height);
    if (group_)
        group_->showFrameMain(show);
}

void MiniMapUiLoaderLayer::showActivityRow(bool show) {
    if (activityRow_)
        activityRow_->setPosition(show ? activityRowHome_ : offScreen());
}

void MiniMapUiLoaderLayer::showAutoFight(bool on) {
    constexpr auto kPlain = "mainui_BGUbtn_gua_n";
    constexpr auto kLit = "mainui_BGUbtn_gua_h";
    setMenuItemImegrFreame(menuItem(kItemAutoFight), on ? kLit : kPlain, on ? kPlain : kLit, kPlain);
}

void MiniMapUiLoaderLayer::showCoordinates(Vec2 position) {
    // Adding zero turns a negative zero, which would be written with its sign, into a plain one.
    const Vec2 coordinates = glm::trunc(position / kPointsPerCoordinate) + 0.0F;
    // Position (1234, -7) becomes (123, 0). Steps that stay within the same ten points return here
    // and spare the label.
    if (coordinates == shownCoordinates_)
        return;
    shownCoordinates_ = coordinates;
    setLabelString(coordinates_, fmt::format("{:.0f}  {:.0f}", coordinates.x, coordinates.y));
}

bool MiniMapUiLoaderLayer::ccTouchBegan(const Touch& touch) {
    // Claiming the touch is what brings ccTouchEnded() later. A touch elsewhere closes the group
    // and is passed on.
    if (isTouchOnNodeContent(toggle_, touch) || isTouchOnNodeContent(group_, touch))
        return true;
    showBtnGroupNode(false);
    return false;
}

void MiniMapUiLoaderLayer::ccTouchEnded(const Touch& touch) {
    // The finger has to lift on the toggle too, so sliding off cancels the press. The toggle was
    // looked up under the group, so a hit on it means that group_ is set.
    if (isTouchOnNodeContent(toggle_, touch) && isPlayerFree() && isInMiniMap())
        showBtnGroupNode(!group_->isShown());
}

void MiniMapUiLoaderLayer::onShowMapBtn() {
    if (!isMenuFree() || !isInMiniMap())
        return;
    if (group_ && group_->isShown()) {
        // The frame counts as unfolded before the group closes, because showBtnGroupNode() calls
        // showUi(true), which a folded state would refuse. That call also plays the sound, so just
        // the other branch plays one.
        expanded_ = true;
        showBtnGroupNode(false);
    } else {
        playSound(expanded_ ? kSoundClose : kSoundWindowOpen);
        expanded_ = !expanded_;
    }
    showUi(expanded_, true);
}

void MiniMapUiLoaderLayer::onHookPressed() {
    if (!isMenuFree(kGuideAutoFight))
        return;
    AutoActionMgr* autoPlay = AutoActionMgr::getInstance();
    const bool inArena = LadderMgr::getInstance()->isVsBattle();
    // In the arena a press can end auto play but not begin it; the tip appears in both cases.
    if (!inArena || autoPlay->isAutoAction())
        autoPlay->BeginOrEnd();
    if (inArena)
        showTip(kNoAutoPlayInArena);
    showAutoFight(autoPlay->isAutoAction());
    NewPlayerGuider::getInstance()->onHookBtnPressed();
}

void MiniMapUiLoaderLayer::onYouJianBtn() {
    if (isMenuFree(kGuideMail))
        openWindow(kUiMail);
}

void MiniMapUiLoaderLayer::rankPressed() {
    if (isMenuFree() && isPlayerFree())
        openWindow(kUiRank);
}

void MiniMapUiLoaderLayer::onBaiTanBtn() {
    showBtnGroupNode(false);
    StallMgr::getInstance()->PrepareBaitan();
}

void MiniMapUiLoaderLayer::onExpLixianBtnPressed() {
    openWindow(kUiOffLineExp);
}

void MiniMapUiLoaderLayer::onServerActivityBtnPressed() {
    openWindow(kUiServerActivity);
}

void MiniMapUiLoaderLayer::onLeaveScripteBtnPressed() {
    InstanceMgr::getInstance()->LeaveInstanceMap();
}

void MiniMapUiLoaderLayer::onActivityTransferBtnPressed() {
    QuestMgr::getInstance()->stopAutoQuest();
    ActivityMgr::getInstance()->OneKeyTrans();
}
