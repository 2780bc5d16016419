/*
 * Slides the button bar in and out from a twenty-second cycle kept by the layer's own update. Each
 * tick combines the place in the cycle with the player's position and hands the answer to showBar,
 * which acts only when it differs from the current state. The window's showUi goes through the
 * same method, so what it sets lasts only until a tick decides otherwise.
 */
#include "quests/activities/ActivityBtnUi.h"

#include "actions/Actions.h"
#include "quests/activities/ActivityMgr.h"
#include "quests/activities/JIEJIMgr.h"
#include "ui/WindowKit.h"
#include "ui/widgets/ClippingNode.h"
#include "world/roles/LocalPlayer.h"
#include "world/roles/RoleRegistry.h"

namespace {

enum Tag : int { kTagClip = 0, kTagBar = 0 };

constexpr float kTick = 0.05F;
constexpr float kShownSeconds = 10;
constexpr float kCycleSeconds = 20;
constexpr float kSlideSeconds = 0.3F;
/// How many widths of the window away a bar that has slid out waits.
constexpr float kParkedWidths = 10;
constexpr int kShownButtonPriority = 2;

} // namespace

class ActivityBtnUiLayer : public UiLayer {
public:
    Selectors selectors() override {
        return {{"onControlBtn_1", [] { JIEJIMgr::getInstance()->pressA(); }},
                {"onControlBtn_2", [] { JIEJIMgr::getInstance()->pressB(); }},
                {"onControlBtn_3", [] { JIEJIMgr::getInstance()->pressC(); }}};
    }

    void onNodeLoaded() override {
        bar_ = child(kTagClip, kTagBar);
        if (bar_) {
            // The layout's position is the base of every later slide, so it is read before the bar
            // is parked.
            home_ = bar_->position();
            bar_->setPosition(parked());
        }
        scheduleUpdate();
    }

    void update(float seconds) override {
        sinceTick_ += seconds;
        if (sinceTick_ < kTick)
            return;
        // The whole gathered time is added, not one tick, so slow frames do not stretch the cycle.
        cycle_ += sinceTick_;
        sinceTick_ = 0;
        if (cycle_ >= kCycleSeconds)
            cycle_ = 0;
        const LocalPlayer* player = localPlayer();
        if (!player)
            return;
        const Vec2 place = player->getPosition();
        showBar(cycle_ <= kShownSeconds &&
                ActivityMgr::getInstance()->isActivityMapRect(ActivityBtnUi::kActivityArea, place.x, place.y));
    }

    void showBar(bool show) {
        if (!bar_ || show == shown_)
            return;
        shown_ = show;
        // A slide out ends by parking the bar; left running, it would carry off a bar that has
        // just been told to come in.
        bar_->stopAllActions();
        const float width = bar_->contentSize().width;
        if (show) {
            // It enters from one width right of home and leaves to two widths right, then jumps to
            // the parking place.
            bar_->setPosition({home_.x + width, home_.y});
            bar_->runAction(engine::moveTo(kSlideSeconds, home_));
            setAllChildernButtonPriority(bar_, kShownButtonPriority);
        } else {
            bar_->runAction(engine::sequence(
                {engine::moveTo(kSlideSeconds, {home_.x + 2 * width, home_.y}), engine::place(parked())}));
        }
    }

    bool isBarShown() const { return shown_; }

private:
    Vec2 parked() const { return {home_.x + kParkedWidths * kDesignSize.width, home_.y}; }

    Node* bar_ = nullptr;
    Vec2 home_;
    bool shown_ = false;
    float sinceTick_ = 0;
    float cycle_ = 0;
};

Ref<Node> ActivityBtnUi::openUi() {
    return loadLayout<ActivityBtnUiLayer, ClippingNode>("activitybtnui");
}

void ActivityBtnUi::showUi(bool show) {
    tellLayer(&ActivityBtnUiLayer::showBar, show);
}

bool ActivityBtnUi::showState() const {
    const ActivityBtnUiLayer* shown = layer();
    return shown && shown->isBarShown();
}
