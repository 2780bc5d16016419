/*
 * Keeps the geometry of a frame's cells in places_ and reaches the cells themselves as tagged
 * children of the frame. build() has to run first, since the lookups answer from what it stores,
 * and select() succeeds only once addSelection() has made the rectangle. The frame owns the nodes;
 * the pointers held here are borrowed.
 */
#include "trade/recharge/RewardCells.h"

#include "items/cells/ItemNode.h"
#include "render/Sprite.h"
#include "trade/recharge/ChargeInfo.h"
#include "ui/layout/ChildLookup.h"

void RewardCells::build(Node& frame, int count, int firstTag, int zOrder) {
    frame_ = &frame;
    firstTag_ = firstTag;
    // Sized in full beforehand, so that index, place and tag stay in step. A missing placeholder
    // leaves its slot at the origin and gets no cell.
    places_.assign(static_cast<size_t>(count), Vec2());
    for (int index = 0; index < count; ++index) {
        const Node* placeholder = childOf(&frame, index);
        if (!placeholder)
            continue;
        places_[static_cast<size_t>(index)] = placeholder->position();
        const Ref<ItemNode> cell = ItemNode::create();
        cell->setBlank();
        cell->setPosition(placeholder->position());
        frame.addChild(cell, zOrder, firstTag + index);
    }
}

void RewardCells::addSelection(Node& frame, const std::string& frameName) {
    const Ref<Sprite> selection = Sprite::createWithFrameName(frameName);
    selection->setVisible(false);
    frame.addChild(selection, 0);
    selection_ = selection.get();
}

Vec2 RewardCells::place(int index) const {
    return index >= 0 && index < static_cast<int>(places_.size()) ? places_[static_cast<size_t>(index)] : Vec2();
}

int RewardCells::placeUnder(Vec2 point) const {
    for (size_t index = 0; index < places_.size(); ++index) {
        // The place is the middle of its square: with a side of 60, (100, 200) covers 70 to 130
        // across and 170 to 230 upward.
        const Vec2 corner = places_[index] - Vec2{kTouchSide, kTouchSide} * 0.5F;
        if (Rect::at(corner, Size{kTouchSide, kTouchSide}).contains(point))
            return static_cast<int>(index);
    }
    return -1;
}

ItemNode* RewardCells::cell(int index) const {
    // Found anew by tag at each call; null before build() and for a place that got no cell.
    return frame_ ? dynamic_cast<ItemNode*>(frame_->childByTag(firstTag_ + index)) : nullptr;
}

int RewardCells::select(int index) {
    const ItemNode* chosen = cell(index);
    // On failure the rectangle and selected_ stay as they were.
    if (!chosen || !selection_)
        return 0;
    selection_->setPosition(chosen->position());
    selection_->setVisible(true);
    selected_ = index;
    return 1;
}

void RewardCells::blank(int first, int count) {
    for (int index = first; index < first + count; ++index) {
        if (ItemNode* shown = cell(index))
            shown->setBlank();
    }
}

void RewardCells::show(const ChargeInfo& tier, int first, const std::string& effect) {
    for (int reward = 0; reward < ChargeInfo::kRewardCount; ++reward) {
        ItemNode* shown = cell(first + reward);
        if (!shown) {
            logError("updateDisplay: no cell {}", first + reward);
            continue;
        }
        const auto slot = static_cast<size_t>(reward);
        shown->stopAnimation();
        shown->setBlank();
        shown->setDataId(static_cast<ItemTypeId>(tier.items[slot]));
        shown->setNum(tier.counts[slot], false);
        shown->setPosition(place(first + reward));
        if (!effect.empty())
            shown->runAnimation(effect, 1, 0, false);
        shown->setVisible(true);
    }
}
