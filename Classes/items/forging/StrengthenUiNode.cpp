/*
 * Does the work that the forging tabs share: moving in and out of sight, filling the picker, and
 * drawing cells, labels and tips. onInit() has to run first, since show() and hide() both place
 * the tab from the position it stores. Derived tabs name their kinds through acceptedKinds() and
 * set equipmentSerial_, and equipment() turns that serial into an item afresh at each call.
 */
#include "items/forging/StrengthenUiNode.h"

#include "foundation/text/StringMgr.h"
#include "items/cells/ItemDisplay.h"
#include "items/cells/ItemNode.h"
#include "items/tips/EquipTipUi.h"
#include "items/tips/ItemTip.h"
#include "ui/WindowKit.h"
#include "ui/widgets/TouchWidgets.h"

#include <algorithm>

namespace {

/// Markup labels are drawn at this scale and made as much larger, which keeps small text sharp.
constexpr float kLabelScale = 0.75F;

struct AttributeName {
    ERoleAttribute attribute;
    int textId;
};

constexpr AttributeName kAttributeNames[] = {
    {ERoleAttribute{0}, 10020},  {ERoleAttribute{1}, 10017},  {ERoleAttribute{2}, 10019},  {ERoleAttribute{3}, 10018},
    {ERoleAttribute{8}, 10014},  {ERoleAttribute{10}, 10030}, {ERoleAttribute{12}, 10015}, {ERoleAttribute{13}, 10016},
    {ERoleAttribute{15}, 10026}, {ERoleAttribute{16}, 10013}, {ERoleAttribute{17}, 10021}, {ERoleAttribute{19}, 10024},
    {ERoleAttribute{20}, 10025}, {ERoleAttribute{29}, 10029}, {ERoleAttribute{33}, 10034}, {ERoleAttribute{34}, 10035},
    {ERoleAttribute{35}, 10022}, {ERoleAttribute{36}, 10023},
};

} // namespace

// An attribute missing from the table gives an empty string rather than an error;
// ERoleAttribute{10}, for instance, gives text 10030, while ERoleAttribute{4} gives nothing.
std::string getEquipAttrString(ERoleAttribute attribute) {
    const auto found = std::ranges::find(kAttributeNames, attribute, &AttributeName::attribute);
    return found == std::end(kAttributeNames) ? std::string() : uiText(found->textId);
}

void StrengthenUiNode::onInit() {
    shownPosition_ = position();
}

void StrengthenUiNode::show() {
    setPosition(shownPosition_);
    const std::vector<ePackageItemType> kinds = acceptedKinds();
    inventory().clearTempItemCon(false);
    // The flag is true for the last kind only: a tab with two kinds passes false, then true. With
    // no kinds the picker just stays cleared.
    for (size_t index = 0; index < kinds.size(); ++index)
        inventory().appendTempItemCon(kinds[index], index + 1 == kinds.size());
}

void StrengthenUiNode::hide() {
    // Counted from the stored position and not the current one, so hiding twice does not push the
    // tab further down. equipmentSerial_ is left as it is, so hasEquipment() can still be true
    // afterwards.
    setPosition(shownPosition_ - Vec2(0, engine::screenSize().height));
    inventory().unLockItem(EICT_Bag, equipmentSerial_, true);
    inventory().clearTempItemCon(false);
}

short StrengthenUiNode::getItemBegin(const Touch&, eGetResult& result) {
    result = DropDragInterface::kMiss;
    return DropDragInterface::kNoCell;
}

short StrengthenUiNode::getItemEnd(const Touch&, eGetResult& result, EItemConType, short) {
    result = DropDragInterface::kMiss;
    return DropDragInterface::kNoCell;
}

// Null once the piece is gone, even though hasEquipment() still answers true, because that tests
// only the serial. Callers need the null check before they read the spec.
f_equipment* StrengthenUiNode::equipment() const {
    return inventory().getEquipment(equipmentSerial_);
}

f_item* StrengthenUiNode::pickedItem(short cell) {
    return inventory().getTempItemConItem(cell);
}

bool StrengthenUiNode::isDropOn(const Touch& touch, EItemConType sourceType, int tag) const {
    return sourceType == EICT_ItemPicker && isTouchOnNodeContent(childByTag(tag), touch);
}

ItemNode* StrengthenUiNode::addCellAt(int slotTag, int cellTag) {
    return ItemNode::addAt(child(slotTag), cellTag);
}

engine::RichLabel* StrengthenUiNode::addLabelAt(int markerTag, int labelTag, bool topLeft) {
    Node* marker = child(markerTag);
    if (!marker)
        return nullptr;
    const Size size = marker->contentSize();
    // The width is divided by the scale to make up for the shrinking below: a marker 150 wide gets
    // a label 200 wide, which covers 150 again at 0.75.
    const auto label = RichLabel::create({}, Size(size.width / kLabelScale, size.height));
    label->setPosition(marker->position());
    label->setAnchor(topLeft ? Vec2(0, 1) : marker->anchor());
    label->setScale(kLabelScale);
    addChild(label, marker->zOrder(), labelTag);
    return label;
}

void StrengthenUiNode::onSlotTapped(int slotTag, std::function<void()> action) {
    if (auto* slot = child<TouchSprite>(slotTag))
        slot->touchSignal.connect(this, [action = std::move(action)](TouchSprite*, bool tapped) {
            if (tapped)
                action();
        });
}

Vec2 StrengthenUiNode::worldPositionOf(int tag) const {
    const Node* node = childByTag(tag);
    // A child's position is in this tab's coordinates, so it is this tab that converts it. A
    // missing child gives the origin.
    return node ? toWorldSpace(node->position()) : Vec2();
}

void StrengthenUiNode::showEquipTipAt(int slotTag, const f_equipment* shown) const {
    if (!shown)
        return;
    EquipTipUi* tip = EquipTipUi::getInstance();
    tip->open();
    tip->setBtnState(false, false, false, false);
    tip->showUi(worldPositionOf(slotTag), shown);
}

void StrengthenUiNode::showItemTipAt(int slotTag, const f_item* shown) const {
    if (!shown)
        return;
    // Equipment has a tip window of its own, so it is sent there before the plain item tip is
    // opened.
    if (const f_equipment* piece = shown->asEquipment())
        return showEquipTipAt(slotTag, piece);
    ItemTip* tip = ItemTip::getInstace();
    tip->open();
    tip->setBtnShowState(false, false, false, true);
    tip->showUi(worldPositionOf(slotTag), shown);
}

void StrengthenUiNode::showCell(ItemNode* cell, const f_item* item, bool withQuality) {
    if (!cell)
        return;
    // Comes before the test for an item, so that a cell about to go blank loses its old marks too.
    cell->clearMarks();
    if (!item)
        return cell->setBlank();
    cell->initWithItem(item);
    if (withQuality)
        set_PintZhi(item, cell);
}
