/*
 * Holds a source and a target piece of equipment and, once the price is confirmed, asks the
 * inventory to turn the one over to the other. Drops and double clicks both end in putItem, which
 * notes the serial and level and fills the cell. onJIChengBtn checks what was noted and opens the
 * price box, whose OK leads to chuancheng; onServerRet then plays the outcome. The source lives in
 * the inherited equipmentSerial_, the target in targetSerial_.
 */
#include "items/forging/JiChengNode.h"

#include "foundation/text/StringMgr.h"
#include "items/cells/ItemNode.h"
#include "items/forging/ForgingTexts.h"
#include "ui/WindowKit.h"

using namespace forging_texts;

namespace {

constexpr auto kSoundSucceeded = "UISound/zhuangbeiqianghua";
constexpr auto kSoundFailed = "UISound/qianghuashibai";
constexpr auto kEffectSucceeded = "qianghuatexiao";
// Negative because the slot tags start at 0, so 0 already means the source slot.
constexpr int kNoSlot = -1;

} // namespace

std::vector<ePackageItemType> JiChengNode::acceptedKinds() const {
    return {ePackageItemType::Equipment};
}

void JiChengNode::onInit() {
    StrengthenUiNode::onInit();
    addCellAt(kTagSourceSlot, kTagSourceCell);
    addCellAt(kTagTargetSlot, kTagTargetCell);
    if (engine::RichLabel* caption = addLabelAt(kTagCaptionMarker, kTagCaption, false))
        caption->setString(uiText(kInheritCaption));
}

// Both pieces are looked up by serial each time, so the cells follow the inventory and not a kept
// pointer.
void JiChengNode::updateUi() {
    showCell(childByTag<ItemNode>(kTagSourceCell), equipment(), true);
    showCell(childByTag<ItemNode>(kTagTargetCell), inventory().getEquipment(targetSerial_), true);
}

int JiChengNode::slotUnder(const Touch& touch) const {
    for (const int slot : {kTagSourceSlot, kTagTargetSlot}) {
        if (isTouchOnNodeContent(childByTag(slot), touch))
            return slot;
    }
    return kNoSlot;
}

// Tells whether a slot was touched, but names no cell in either case.
short JiChengNode::getItemBegin(const Touch& touch, eGetResult& result) {
    result = slotUnder(touch) == kNoSlot ? DropDragInterface::kMiss : DropDragInterface::kHit;
    return DropDragInterface::kNoCell;
}

bool JiChengNode::onClicked(const Touch& touch) {
    const int slot = slotUnder(touch);
    if (slot == kNoSlot)
        return false;
    showEquipTipAt(slot, inventory().getEquipment(slot == kTagSourceSlot ? equipmentSerial_ : targetSerial_));
    return true;
}

void JiChengNode::putItem(const f_item& item, int slotTag) {
    if (!isEquipType(item.typeId()))
        return;
    const bool isSource = slotTag == kTagSourceSlot;
    // One piece cannot fill both slots: what already lies in the target is refused as source, and
    // the other way round.
    if (item.serial() == (isSource ? targetSerial_ : equipmentSerial_))
        return;
    (isSource ? equipmentSerial_ : targetSerial_) = item.serial();
    (isSource ? sourceLevel_ : targetLevel_) = inventory().getItemTypeData(item.typeId()).useLevel;
    showCell(childByTag<ItemNode>(isSource ? kTagSourceCell : kTagTargetCell), &item, true);
    playSound(kSoundPutItem);
}

short JiChengNode::getItemEnd(const Touch& touch, eGetResult& result, EItemConType sourceType, short sourceCell) {
    StrengthenUiNode::getItemEnd(touch, result, sourceType, sourceCell);
    // The cell number is looked up in the picker only if the drag began there.
    const f_item* item = sourceType == EICT_ItemPicker ? pickedItem(sourceCell) : nullptr;
    if (const int slot = slotUnder(touch); item && slot != kNoSlot)
        putItem(*item, slot);
    return DropDragInterface::kNoCell;
}

// A double click fills the source; the target can be filled only by dragging.
void JiChengNode::onDoubleClicked(short cell) {
    if (const f_item* item = pickedItem(cell))
        putItem(*item, kTagSourceSlot);
}

void JiChengNode::onJIChengBtn() {
    if (equipmentSerial_ == kNoSerial || targetSerial_ == kNoSerial)
        return;
    // Compares the levels that putItem noted. Level 40 onto 50 is refused, while 50 onto 40 or
    // onto another 50 goes on.
    if (sourceLevel_ < targetLevel_)
        return showTipText(kSourceBelowTarget);
    // The target may have left the inventory since it was put in, and the price depends on its
    // type.
    const f_equipment* target = inventory().getEquipment(targetSerial_);
    if (!target)
        return;
    // A target of level 20 costs 600 diamonds or 1200 amethysts. Widening the level first keeps
    // the product in 64 bits.
    const int64_t diamonds = int64_t{inventory().getEquipTypeData(target->typeId()).level} * kDiamondsPerLevel;
    const int64_t amethysts = diamonds * kAmethystsPerDiamond;
    // Either purse is enough, so the refusal needs both to fall short.
    if (inventory().bagGold() < amethysts && inventory().baibaoGold() < diamonds)
        return showTipText(kCannotAffordInheriting);
    // The box goes with the window, so that its answer never reaches a tab that has gone.
    priceBox_ = showConfirmBox(fmt::format("{}{}{}{}{}", kInheritPriceLead, diamonds, kInheritPriceOr, amethysts,
                                           kInheritPriceTail))
                    .onOk(this, &JiChengNode::chuancheng)
                    .closeWithWindows()
                    .get();
}

// The box may have been closed long before, in which case the weak reference is null and nothing
// is left to remove.
void JiChengNode::onDestory() {
    if (MessageBoxUi* box = priceBox_)
        box->removeFromParent();
}

// The serials are read when OK is pressed, not when the box opens.
void JiChengNode::chuancheng() {
    inventory().equipTurn(equipmentSerial_, targetSerial_);
}

void JiChengNode::onServerRet(bool succeeded) {
    if (!succeeded)
        return playSound(kSoundFailed);
    playSound(kSoundSucceeded);
    if (auto* cell = childByTag<ItemNode>(kTagTargetCell))
        cell->runAnimation(kEffectSucceeded, 1, 0, false);
    if (auto* cell = childByTag<ItemNode>(kTagSourceCell))
        cell->setBlank();
}
