/*
 * Builds the reward dialog and the sign-in calendar; each window passes its calls on to its layer
 * through tellLayer. When a layout has loaded, item cells are laid over the markers in its
 * background, and the setters later find those cells by tag. So the layout must be loaded before
 * items, titles or a selected day are set. A claim button copies what it needs from the layer,
 * closes the window and then calls RewardMgr, which does the sending.
 */
#include "quests/rewards/RewardUi.h"

#include "items/cells/ItemNode.h"
#include "quests/rewards/RewardMgr.h"
#include "ui/WindowKit.h"
#include "world/animation/RunAnimation.h"
#include "world/roles/LocalPlayer.h"
#include "world/roles/RoleRegistry.h"

namespace {

// The background is a child of the layer, and the other tags are used inside it, so its 0 does not
// clash with marker 0. The title's 5 is free in the reward dialog, whose markers are 0 to 4; the
// calendar uses 0 to 6 for its days.
enum BackgroundTag : int { kTagBackground = 0, kTagRewardTitle = 5, kTagSignInCount = 7, kTagDayMark = 8 };
// Cells start above the other tags: seven days take 10 to 16, clear of the count at 7 and the mark
// at 8.
constexpr int kTagFirstCell = 10;
constexpr auto kDayMarkEffect = "qiandao";
constexpr float kDayMarkLeft = 2.5F;

/// Cells over the background's markers 0 to count - 1, tagged from kTagFirstCell.
void addCells(Node* background, int count) {
    if (!background)
        return;
    for (int marker = 0; marker < count; ++marker) {
        const Node* place = childOf(background, marker);
        // A marker missing from the layout costs only its own cell; showInCell then finds nothing
        // for that index and returns.
        if (!place)
            continue;
        const Ref<ItemNode> cell = ItemNode::create();
        cell->setPosition(place->position());
        background->addChild(cell, 1, kTagFirstCell + marker);
    }
}

void showInCell(Node* background, int index, ItemTypeId itemType, int count) {
    // The cast gives null both when no node has the tag and when the node is no ItemNode.
    auto* cell = dynamic_cast<ItemNode*>(findChild(background, {kTagFirstCell + index}));
    if (!cell)
        return;
    // Cleared before the type is looked at, so a type of 0 leaves an empty cell and a new item
    // keeps nothing of the old one.
    cell->clearMarks();
    cell->setBlank();
    if (itemType == 0)
        return;
    cell->setDataId(itemType);
    cell->setNum(count, false);
}

} // namespace

class RewardUiLayer : public UiLayer {
public:
    Selectors selectors() override {
        return {{"onCloseBtnPressed", [] { RewardUi::close(); }}, {"onGetBtnPressed", [this] {
                                                                       // The layer goes with the window: what the claim
                                                                       // needs is taken first.
                                                                       const E_REWARDFROM source = source_;
                                                                       RewardUi::close();
                                                                       RewardMgr::getInstance()->getSubReward(source);
                                                                   }}};
    }

    void onNodeLoaded() override {
        centerOnScreen();
        addCells(child(kTagBackground), RewardUi::kCells);
        makeModal(kTouchDialog, kTouchDialog);
        coverResidentUi();
    }

    void setTitle(const std::string& text) { setLabelString(child(kTagBackground, kTagRewardTitle), text); }
    void setItemData(int index, ItemTypeId itemType, int count) {
        if (index >= 0 && index < RewardUi::kCells)
            showInCell(child(kTagBackground), index, itemType, count);
    }
    void setSource(E_REWARDFROM source) { source_ = source; }

private:
    E_REWARDFROM source_ = kRewardFromFirst;
};

class SignInUiLayer : public UiLayer {
public:
    Selectors selectors() override {
        return {{"onCloseBtnPressed", [] { SignInUi::close(); }}, {"onReciveBtnPressed", [this] {
                                                                       // The selected day is not sent. It only decides
                                                                       // whether to claim: with no day marked it is -1, and
                                                                       // the button just closes the window.
                                                                       const int day = selectedDay_;
                                                                       SignInUi::close();
                                                                       if (day >= 0)
                                                                           RewardMgr::getInstance()->sendSignReward();
                                                                   }}};
    }

    void onNodeLoaded() override {
        centerOnScreen();
        Node* background = child(kTagBackground);
        addCells(background, SignInUi::kDays);
        // The label is one ahead of the stored level: a signInLevel of 0 shows 1. Without a player
        // it keeps the layout's own text.
        if (const LocalPlayer* player = localPlayer())
            setLabelString(childOf(background, kTagSignInCount), player->signInLevel + 1);
        makeModal(kTouchDialog, kTouchDialog);
    }

    void setItemData(int day, ItemTypeId itemType, int count) {
        if (day >= 0 && day < SignInUi::kDays)
            showInCell(child(kTagBackground), day, itemType, count);
    }

    // Moves the mark to another day. The day and its marker are checked before anything changes,
    // so a bad day keeps both the old selection and the old mark.
    void setSelectItem(int day) {
        Node* background = child(kTagBackground);
        const Node* place = day >= 0 && day < SignInUi::kDays ? findChild(background, {day}) : nullptr;
        if (!place)
            return;
        selectedDay_ = day;
        // The old mark goes first; otherwise two nodes would share kTagDayMark, and the earlier
        // day would stay marked.
        if (Node* old = findChild(background, {kTagDayMark}))
            old->removeFromParent();
        const Ref<Sprite> mark = Sprite::create();
        mark->setAnchor(engine::kAnchorTopLeft);
        // Shifted a little to the left of the marker: one at x 100 puts the mark's left edge at
        // 97.5.
        mark->setPosition({place->position().x - kDayMarkLeft, place->position().y});
        // Order 2 draws the mark above the cells, which addCells places at order 1.
        background->addChild(mark, 2, kTagDayMark);
        runAnimation(mark, kDayMarkEffect, {0, 0}, engine::kNoTag, 0, 1, 0, true);
    }

    int selectedDay() const { return selectedDay_; }

private:
    int selectedDay_ = -1;
};

Ref<Node> RewardUi::openUi() {
    return loadLayout<RewardUiLayer>("rewardui");
}

void RewardUi::setTitle(const std::string& text) {
    tellLayer(&RewardUiLayer::setTitle, text);
}

// The index is widened to int to match the layer's method, which ignores anything outside 0 to 4.
void RewardUi::setItemData(short index, ItemTypeId itemType, int count) {
    tellLayer(&RewardUiLayer::setItemData, int{index}, itemType, count);
}

void RewardUi::setSource(E_REWARDFROM source) {
    tellLayer(&RewardUiLayer::setSource, source);
}

Ref<Node> SignInUi::openUi() {
    // The loader is registered under the class name SignUiLayer, which the layout must use for its
    // root to become a SignInUiLayer.
    const Ref<Node> root = readUiFromCCBI("signinui", {{"SignUiLayer", quibClassloader<SignInUiLayer>::loader()}});
    // A layout that failed to load passes as null without this log entry; a root of another class
    // is logged and also ends as null, so no window is built on a layer that lacks the calendar's
    // methods.
    if (root && !dynamic_cast<SignInUiLayer*>(root.get())) {
        logError("the root of the layout signinui is no SignInUiLayer");
        return nullptr;
    }
    return root;
}

void SignInUi::setItemData(short day, ItemTypeId itemType, int count) {
    tellLayer(&SignInUiLayer::setItemData, int{day}, itemType, count);
}

void SignInUi::setSelectItem(short day) {
    tellLayer(&SignInUiLayer::setSelectItem, int{day});
}
