/*
 * Slides a group of buttons in and out, closes the gaps between them and lights them while a
 * reward waits. Loading records the resting place of the group and of each button, and all later
 * moves start from these. A timer compares the reward state with the lights every two seconds.
 */
#include "app/hud/BtnGroupNode.h"

#include "app/hud/HudPlacement.h"
#include "quests/guide/NewPlayerGuider.h"
#include "quests/rewards/RewardMgr.h"
#include "render/ParticleSystem.h"
#include "ui/helpers/NodeHelpers.h"
#include "world/roles/LocalPlayer.h"
#include "world/roles/RoleRegistry.h"

namespace {

constexpr int kTagHighlight = 1;
constexpr int kTagSparks = 2;
constexpr Vec2 kHighlightOffset{17, -13};
constexpr float kLightsInterval = 2;
constexpr float kHiddenMargin = 200;

bool isRewardWaiting() {
    if (RewardMgr::getInstance()->isOnlineReward())
        return true;
    const LocalPlayer* player = localPlayer();
    return player && (player->isActive() || player->getRoleDayClearInfo(kDaySignIn) == 0 || player->leaveExp > 0);
}

} // namespace

void BtnGroupNode::onNodeLoaded() {
    home_ = position();
    // Places are stored in tag order and only for buttons that exist, which is the order
    // updateBtnPos relies on.
    for (int tag = kFirstButton; tag <= kButtonStall; ++tag) {
        if (const Node* button = child(tag))
            buttonPlaces_.push_back(button->position());
    }
    showLights(false);
    schedule("updateLights", kLightsInterval, [this](float) { updateLights(); });
}

Vec2 BtnGroupNode::shownPlace() const {
    // With home at x 900 and a width of 300, the group comes out to x 600.
    return {home_.x - contentSize().width, position().y};
}

void BtnGroupNode::showFrame(bool show, bool animate) {
    shown_ = show;
    slideTo(*this, show ? shownPlace() : home_, animate);
    if (show && animate)
        NewPlayerGuider::getInstance()->onMinimapBtngroupShow();
}

void BtnGroupNode::showFrameMain(bool show) {
    slideTo(*this, show ? home_ : home_ + Vec2(contentSize().width + kHiddenMargin, 0));
}

void BtnGroupNode::updateBtnPos() {
    auto place = buttonPlaces_.begin();
    for (int tag = kFirstButton; tag <= kButtonStall && place != buttonPlaces_.end(); ++tag) {
        // Only a visible button uses up a place: with 11 hidden, 12 moves to the second place.
        if (Node* button = childByTag(tag); button && button->isVisible())
            button->setPosition(*place++);
    }
}

Rect BtnGroupNode::shownRectOf(int tag) {
    if (tag < kFirstButton || tag > kLastButton)
        return {};
    const Vec2 present = position();
    // The group is moved out just for the measurement and put back afterwards, so shown_ and the
    // picture stay as they were.
    setPosition(shownPlace());
    const Rect rect = getNodeRect(childByTag(tag));
    setPosition(present);
    return rect;
}

void BtnGroupNode::updateLights() {
    const bool waiting = isRewardWaiting();
    if (waiting == lightsOn_)
        return;
    lightsOn_ = waiting;
    lightRequests_ = std::max(lightRequests_ + (waiting ? 1 : -1), 0);
    // From 0, a waiting reward gives 1 and lights up; its end gives 0 and puts them out.
    if (lightRequests_ == (waiting ? 1 : 0))
        showLights(waiting);
}

void BtnGroupNode::showLights(bool on) {
    if (auto* sparks = child<engine::ParticleSystem>(kTagSparks)) {
        if (on)
            sparks->restart();
        else
            sparks->stop();
    }
    Node* highlight = child(kTagHighlight);
    const Node* firstButton = childByTag(kFirstButton);
    setNodeVisible(highlight, on);
    if (highlight && firstButton)
        highlight->setPosition(firstButton->position() + kHighlightOffset);
}

bool BtnGroupNode::ccTouchBegan(const engine::Touch& touch) {
    if (!isTouchOnNodeContent(this, touch))
        showFrame(false, true);
    return false;
}
