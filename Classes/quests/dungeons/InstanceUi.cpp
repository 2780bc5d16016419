/*
 * Shows the chain of instances as a paged strip of cards, from which the player joins or sweeps an
 * open one. The layer walks the manager's index list in order, works out which instances are open
 * and passed, and gives each card that state together with the strip's rectangle on the screen. A
 * card looks up its pictures and rewards in InstanceMgr by index and sends its button presses back
 * there. No progress is kept here: updateData() drops the cards and builds them again from the
 * player's record.
 */
#include "quests/dungeons/InstanceUi.h"

#include "input/TouchDelegate.h"
#include "items/cells/ItemNode.h"
#include "items/inventory/PackageManager.h"
#include "items/tips/TipOpening.h"
#include "quests/dungeons/InstanceMgr.h"
#include "quests/guide/NewPlayerGuider.h"
#include "ui/WindowKit.h"
#include "ui/lists/HorizonList.h"
#include "ui/windows/PopupFrame.h"
#include "world/roles/LocalPlayer.h"
#include "world/roles/RoleRegistry.h"
#include "world/roles/RoleTables.h"

namespace {

enum WindowTag : int { kTagStrip = 0, kTagFrame = 2 };
enum CardTag : int { kTagIcon = 0, kTagContent = 1, kTagShade = 2, kTagLock = 3, kTagTitle = 4 };
// Portraits and their cells are reached as first tag plus k, so kPortraits cannot grow freely: a
// fourth portrait would have tag 0 + 3, which is already the best reward.
enum ContentTag : int {
    kTagFirstPortrait = 0,
    kTagBestReward = 3,
    kTagFirstCount = 4,
    kTagSecondCount = 5,
    kTagJoin = 6,
    kTagPassed = 7,
    kTagFirstPortraitCell = 8,
    kTagBestRewardCell = 12,
    kTagSweep = 13,
};
constexpr int kTagFramePanel = 2;
/// The cell's picture that stands for the monster's portrait.
constexpr int kTagCellPortrait = 6;

constexpr int kCardsPerPage = 3;
constexpr float kCardSpacing = 2;
constexpr int kPortraits = 3;
constexpr float kPortraitScale = 0.9F;
// Index of the last of the five rewards in InstanceInfo; it must stay below
// InstanceInfo::kRewardCount.
constexpr size_t kBestReward = 4;
constexpr auto kRewardEffect = "zidongshifang";
constexpr auto kPortraitFolder = "ICON";

} // namespace

/// The data of one card: the instance and whether it is open and passed.
struct InstanceUiItemData {
    // The index in the instance table, not the card's place in the strip.
    int index = -1;
    bool locked = false;
    // Worked out for open instances only; a locked card leaves it false.
    bool passed = false;
};

/// One instance of the strip. Its buttons and its reward tip answer only while the card lies within the strip.
class InstanceUiItem : public UiNode, public engine::TouchDelegate {
public:
    /// The strip on the screen.
    Rect eventRect;

    static Ref<InstanceUiItem> createWithData(const InstanceUiItemData& data) {
        auto card = loadLayout<InstanceUiItem>("instanceitem");
        if (card)
            card->setData(data);
        return card;
    }

    Selectors selectors() override {
        return {{"onJoinBtn", &InstanceUiItem::onJoinBtn}, {"onSweepBtn", &InstanceUiItem::onSweepBtn}};
    }

    void onEnter() override {
        listenForTouches(kTouchWindow);
        UiNode::onEnter();
    }

    void onExit() override {
        stopListeningForTouches();
        UiNode::onExit();
    }

    // Claims the touch only when it opens the tip. The listener also hears touches for cards
    // scrolled out of view, hence the test against the strip's rectangle.
    bool ccTouchBegan(const Touch& touch) override {
        const Node* reward = findChild(this, {kTagContent, kTagBestReward});
        if (data_.locked || !reward || !isNodeInRect(reward, eventRect) || !isTouchOnNodeContent(reward, touch))
            return false;
        // A node's position is relative to its parent, so the parent does the conversion.
        openItemTip_32(reward->parent()->toWorldSpace(reward->position()), bestReward().typeId);
        return true;
    }

    Node* joinButton() const { return findChild(this, {kTagContent, kTagJoin}); }

private:
    InstanceReward bestReward() const {
        return InstanceMgr::getInstance()->getInstanceInfo(data_.index).rewards[kBestReward];
    }

    void createCells() {
        // The exchange returns the old flag, so only the first call adds cells and a later
        // setData() reuses them.
        if (std::exchange(cellsMade_, true))
            return;
        Node* content = child(kTagContent);
        for (int k = 0; k < kPortraits; ++k) {
            if (ItemNode* cell = ItemNode::addAt(childOf(content, kTagFirstPortrait + k), kTagFirstPortraitCell + k))
                cell->setVisible(false);
        }
        ItemNode::addAt(childOf(content, kTagBestReward), kTagBestRewardCell);
    }

    void setData(const InstanceUiItemData& data) {
        data_ = data;
        // Must come before fillContent(), which finds the cells by their tags.
        createCells();
        const InstanceInfo info = InstanceMgr::getInstance()->getInstanceInfo(data.index);
        // Without an icon name in the table the layout's own picture stays.
        if (auto* icon = child<Sprite>(kTagIcon); icon && !info.Icon.empty())
            icon->setFrame(PackageManager::getIconFrameByName(info.Icon));
        setLabelString(child(kTagTitle), info.Title);
        setNodeVisible(child(kTagTitle), false);
        setNodeVisible(child(kTagContent), !data.locked);
        setNodeVisible(child(kTagShade), data.locked);
        setNodeVisible(child(kTagLock), data.locked);
        if (!data.locked)
            fillContent(info);
    }

    void fillContent(const InstanceInfo& info) {
        Node* content = child(kTagContent);
        setNodeVisible(childOf(content, kTagPassed), data_.passed);
        setLabelString(childOf(content, kTagFirstCount), info.rewards[0].count);
        setLabelString(childOf(content, kTagSecondCount), info.rewards[1].count);
        for (int k = 0; k < kPortraits; ++k) {
            setNodeVisible(childOf(content, kTagFirstPortrait + k), false);
            auto* cell = childOf<ItemNode>(content, kTagFirstPortraitCell + k);
            if (!cell)
                continue;
            cell->setBlank();
            cell->setVisible(true);
            // Slots beyond the list stay visible but blank: with two heads, k = 2 stops here and
            // the third cell shows no portrait.
            if (info.monsterHead.size() <= static_cast<size_t>(k))
                continue;
            cell->setBlockSpriteFrameName(RoleTables::getHeadFrameName(info.monsterHead[k], kPortraitFolder));
            cell->setBlock(true);
            if (Node* portrait = cell->childByTag(kTagCellPortrait))
                portrait->setScale(kPortraitScale);
        }
        if (auto* reward = childOf<ItemNode>(content, kTagBestRewardCell)) {
            reward->setDataId(info.rewards[kBestReward].typeId);
            reward->setNum(info.rewards[kBestReward].count, false);
            reward->runAnimation(kRewardEffect, 1, 0, true);
        }
    }

    bool answers(Node* button) const { return !data_.locked && isNodeInRect(button, eventRect); }

    void onJoinBtn() {
        if (answers(joinButton())) {
            // The index is passed as one byte, so it has to lie within 0 to 255.
            InstanceMgr::getInstance()->gotoInstanceMap(static_cast<uint8_t>(data_.index));
            playSound(kSoundSmallButton);
        }
        // The guide ends on every press, even one that the card does not answer.
        NewPlayerGuider::getInstance()->stopGuide();
    }

    void onSweepBtn() {
        if (!answers(findChild(this, {kTagContent, kTagSweep})))
            return;
        InstanceMgr::getInstance()->InstanceSaodangBegin(data_.index);
        playSound(kSoundSmallButton);
    }

    InstanceUiItemData data_;
    bool cellsMade_ = false;
};

class InstanceUiLayer : public UiLayer {
public:
    Selectors selectors() override {
        return {{"onCloseBtnPressed", [] { InstanceUi::close(); }},
                {"onGetVIP", &InstanceUiLayer::onGetVIP},
                {"onPrepageBtn", [this] { turn(&HorizonList::goPrePage); }},
                {"onNextpageBtn", [this] { turn(&HorizonList::goNextPage); }}};
    }

    void onNodeLoaded() override {
        centerOnScreen();
        if (auto* frame = child<util2ui>(kTagFrame))
            frame->set_uiTage(kUiInstance);
        strip_ = child<HorizonList>(kTagStrip);
        if (strip_) {
            strip_->itemsPerPage = kCardsPerPage;
            strip_->spacing = kCardSpacing;
            strip_->pageWidth = strip_->contentSize().width;
        }
        // Comes after centering, because the cards keep a copy of the strip's screen rectangle
        // taken at this moment.
        updateData();
        swallowTouches(kTouchWindow, findChild(this, {kTagFrame, kTagFramePanel}));
        coverResidentUi();
    }

    void onExit() override {
        playSound(kSoundClose);
        UiLayer::onExit();
    }

    // Opens the instances up to and including the first that is not passed. With four in the list
    // and the first two passed, the third is open but not passed, which sets earlierNotPassed, and
    // the fourth is locked. Without a player only the first is open.
    void updateData() {
        if (!strip_)
            return;
        strip_->clear();
        const Rect visible = getNodeRect(strip_);
        const LocalPlayer* player = localPlayer();
        bool earlierNotPassed = false;
        for (const int index : InstanceMgr::getInstance()->getInstanceIndex()) {
            // Every passed instance and the first that is not are open.
            InstanceUiItemData data{.index = index, .locked = earlierNotPassed};
            if (!data.locked) {
                data.passed = player && player->isInstancePassByIndex(index);
                earlierNotPassed = !data.passed;
            }
            if (const auto card = InstanceUiItem::createWithData(data)) {
                card->eventRect = visible;
                strip_->addItem(card);
            }
        }
    }

    // The index goes to the strip's getItem(), so it is not the table index that a card holds. The
    // rectangle is empty when the strip, the card or its button is not there.
    Rect joinButtonRect(int index) const {
        const auto* card = strip_ ? dynamic_cast<const InstanceUiItem*>(strip_->getItem(index)) : nullptr;
        return card && card->joinButton() ? getNodeRect(card->joinButton()) : Rect{};
    }

private:
    void turn(void (HorizonList::*page)()) {
        playSound(kSoundTurnPage);
        if (strip_)
            (strip_->*page)();
    }

    // Static, so nothing of the layer is needed once close() has been called.
    static void onGetVIP() {
        InstanceUi::close();
        UiMgr::getInstance()->openUi(kUiVip);
        playSound(kSoundConfirm);
    }

    // Null until the layout is loaded, and afterwards if the layout has no such child; its users
    // check for that.
    HorizonList* strip_ = nullptr;
};

Ref<Node> InstanceUi::openUi() {
    const auto layer = loadLayout<InstanceUiLayer, InstanceUiItem>("instanceui");
    playSound(kSoundWindowOpen);
    return layer;
}

void InstanceUi::updateData() {
    tellLayer(&InstanceUiLayer::updateData);
}

// An empty rectangle means that the window is not open or has no such button.
Rect InstanceUi::getJoinBtnRect(int index) const {
    const InstanceUiLayer* shown = layer();
    return shown ? shown->joinButtonRect(index) : Rect{};
}

void InstanceUi::setLastTimes(int) {}
