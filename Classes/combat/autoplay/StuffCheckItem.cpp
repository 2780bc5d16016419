/*
 * Builds and lays out one potion row: an item cell, a zero for an empty stack, a check box and a
 * hidden name. The constructor creates the parts once, and setData() fills and places them for a
 * potion. The row hangs below its origin, so y runs from 0 down to minus the cell's height. Sizes
 * are right only after setData(), which puts the box in its place.
 */
#include "combat/autoplay/StuffCheckItem.h"

#include "items/cells/ItemNode.h"
#include "items/inventory/PackageManager.h"
#include "ui/text/MarkupLabel.h"
#include "ui/widgets/CheckButton.h"

namespace {

constexpr int kTagName = 0;
constexpr int kTagCheck = 1;
constexpr int kTagCell = 2;

constexpr float kCheckGap = 10;

// The parent's reference keeps the node alive once the local one ends, which is why a bare pointer
// may be returned and stored.
template <class T>
T* addTo(Node* parent, int tag) {
    const Ref<T> node = make<T>();
    parent->addChild(node, 0, tag);
    return node;
}

} // namespace

StuffCheckItem::StuffCheckItem()
    : name_(addTo<MarkupLabel>(node(), kTagName)),
      cell_(addTo<ItemNode>(node(), kTagCell)),
      none_(addTo<MarkupLabel>(node(), engine::kNoTag)),
      check_(addTo<CheckButton>(node(), kTagCheck)) {
    name_->setFontSize(kFontNormal);
    name_->setVisible(false);
    none_->setFontSize(kFontSmall);
    none_->setString("0");
    none_->setAnchor(engine::kAnchorBottomRight);
    check_->setFrameName("util_checkback");
    check_->setCheckSignSprite("util_checksign");
    check_->setAnchor(engine::kAnchorTopLeft);
    check_->setCheck(false, false);
    // A tap on the box is a tap on the row, which the window takes.
    check_->touchPriority = kTouchBehindWindow;
}

void StuffCheckItem::setData(ItemTypeId typeId) {
    const PackageManager* inventory = PackageManager::getInstance();
    typeId_ = typeId;
    name_->setString(inventory->getItemTypeData(typeId).name);
    cell_->setDataId(typeId);
    const Size cell = cell_->getItemSize();
    const int count = inventory->getItemNumber(EICT_Bag, typeId);
    cell_->setNum(count, true);
    // A cell shows no count of its own for an empty stack.
    none_->setVisible(count == 0);
    none_->setPosition({cell.width, -cell.height});
    cell_->setPosition({cell.width / 2, -cell.height / 2});
    // Centres the box on the cell. With a cell 80 high and a box 40 high, y is -20, so the box
    // reaches from -20 to -60 around the middle at -40.
    check_->setPosition({cell.width + kCheckGap, (check_->contentSize().height - cell.height) / 2});
}

// The lower left corner is at minus the height, since the row's origin is its upper left corner.
Rect StuffCheckItem::worldRect() const {
    const Size size = getContentSize();
    return Rect::at(node()->toWorldSpace({0, -size.height}), size);
}

// The width ends at the box's right edge: a cell of 80, the gap of 10 and a box of 40 give 130.
Size StuffCheckItem::getContentSize() const {
    return {check_->boundingBox().maxX(), cell_->getItemSize().height};
}

void StuffCheckItem::onSelectChanged(bool selected) {
    check_->setCheck(selected, false);
}
