/*
 * Shows the rewards of tier 0 and opens a tip for the one tapped. The tier is read once into tier_
 * as the frame loads; updateDisplay() draws the cells from that copy, at loading and whenever
 * updateData() asks. The looping effects of the frame are separate from the cells and are started
 * by runAnimation() alone.
 */
#include "trade/recharge/ShouChongUi.h"

#include "items/cells/ItemNode.h"
#include "items/model/ItemRecords.h"
#include "items/tips/TipOpening.h"
#include "trade/recharge/ChargeInfo.h"
#include "trade/recharge/RewardCells.h"
#include "ui/WindowKit.h"
#include "world/animation/RunAnimation.h"

namespace {

// The anchors come from the layout, while the effects and the cells are added here; eight rewards
// take the tags 100 to 107.
enum Tag : int {
    kTagFirstAnchor = 10,
    kTagSecondAnchor = 11,
    kTagSecondEffect = 20,
    kTagFirstEffect = 21,
    kTagFirstCell = 100,
};

constexpr int kZAbove = 1;
constexpr int kFrameEffects = 2;

constexpr auto kFrameSelection = "shouchongui_selectrect";
constexpr auto kCellEffect = "qianghua15";
constexpr auto kFrameEffect = "diyicichongzhijiemian";

} // namespace

class ShouChongUiFrame : public UiSprite, public engine::TouchDelegate {
public:
    Selectors selectors() override {
        return {{"onCloseBtnPressed", [] { UiMgr::getInstance()->closeUi(kUiShouChong); }},
                {"onChongZhiBtnPressed", [] { UiMgr::getInstance()->openUi(kUiStoreRecharge); }}};
    }

    void onNodeLoaded() override {
        firstAnchor_ = child(kTagFirstAnchor);
        secondAnchor_ = child(kTagSecondAnchor);
        cells_.build(*this, ChargeInfo::kRewardCount, kTagFirstCell, kZAbove);
        // Has to be filled before updateDisplay(), which does not consult the table itself.
        tier_ = readChargeInfo(0);
        updateDisplay();
        // Until the rectangle exists select() returns 0, and ccTouchBegan() would then open no
        // tip.
        cells_.addSelection(*this, kFrameSelection);
        runAnimation();
    }

    /// Before the buttons, which then come first among equals.
    void onEnter() override {
        listenForTouches(kTouchWindow);
        UiSprite::onEnter();
    }

    void onExit() override {
        stopListeningForTouches();
        UiSprite::onExit();
    }

    // This frame has no tier cells, so the rewards start at place 0 and a place serves directly as
    // an index into tier_.items.
    void updateDisplay() { cells_.show(tier_, 0, kCellEffect); }

    int setItemSelect(int cell) { return cells_.select(cell); }
    int getItemUnderPoint(Vec2 point) const { return cells_.placeUnder(point); }
    ItemNode* getItemNode(int cell) const { return cells_.cell(cell); }
    ChargeInfo getChargeInfoByIndex(int tier) const { return readChargeInfo(tier); }

    /// The frame's two flourishes, each playing one of the effect's animations for ever.
    void runAnimation() {
        for (const auto& [anchor, tag, index] :
             {std::tuple(firstAnchor_, kTagFirstEffect, 0), std::tuple(secondAnchor_, kTagSecondEffect, 1)}) {
            // The earlier effect under the tag goes first, so a second call replaces the
            // flourishes and does not stack them.
            removeChildByTag(tag);
            // Without the leading :: the name would find this member, which takes no arguments. A
            // missing anchor puts the effect at the frame's origin.
            if (Sprite* effect = ::runAnimation(this, kFrameEffect, anchor ? anchor->position() : Vec2(), tag, kZAbove,
                                                kFrameEffects, index, /*loop=*/true))
                effect->setAnchor({0, 1});
        }
    }

private:
    bool ccTouchBegan(const Touch& touch) override {
        if (!isTouchOnNodeContent(this, touch))
            return false;
        const Vec2 point = toNodeSpace(touch.location);
        const int place = getItemUnderPoint(point);
        // A touch on no place, or on a place without a cell, is still taken by the frame but opens
        // nothing.
        if (place < 0 || !setItemSelect(place))
            return true;
        // The tips open in the frame's own coordinates.
        const auto typeId = static_cast<ItemTypeId>(tier_.items[static_cast<size_t>(place)]);
        // An empty reward has type 0 and no tip. For equipment the tip opens at the finger, for
        // other items at the cell's place.
        if (typeId != 0)
            openItemTip_32(isEquipType(typeId) ? point : cells_.place(place), typeId);
        return true;
    }

    RewardCells cells_;
    ShouChongChargeInfo tier_;
    Node* firstAnchor_ = nullptr;
    Node* secondAnchor_ = nullptr;
};

Ref<Node> ShouChongUi::openUi() {
    const Ref<ShouChongUiFrame> root = loadLayout<ShouChongUiFrame>("shouchongui");
    if (root)
        root->setPosition((engine::screenSize() * 0.5F).toVec2() + Vec2{0, 25});
    return root;
}

void ShouChongUi::updateData() {
    tellLayer(&ShouChongUiFrame::updateDisplay);
}
