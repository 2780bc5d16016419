/*
 * Shows a notice and two numbers, and sends the player's choice of how to collect. Opening the
 * window loads the layer, which binds the notice list to its place in the layout, and then fills
 * it from the activity manager and the local player. updateData repeats that filling for the open
 * window. The layer keeps no numbers of its own, so a refresh reads the player again.
 */
#include "quests/activities/OffLineExpUi.h"

#include "quests/activities/ActivityMgr.h"
#include "ui/WindowKit.h"
#include "ui/lists/VerticalList.h"
#include "world/roles/LocalPlayer.h"
#include "world/roles/RoleRegistry.h"

#include <fmt/printf.h>

namespace {

enum Tag : int { kTagPanel = 0, kTagNotice = 1, kTagTime = 4, kTagExp = 5 };

constexpr int kFree = 1;
constexpr int kDouble = 2;
constexpr int kTriple = 3;
/// The label shows what collecting it three times over would give.
constexpr int kShownFactor = 3;

} // namespace

/// The notice as one row.
class NoticeList : public ListItem {
public:
    static constexpr int eNonticTextTag = 0;
    static constexpr int kTextSize = 16;
    static constexpr float kTextWidth = 490;

    explicit NoticeList(const std::string& text) {
        verticalMargin = 0;
        horizontalMargin = 0;
        label_ = MarkupLabel::create(text, kTextSize, kDialogTextColor);
        label_->setAnchor(engine::kAnchorTopLeft);
        label_->setPosition({0, 0});
        label_->setDimensions({kTextWidth, 0});
        node()->addChild(label_, 0, eNonticTextTag);
    }

    // An empty notice reports a height of 0, whatever the label itself would measure, so its row
    // takes no room.
    Size getContentSize() const override {
        return label_->getString().empty() ? Size{kTextWidth, 0} : label_->contentSize();
    }

private:
    Ref<MarkupLabel> label_;
};

class OffLineExpUiLayer : public UiLayer {
public:
    Selectors selectors() override {
        // Makes the handler of one button. The inner function copies the type, because the
        // parameter of collect is gone by the time the button is pressed. Without a local player
        // nothing is sent, but the window still closes.
        const auto collect = [](int type) {
            return [type] {
                if (LocalPlayer* player = localPlayer())
                    player->SendPickupLeaveExp(type);
                OffLineExpUi::close();
            };
        };
        return {{"onFreeBackBtnPressed", collect(kFree)},
                {"onDoubleBackBtnPressed", collect(kDouble)},
                {"onThreeBackBtnPressed", collect(kTriple)},
                {"onCloseBtnPressed", [] { OffLineExpUi::close(); }}};
    }

    void onNodeLoaded() override {
        centerOnScreen();
        // Each of these that the layout lacks is reported here, once.
        child(kTagPanel, kTagTime);
        child(kTagPanel, kTagExp);
        notices_.showIn(child(kTagPanel, kTagNotice));
        swallowTouches(kTouchWindow);
    }

    // The notice is replaced before the player is looked up, so it appears even without one; the
    // two labels then keep their earlier text.
    void updateData() {
        // Without this, a refresh would add a second notice below the first.
        notices_.clear();
        notices_.emplaceItem(ActivityMgr::getInstance()->getActBroad());
        notices_.updateDisplay();
        const LocalPlayer* player = localPlayer();
        if (!player)
            return;
        setLabelString(findChild(this, {kTagPanel, kTagTime}), fmt::sprintf("%d", player->leaveExpKey));
        // Widened to 64 bits before the multiplication: 1,000,000,000 times 3 is 3,000,000,000,
        // past the signed 32-bit limit of 2,147,483,647.
        setLabelString(findChild(this, {kTagPanel, kTagExp}),
                       fmt::sprintf("%d", int64_t{player->leaveExp} * kShownFactor));
    }

    const VerticalList<NoticeList>& notices() const { return notices_; }

private:
    VerticalList<NoticeList> notices_;
};

Ref<Node> OffLineExpUi::openUi() {
    const Ref<OffLineExpUiLayer> layer = loadLayout<OffLineExpUiLayer>("offlineexpui");
    if (layer)
        layer->updateData();
    return layer;
}

void OffLineExpUi::updateData() {
    tellLayer(&OffLineExpUiLayer::updateData);
}
