#include "trade/recharge/ConsumptionUi.h"

#include "controls/Button.h"
#include "controls/ScrollView.h"
#include "foundation/db/Query.h"
#include "items/cells/ItemDisplay.h"
#include "items/cells/ItemNode.h"
#include "items/inventory/PackageManager.h"
#include "quests/rewards/RewardMgr.h"
#include "ui/WindowKit.h"
#include "world/animation/EffectSprite.h"
#include "world/roles/RoleRegistry.h"

#include <memory>

namespace {

enum Tag : int { kTagFrame = 0, kTagList = 1, kTagFirstAnchor = 2, kTagSecondAnchor = 3, kTagCostNeeded = 4 };
enum RowTag : int { kTagIcon = 0, kTagFirstReward = 1, kTagSecondReward = 2, kTagClaim = 3, kTagFirstCell = 100 };

/// Rows are 57 high with 3 between them.
constexpr float kRowHeight = 57;
constexpr float kRowGap = 3;
constexpr int kRewards = 2;
/// The highest tier that the table is asked for.
constexpr int kLastTier = 8;

constexpr int kZCells = 1;
constexpr int kTouchRows = kTouchBehindWindow;
/// Below the rows, so that the list's own layer shields only what lies under it.
constexpr int kTouchShield = 3;

constexpr auto kFrameEffect = "fuwuqi";
constexpr auto kCellEffect = "qianghua15";
constexpr auto kFrameClaim = "consumptionui_recivebtnn";
constexpr auto kFrameClaimDown = "consumptionui_recivebtnh";
constexpr auto kFrameReceived = "mainui_lingqu";

} // namespace

CostInfo readCostInfo(int tier) {
    CostInfo info;
    if (!localPlayer() || tier < 0 || tier > kLastTier)
        return info;
    // Of several rows the last one read wins.
    for (const Row& row : Query("SELECT * FROM CostInfo WHERE id = ?1", tier)) {
        info.cost = row.integer("cost");
        info.tier = row.integer("id");
        info.icon = row.text("iconname");
        info.items[0] = row.integer("item1");
        info.counts[0] = row.integer("num1");
        info.items[1] = row.integer("item2");
        info.counts[1] = row.integer("num2");
    }
    return info;
}

/// A layer of the layout that keeps touches on itself from what lies below.
class ConsumptionItemFrameLayer : public UiLayer {
public:
    void onNodeLoaded() override { swallowTouches(kTouchShield, this); }
};

class ConsumptionUiItem;

/// The node of one row: the tier's icon, its two rewards and the claim button.
class ConsumptionUiItemFrame : public UiSprite, public engine::TouchDelegate {
public:
    Selectors selectors() override { return {{"onReciveBtnPressed", &ConsumptionUiItemFrame::onReciveBtnPressed}}; }

    void onNodeLoaded() override {
        for (const int anchor : {kTagFirstReward, kTagSecondReward}) {
            Node* placeholder = child(anchor);
            if (!placeholder)
                continue;
            const Ref<ItemNode> cell = ItemNode::create();
            cell->setBlank();
            cell->setPosition(placeholder->position());
            addChild(cell, kZCells, kTagFirstCell + anchor - 1);
        }
    }

    /// Before the claim button, which then comes first among equals.
    void onEnter() override {
        listenForTouches(kTouchRows);
        UiSprite::onEnter();
    }

    void onExit() override {
        stopListeningForTouches();
        UiSprite::onExit();
    }

    /// Set by the row that owns the node.
    int tier = -1;
    CostInfo shown;

private:
    bool ccTouchBegan(const Touch& touch) override {
        return isTouchOnNodeContent(findChild(this, {kTagFirstReward}), touch) ||
               isTouchOnNodeContent(findChild(this, {kTagSecondReward}), touch) || isTouchOnNodeContent(this, touch);
    }

    void ccTouchEnded(const Touch& touch) override {
        if (!isTap(touch))
            return;
        for (int reward = 0; reward < kRewards; ++reward) {
            if (isTouchOnNodeContent(findChild(this, {kTagFirstReward + reward}), touch))
                return openItemTip_32(touch.location, static_cast<ItemTypeId>(shown.items[reward]));
        }
    }

    void onReciveBtnPressed() {
        if (tier >= 0)
            RewardMgr::getInstance()->getYBConsumeReplyReward(static_cast<uint8_t>(tier));
    }
};

/// What builds a row's node from its layout, as loadLayout() gives it.
using ConsumptionUiItemLoader = quibClassloader<ConsumptionUiItemFrame>;

/// One row of the list; not itself a node, it owns the row's node while the window shows it.
class ConsumptionUiItem {
public:
    explicit ConsumptionUiItem(Node* container) : container_(container) {
        frame_ = loadLayout<ConsumptionUiItemFrame>("consumptionuiitem");
        if (frame_ && container_)
            container_->addChild(frame_);
        else
            logError("addContentItem: no row for the list");
    }

    ~ConsumptionUiItem() {
        if (frame_)
            frame_->removeFromParent();
    }

    ConsumptionUiItem(const ConsumptionUiItem&) = delete;
    ConsumptionUiItem& operator=(const ConsumptionUiItem&) = delete;

    void setData(const CostInfo& info) {
        info_ = info;
        if (!frame_)
            return;
        frame_->tier = info.tier;
        frame_->shown = info;
        setIcon(info.icon);
        setItem(info);
        const auto tier = static_cast<uint8_t>(info.tier);
        const bool reached = info.tier >= 0 && PackageManager::getInstance()->IsConsumeEnoughYB(tier);
        if (auto* claim = childOf<engine::Button>(frame_.get(), kTagClaim)) {
            if (reached)
                setButtonSpriteFrame(claim, kFrameClaim, kFrameClaimDown, kFrameClaim);
            else
                setButtonSpriteFrame(claim, kFrameClaimDown, kFrameClaimDown, kFrameClaimDown);
            setBtnEnabled(claim, reached);
        }
        if (info.tier >= 0 && PackageManager::getInstance()->IsGetRewardAlready(tier))
            showReciveIcon();
    }

    void setIcon(const std::string& icon) {
        auto* picture = childOf<Sprite>(frame_.get(), kTagIcon);
        if (picture && !icon.empty())
            picture->setFrameName(icon);
    }

    void setItem(const CostInfo& info) {
        for (int reward = 0; reward < kRewards; ++reward) {
            auto* cell = childOf<ItemNode>(frame_.get(), kTagFirstCell + reward);
            if (!cell)
                continue;
            cell->stopAnimation();
            cell->setBlank();
            cell->setDataId(static_cast<ItemTypeId>(info.items[reward]));
            cell->setNum(info.counts[reward], false);
            cell->runAnimation(kCellEffect, 1, 0, false);
            cell->setVisible(true);
        }
    }

    void setPosition(Vec2 position) {
        if (frame_)
            frame_->setPosition(position);
    }

    /// A claimed tier's cells carry the received mark.
    void showReciveIcon() {
        for (int reward = 0; reward < kRewards; ++reward) {
            auto* cell = childOf<ItemNode>(frame_.get(), kTagFirstCell + reward);
            if (!cell)
                continue;
            cell->showReciveIcon(kFrameReceived);
            const Ref<Sprite> mark = Sprite::createWithFrameName(kFrameReceived);
            mark->setPosition(cell->position());
            frame_->addChild(mark, kZCells + 1);
        }
    }

private:
    Node* container_;
    Ref<ConsumptionUiItemFrame> frame_;
    CostInfo info_;
};

class ConsumptionUiLayer : public UiLayer {
public:
    Selectors selectors() override {
        return {{"onCloseBtnPressed", &ConsumptionUiLayer::onCloseBtnPressed},
                {"onCostBtnPressed", [] { UiMgr::getInstance()->openUi(kUiStore); }}};
    }

    void onNodeLoaded() override {
        frame_ = child<Sprite>(kTagFrame);
        list_ = childOf<engine::Layer>(frame_, kTagList);
        if (list_) {
            view_ = engine::ScrollView::create(list_->contentSize(), engine::ScrollDirection::Vertical);
            list_->addChild(view_);
            container_ = make<Node>();
            container_->setContentSize(list_->contentSize());
            view_->setContainer(container_);
            view_->setTouchEnabled(true);
            view_->scrollToTop();
        }
        firstAnchor_ = childOf(frame_, kTagFirstAnchor);
        secondAnchor_ = childOf(frame_, kTagSecondAnchor);
        runAnimation();
        setAllChildernButtonPriority(this, kTouchWindowButton);
        swallowTouches();
        coverResidentUi();
    }

    void onExit() override {
        removeAllItem();
        UiLayer::onExit();
    }

    CostInfo getCostInfo(int tier) const { return readCostInfo(tier); }

    void updateData() {
        tiers_.clear();
        for (int tier = 0; tier < ConsumptionUi::kTierCount; ++tier)
            tiers_.push_back(getCostInfo(tier));
        removeAllItem();
        for (const CostInfo& tier : tiers_) {
            auto row = std::make_unique<ConsumptionUiItem>(container_.get());
            row->setData(tier);
            addItem(std::move(row));
        }
        updateList();
    }

    void updateList() {
        if (!container_ || !list_)
            return;
        const auto count = static_cast<float>(rows_.size());
        const float height =
            std::max(kRowHeight * count + kRowGap * std::max(count - 1, 0.0F), list_->contentSize().height);
        container_->setContentSize({container_->contentSize().width, height});
        for (size_t index = 0; index < rows_.size(); ++index)
            rows_[index]->setPosition({0, std::trunc(height - (kRowHeight + kRowGap) * static_cast<float>(index))});
        view_->scrollToTop();
    }

    /// Only as the window opens: the gold still to spend to the first tier beyond the total.
    void updateCost() {
        const int32_t spent = PackageManager::getInstance()->totalSpentGold();
        for (const CostInfo& tier : tiers_) {
            if (tier.cost > spent)
                return setLabelString(childOf(frame_, kTagCostNeeded), int64_t{tier.cost} - spent);
        }
    }

    void addItem(std::unique_ptr<ConsumptionUiItem> row) { rows_.push_back(std::move(row)); }
    void removeAllItem() { rows_.clear(); }

    void runAnimation() {
        if (!frame_)
            return;
        if (!firstGlow_ && firstAnchor_) {
            firstGlow_ = EffectSprite::create(kFrameEffect);
            firstGlow_->setAnchor({0, 1});
            firstGlow_->setPosition(firstAnchor_->position());
            frame_->addChild(firstGlow_);
        }
        if (!secondGlow_ && secondAnchor_) {
            secondGlow_ = EffectSprite::create(kFrameEffect);
            secondGlow_->setAnchor({0, 0});
            secondGlow_->setPosition(secondAnchor_->position());
            secondGlow_->setFlipY(true);
            frame_->addChild(secondGlow_);
        }
    }

    void stopAnimation() {
        for (Ref<EffectSprite>* glow : {&firstGlow_, &secondGlow_}) {
            if (*glow)
                (*glow)->removeFromParent();
            *glow = nullptr;
        }
    }

private:
    bool ccTouchBegan(const Touch& touch) override {
        return isTouchOnNodeContent(frame_, touch) && !isTouchOnNodeContent(list_, touch);
    }

    /// The effects stop while their layer is still on the screen.
    void onCloseBtnPressed() {
        stopAnimation();
        UiMgr::getInstance()->closeUi(kUiConsumption);
    }

    Sprite* frame_ = nullptr;
    engine::Layer* list_ = nullptr;
    Ref<Node> container_;
    Ref<engine::ScrollView> view_;
    Ref<EffectSprite> firstGlow_;
    Ref<EffectSprite> secondGlow_;
    Node* firstAnchor_ = nullptr;
    Node* secondAnchor_ = nullptr;
    std::vector<CostInfo> tiers_;
    std::vector<std::unique_ptr<ConsumptionUiItem>> rows_;
};

Ref<Node> ConsumptionUi::openUi() {
    const Ref<Node> root = readUiFromCCBI("consumptionui", loadersOf<ConsumptionUiLayer, ConsumptionItemFrameLayer>());
    auto* layer = dynamic_cast<ConsumptionUiLayer*>(root.get());
    if (root && !layer)
        logError("openUi: the root of consumptionui is no ConsumptionUiLayer");
    if (layer) {
        layer->updateData();
        layer->updateCost();
    }
    return root;
}

void ConsumptionUi::updateData() {
    tellLayer(&ConsumptionUiLayer::updateData);
}
