// The two item areas of the mercenary attribute window, which trade pieces of equipment with each other.
#include "items/cells/ItemDisplay.h"
#include "items/cells/ItemNode.h"
#include "items/inventory/PackageManager.h"
#include "items/model/Item.h"
#include "items/tips/TipOpening.h"
#include "quests/mercenaries/MercenaryAttUiLayer.h"
#include "quests/mercenaries/MercenaryMge.h"
#include "quests/mercenaries/MercenaryTexts.h"
#include "ui/WindowKit.h"

namespace {

constexpr int kTagGrid = 0;
constexpr auto kCellFrame = "mercenaryui_bag_item_frame";
/// The square around a cell's centre that counts as the cell.
constexpr float kCellSide = 48;

MercenaryMge& mercenaries() {
    return *MercenaryMge::getInstance();
}

PackageManager& inventory() {
    return *PackageManager::getInstance();
}

// Taking a piece off needs an empty bag cell for it, so both layers ask this before they send such
// a request.
bool hasFreeBagCell() {
    return inventory().getBlankCount(EICT_Bag) > 0;
}

// The point must be in the space of the cell's parent, as the cell's position is. A centre at
// (100, 60) takes x from 76 to 124 and y from 36 to 84, borders included.
bool isOverCell(const Node& cell, Vec2 point) {
    const Vec2 centre = cell.position();
    return std::abs(point.x - centre.x) <= kCellSide / 2 && std::abs(point.y - centre.y) <= kCellSide / 2;
}

} // namespace

// The bag page.

Selectors MertcenaryBaguiLayer::selectors() {
    // Both buttons stay within the pages: with 3 pages, right on page 3 stays there, and so does
    // left on page 1. An empty list has 0 pages, so the outer max brings the page back to 1.
    return {{"onLbtn", [this] { turnTo(std::max(page_ - 1, 1)); }},
            {"onRbtn", [this] { turnTo(std::max(std::min(page_ + 1, pageCount()), 1)); }}};
}

void MertcenaryBaguiLayer::onNodeLoaded() {
    grid_ = child(kTagGrid);
    if (!grid_)
        return;
    const Size area = grid_->contentSize();
    // Tags run from left to right and then down. As y grows upwards, the row is taken off the
    // height: on a grid of 300 by 240, tag 7 is row 1, column 2, centred at (150, 150).
    for (int tag = 0; tag < kCellCount; ++tag) {
        const int row = tag / kColumns;
        const int column = tag % kColumns;
        const Ref<packItemNode> cell = packItemNode::create();
        cell->setBackFrameName(kCellFrame);
        cell->setPosition({(static_cast<float>(column) + 0.5F) * area.width / kColumns,
                           area.height - (static_cast<float>(row) + 0.5F) * area.height / kRows});
        grid_->addChild(cell, 0, tag);
        cells_[static_cast<size_t>(tag)] = cell.get();
    }
    page_ = 1;
    updateDate();
}

int MertcenaryBaguiLayer::pageCount() const {
    // Rounds up: 20 pieces fill 1 page, 21 need 2, and none gives 0.
    return (itemCount_ + kCellCount - 1) / kCellCount;
}

void MertcenaryBaguiLayer::turnTo(int page) {
    page_ = page;
    updateDate();
}

// Blanks the cells before it fills them, so that a part-filled last page keeps nothing of the page
// before. A cell's pack index is the piece's place in the equipment list, by which touches find it
// again; -1 marks an empty cell.
void MertcenaryBaguiLayer::updateDate() {
    inventory().updatr_Temp_Equip_Con_Bag();
    for (packItemNode* cell : cells_) {
        if (cell) {
            cell->setBlank();
            cell->set_PackIndex(-1);
        }
    }
    itemCount_ = 0;
    // Counting stops at the first null, so the list must have no gaps.
    while (inventory().getEquipItemConBagItem(itemCount_))
        ++itemCount_;
    // Must come before the clamp below: with no pages it would set page 0, and the first index
    // would be -20.
    if (itemCount_ == 0)
        return;
    // The list may have shrunk since the last call: with 40 pieces left, page 3 becomes page 2,
    // which begins at index 20.
    page_ = std::min(page_, pageCount());
    const int first = (page_ - 1) * kCellCount;
    for (int k = 0; k < kCellCount; ++k) {
        packItemNode* cell = cells_[static_cast<size_t>(k)];
        const f_item* item = inventory().getEquipItemConBagItem(first + k);
        if (!cell || !item)
            continue;
        cell->initWithItem(item);
        set_PintZhi(item, cell);
        cell->set_PackIndex(first + k);
    }
}

int MertcenaryBaguiLayer::indexUnder(const Touch& touch) const {
    if (!grid_ || !isTouchOnNodeContent(grid_, touch))
        return -1;
    // The cells are children of the grid, so the touch is compared in the grid's space. Between
    // cells or on an empty one the result is -1.
    const Vec2 point = grid_->toNodeSpace(touch.location);
    for (const packItemNode* cell : cells_) {
        if (cell && cell->get_PackIndex() >= 0 && isOverCell(*cell, point))
            return cell->get_PackIndex();
    }
    return -1;
}

const packItemNode* MertcenaryBaguiLayer::cellOfIndex(int index) const {
    for (const packItemNode* cell : cells_) {
        if (cell && cell->get_PackIndex() == index)
            return cell;
    }
    return nullptr;
}

// Starts a drag from filled cells only. The equipment layer's getItemEnd takes this list index as
// its sourceCell.
short MertcenaryBaguiLayer::getItemBegin(const Touch& touch, eGetResult& result) {
    const int index = indexUnder(touch);
    result = index >= 0 ? kHit : kMiss;
    return static_cast<short>(index >= 0 ? index : kNoCell);
}

// Here sourceCell is an equipment slot, not a list index, so the source type is tested before it
// is used. The result stays a miss even when a request goes out.
short MertcenaryBaguiLayer::getItemEnd(const Touch& touch, eGetResult& result, EItemConType sourceType,
                                       short sourceCell) {
    result = kMiss;
    // Nothing moves until the server has answered.
    if (sourceType == EICT_MercenaryEquipment && mercenaries().getEquipItem(sourceCell) != kNoId && grid_ &&
        isTouchOnNodeContent(grid_, touch) && hasFreeBagCell())
        mercenaries().unputEquip(sourceCell);
    return kNoCell;
}

bool MertcenaryBaguiLayer::onClicked(const Touch& touch) {
    const int index = indexUnder(touch);
    const f_item* item = page_ >= 1 && index >= 0 ? inventory().getEquipItemConBagItem(index) : nullptr;
    const f_equipment* equipment = item && isEquipType(item->typeId()) ? item->asEquipment() : nullptr;
    if (!equipment)
        return false;
    const packItemNode* cell = cellOfIndex(index);
    // The cell's position is relative to its parent, so the parent turns it into world space for
    // the tip.
    openEquipmentTip(cell ? cell->parent()->toWorldSpace(cell->position()) : touch.location, *equipment);
    return true;
}

bool MertcenaryBaguiLayer::onDoubleClicked(const Touch& touch) {
    const int index = indexUnder(touch);
    const f_item* item = page_ >= 1 && index >= 0 ? inventory().getEquipItemConBagItem(index) : nullptr;
    if (!item || !isEquipType(item->typeId()))
        return false;
    // No slot is passed: this overload derives it from the piece and tells the player when the
    // mercenary can't wear it.
    mercenaries().putonEquip(index);
    return true;
}

// The equipment cells.

void MertcenaryEquipUiLayer::onNodeLoaded() {
    // Children 0 to 2 mark the touch areas. The cells that show the pieces lie on them under tags
    // 3 to 5, so the two sets of tags don't collide.
    for (int slot = 0; slot < MercenaryMge::kSlotCount; ++slot) {
        const Node* area = child(slot);
        if (!area)
            continue;
        const Ref<ItemNode> cell = ItemNode::create();
        cell->setPosition(area->position());
        addChild(cell, 0, slot + MercenaryMge::kFirstEquipCellTag);
    }
    initEquip();
}

ItemNode* MertcenaryEquipUiLayer::cell(int slot) const {
    return child<ItemNode>(slot + MercenaryMge::kFirstEquipCellTag);
}

void MertcenaryEquipUiLayer::initEquip() {
    for (int slot = 0; slot < MercenaryMge::kSlotCount; ++slot) {
        if (ItemNode* shown = cell(slot))
            shown->setBlank();
    }
    const MercenaryData* mercenary = mercenaries().getMerData(mercenaries().currentRow());
    if (!mercenary)
        return;
    for (const auto& piece : mercenary->equipment) {
        const int slot = MercenaryMge::slotOfPosition(inventory().getEquipTypeData(piece->typeId()).slot);
        // A position without a slot gives -1, and cell(-1) would look up tag 2, which is an area
        // and not a cell.
        if (ItemNode* shown = slot >= 0 ? cell(slot) : nullptr) {
            shown->initWithItem(piece.get());
            set_PintZhi(piece.get(), shown);
        }
    }
}

int MertcenaryEquipUiLayer::slotUnder(const Touch& touch) const {
    for (int slot = 0; slot < MercenaryMge::kSlotCount; ++slot) {
        if (isTouchOnNodeContent(childByTag(slot), touch))
            return slot;
    }
    return -1;
}

// Only a slot with a piece in it starts a drag. The slot number returned is what the bag page's
// getItemEnd expects as sourceCell.
short MertcenaryEquipUiLayer::getItemBegin(const Touch& touch, eGetResult& result) {
    result = kMiss;
    if (!isTouchOnNodeContent(this, touch))
        return kNoCell;
    for (int slot = 0; slot < MercenaryMge::kSlotCount; ++slot) {
        if (isTouchOnNodeContent(childByTag(slot), touch) && mercenaries().get_NewEquipItem(slot)) {
            result = kHit;
            return static_cast<short>(slot);
        }
    }
    return kNoCell;
}

short MertcenaryEquipUiLayer::getItemEnd(const Touch& touch, eGetResult& result, EItemConType sourceType,
                                         short sourceCell) {
    result = kMiss;
    if (sourceType != EICT_BagEquipment || !isTouchOnNodeContent(this, touch))
        return kNoCell;
    const f_item* item = inventory().getEquipItemConBagItem(sourceCell);
    // The category is checked before the equipment data is asked for the piece's position below.
    if (!item || inventory().getItemTypeData(item->typeId()).category != ItemCategory::Forgeable)
        return kNoCell;
    const int slot = slotUnder(touch);
    if (slot < 0)
        return kNoCell;
    // The piece must belong in the slot it is dropped on: position 4 fits slot 2 alone, sent on as
    // tag 5. The overload with a tag doesn't check this itself.
    if (MercenaryMge::slotOfPosition(inventory().getEquipTypeData(item->typeId()).slot) == slot)
        mercenaries().putonEquip(sourceCell, slot + MercenaryMge::kFirstEquipCellTag);
    else
        showTipText(mercenary_texts::kWrongPosition);
    return kNoCell;
}

bool MertcenaryEquipUiLayer::onClicked(const Touch& touch) {
    bool shown = false;
    for (int slot = 0; slot < MercenaryMge::kSlotCount; ++slot) {
        const Node* area = childByTag(slot);
        const f_equipment* piece = mercenaries().get_NewEquipItem(slot);
        // An empty slot opens no tip, and a touch on it returns false.
        if (piece && isTouchOnNodeContent(area, touch)) {
            openEquipmentTip(area->parent()->toWorldSpace(area->position()), *piece);
            shown = true;
        }
    }
    return shown;
}

bool MertcenaryEquipUiLayer::onDoubleClicked(const Touch& touch) {
    const int slot = slotUnder(touch);
    if (slot < 0)
        return false;
    // A double tap on a slot counts as handled even when the slot is empty or the bag is full;
    // then no request is sent.
    if (mercenaries().getEquipItem(slot) != kNoId && hasFreeBagCell())
        mercenaries().unputEquip(slot);
    return true;
}
