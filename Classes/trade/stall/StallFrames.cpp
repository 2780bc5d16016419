/*
 * Implements the panels of the stall windows and the lines of its sales log. The panels stay
 * loaded and are shown or hidden by moving them and switching their touches. Item panels share a
 * cell, a name and a number label that the keypad edits; the label itself is the store from which
 * number() reads. The selling panel uses that number as the price, the buying panel as the count.
 */
#include "trade/stall/StallFrames.h"

#include "items/cells/ItemNode.h"
#include "items/inventory/PackageManager.h"
#include "trade/stall/StallMgr.h"
#include "ui/WindowKit.h"
#include "ui/text/MarkupTextField.h"

void StallFrame::onNodeLoaded() {
    touchPriority = kTouchDragDrop;
    setAllChildernButtonPriority(this, kTouchWindowButton);
}

// Hiding mirrors the centre to the left of the screen: at a width of 960, x goes from 480 to -480.
// Touches are switched off too, so that the hidden panel does not claim them.
void StallFrame::show(bool shown) {
    const Vec2 centre = engine::screenSize().center();
    setPosition({shown ? centre.x : -centre.x, centre.y});
    setTouchEnable(shown);
}

// Touches end before the base class takes the node off the stage.
void StallFrame::onExit() {
    setTouchEnable(false);
    FrameSprite::onExit();
}

void StallItemFrame::onNodeLoaded() {
    StallFrame::onNodeLoaded();
    cell_ = ItemNode::addAt(child(kTagCellPlace), kTagCell);
    // The delegate works on this label, so without the label there is none.
    if (auto* label = child<MarkupLabel>(kTagNumber))
        keypadDelegate_ = std::make_unique<NumKeyPadLabelDelegate>(label);
}

void StallItemFrame::onExit() {
    // The keypad is shared. It is closed only if it works for this panel, whose delegate is
    // destroyed with it; a keypad that serves another owner stays open.
    if (NumKeypad* keypad = NumKeypad::getInstance(); keypad->get_delegate() == keypadDelegate_.get())
        keypad->close();
    StallFrame::onExit();
}

void StallItemFrame::setItemTypeId(ItemTypeId typeId) {
    if (cell_)
        cell_->setDataId(typeId);
    setItemName(PackageManager::getInstance()->getItemTypeData(typeId).name);
}

void StallItemFrame::setItemName(const std::string& name) {
    setLabelString(child(kTagName), name);
}

int StallItemFrame::number() const {
    const auto* label = child<MarkupLabel>(kTagNumber);
    return label ? toInt(label->getString()) : 0;
}

void StallItemFrame::openKeypad(int maximum) {
    NumKeypad::getInstance()->openFor(keypadDelegate_.get(), child(kTagField), maximum);
}

void StallUiSellSetFrame::setPackageIndex(ItemCell cell) {
    packageIndex_ = cell;
    // Empties the price, so that the one typed for the previous item is not carried over.
    setLabelString(child(kTagNumber), "");
    if (const f_item* item = PackageManager::getInstance()->getItemAt(EICT_Bag, cell)) {
        setItemTypeId(item->typeId());
        setItemNum(item->count());
    }
}

// Here the detail label shows how many pieces the bag cell holds; in the buying panel it shows the
// sum.
void StallUiSellSetFrame::setItemNum(int count) {
    setLabelString(child(kTagDetail), count);
}

bool StallUiSellSetFrame::ccTouchBegan(const Touch& touch) {
    // The keypad enters the price and is capped at the highest a stall may ask.
    if (isTouchOnNodeContent(child(kTagField), touch))
        openKeypad(kHighestStallPrice);
    return true;
}

// Count and sum change together: 3 pieces at a price of 200 show 600.
void StallUiBuyFrame::setBuyCount(int count) {
    setLabelString(child(kTagNumber), count);
    setBuySumPrice(count * price_);
}

void StallUiBuyFrame::setBuySumPrice(int64_t sum) {
    setLabelString(child(kTagDetail), sum);
}

void StallStallNameFrame::onNodeLoaded() {
    // Hides any inherited name for the tag within this method.
    constexpr int kTagField = 0;
    StallFrame::onNodeLoaded();
    const Ref<MarkupTextField> field = createInputWithContent(child(kTagField), kFontSmall, true);
    if (!field)
        return;
    // The input is made from the layout's field, so that may go only now. The input then takes
    // over its tag.
    removeChildByTag(kTagField);
    addChild(field, 0, kTagField);
    field_ = field;
}

std::string StallStallNameFrame::getStallName() const {
    return field_ ? field_->getString() : std::string();
}

void StallStallNameFrame::show(bool shown) {
    StallFrame::show(shown);
    // Without this the keyboard would stay attached to a field that has moved off the screen.
    if (!shown && field_)
        field_->detachWithIME();
}

bool StallStallNameFrame::ccTouchBegan(const Touch& touch) {
    focusIfTouched(field_, touch);
    return true;
}

// Builds one line of four labels at fixed columns, tagged 0 to 3 from left to right.
StallLogItem::StallLogItem(const tagStallGoodsLog& sale) {
    const std::pair<float, std::string> columns[] = {
        {0, sale.name}, {102, sale.time}, {210, std::to_string(sale.count)}, {270, std::to_string(sale.price)}};
    int tag = 0;
    for (const auto& [x, text] : columns) {
        const Ref<MarkupLabel> label = MarkupLabel::create(text, kFontNormal, kDialogTextColor);
        label->setAnchor(engine::kAnchorTopLeft);
        label->setPosition({x, 0});
        node()->addChild(label, 0, tag++);
        // The offsets rise, so the last column sets the width: a price label 30 wide gives 270 +
        // 30 = 300. The height is that of the tallest label.
        size_ = {x + label->contentSize().width, std::max(size_.height, label->contentSize().height)};
    }
}
