/*
 * Draws the picker beside the forging tabs and turns touches on it into places of the inventory's
 * picker list. SelectItemUi is the lasting front that other code calls. It holds the chosen tab
 * and a pointer to the layer, and passes calls on only while a layer is attached. The layer
 * numbers its cells from 0 to 41, worn slots first, and pickerCell() adds the page to the bag
 * cells. Refreshing either grid ends in markWornPieces(), which reads the chosen tab from the
 * front, so the tab must be set before a refresh for the hints to fit it.
 */
#include "items/forging/SelectItemUi.h"

#include "items/cells/ItemDisplay.h"
#include "items/cells/ItemNode.h"
#include "items/forging/SelectItemUiLayer.h"
#include "items/inventory/ForgingMessages.h"
#include "items/inventory/PackageManager.h"
#include "items/tips/EquipTipUi.h"
#include "items/tips/ItemTip.h"
#include "ui/WindowKit.h"
#include "world/roles/LocalPlayer.h"
#include "world/roles/RoleRegistry.h"

namespace {

// The layer finds its nodes by these tags, which count from 0, so their order is tied to the
// layout.
enum Tag : int { kTagBagGrid, kTagWornGrid, kTagPage };

/// The grids space their cells so that a grid of this size has them touching.
constexpr float kCellPitch = ItemNode::kTouchSize;
constexpr float kHalfCell = kCellPitch / 2;
/// The side of the square around a cell's centre that counts as on it, for the guide.
constexpr float kGuideCellSize = 40;

// Beginners see which worn piece they could forge: the bag's cells up to one level, the tabs' marks up to the next.
constexpr int kLastLevelOfPackHints = 29;
constexpr int kLastLevelOfTabHints = 30;

// This floor decides only for a piece without stars, where the formula in canStrengthen() asks for
// 2 stones. From one star on, the formula asks for 4 or more.
constexpr int kLeastStonesToHint = 3;
constexpr int kBestIdentifiableQuality = 3;
constexpr int kOtherPiecesToIdentify = 3;

PackageManager& inventory() {
    return *PackageManager::getInstance();
}

bool isForgeable(ItemTypeId typeId) {
    return inventory().getItemTypeData(typeId).category == ItemCategory::Forgeable;
}

// The hint needs stones, silver and room for another star. A piece of quality 1 and level 40 with
// 2 stars has a cap of 1 * 3 + 3 = 6 stars, a price of 2 * 1000 + 40 * 500 = 22000 silver, and
// needs (2 + 1) * 2 = 6 stones in the bag.
bool canStrengthen(const f_equipment& worn) {
    PackageManager& items = inventory();
    const int stones = items.getItemNumber(EICT_Bag, kTypeStrengtheningStone);
    const int stars = worn.spec().starLevel;
    const int maxStars = worn.get_item_quality() * 3 + 3;
    // Both products are taken in 64 bits, so that a high star count or level can't overflow an
    // int.
    const int64_t price = int64_t{stars} * 1000 + int64_t{items.getEquipTypeData(worn.typeId()).level} * 500;
    return stones >= kLeastStonesToHint && (stars == 0 || stars < maxStars) && isForgeable(worn.typeId()) &&
           items.silver() >= price && stones >= (stars + 1) * 2;
}

// Only qualities 1 to 3 qualify, and the bag must hold at least three other forgeable pieces that
// are neither starter equipment nor part of a set, with a species no lower than the worn piece's.
bool canIdentify(const f_equipment& worn) {
    const int quality = worn.get_item_quality();
    if (!isForgeable(worn.typeId()) || quality < 1 || quality > kBestIdentifiableQuality)
        return false;
    PackageManager& items = inventory();
    const int16_t species = items.getItemTypeData(worn.typeId()).species;
    int others = 0;
    for (const auto& [cell, item] : *items.getItemMap(EICT_Bag)) {
        const ItemTypeId typeId = item->typeId();
        // The whole condition is a bool, so each bag item adds 0 or 1. The equipment test stands
        // first because the later lookups read equipment data.
        others += isEquipType(typeId) && isForgeable(typeId) && !isStarterEquipment(typeId) &&
                  !items.getEquipTypeData(typeId).isSetItem && items.getItemTypeData(typeId).species >= species;
    }
    return others >= kOtherPiecesToIdentify;
}

bool hasInBag(const EquipTypeData::Material& material) {
    return inventory().getItemNumber(EICT_Bag, material.typeId) >= material.count;
}

// The level compared is that of the piece it would become, not of the worn one. The test for kNoId
// comes first, so a piece without an upgrade never leads to a lookup of the missing type.
bool canUpgrade(const f_equipment& worn, int playerLevel) {
    PackageManager& items = inventory();
    const EquipTypeData& type = items.getEquipTypeData(worn.typeId());
    return type.upgradeTypeId != kNoId && hasInBag(type.material1) &&
           (!type.material2.isNeeded() || hasInBag(type.material2)) &&
           playerLevel >= items.getEquipTypeData(type.upgradeTypeId).level;
}

bool deservesHint(ForgingTab tab, const f_equipment& worn, int playerLevel) {
    switch (tab) {
    case ForgingTab::Strengthen:
        return canStrengthen(worn);
    case ForgingTab::Identify:
        return canIdentify(worn);
    case ForgingTab::Upgrade:
        return canUpgrade(worn, playerLevel);
    // The remaining tabs have no hint of their own, so choosing one clears the marks.
    default:
        return false;
    }
}

} // namespace

SelectItemUi* SelectItemUi::getInstance() {
    return &singleton<SelectItemUi>();
}

// Clears the pointer only if it still names this layer. When a new layer attaches before the old
// one exits, the new registration survives.
void SelectItemUi::detach(const SelectItemUiLayer* layer) {
    if (layer_ == layer)
        layer_ = nullptr;
}

// A delegate given while no layer is attached is dropped, not kept for the next layer.
void SelectItemUi::setDoubleClickDelegate(SelectItemUiDelegate* delegate) {
    if (layer_)
        layer_->setDoubleClickDelegate(delegate);
}

void SelectItemUi::updateEquipment() {
    if (layer_)
        layer_->updateEquipment();
}

void SelectItemUi::updateEquipPack() {
    if (layer_)
        layer_->updateEquipPack();
}

void SelectItemUi::updateSelectItemPack() {
    if (layer_)
        layer_->updateSelectItemPack();
}

Rect SelectItemUi::getItemRect(short cell) const {
    return layer_ ? layer_->getItemRect(cell) : Rect();
}

bool SelectItemUi::isEquipPackItem(ItemSerial serial) const {
    return inventory().getItem(EICT_Equipment, serial) != nullptr;
}

Selectors SelectItemUiLayer::selectors() {
    // The pager moves first and reports whether the page changed; turnPage() then acts on the
    // answer.
    return {{"onPrePageBtnPressed", [this] { turnPage(pager_.previous()); }},
            {"onNextPageBtnPressed", [this] { turnPage(pager_.next()); }}};
}

void SelectItemUiLayer::onNodeLoaded() {
    SelectItemUi::getInstance()->attach(this);
    Node* worn = child(kTagWornGrid);
    Node* bag = child(kTagBagGrid);
    if (!worn || !bag)
        return;
    const Size wornSize = worn->contentSize();
    const Size bagSize = bag->contentSize();
    // The room left over by six cells is shared among the five gaps. With cells of 50 in a grid
    // 350 wide, each gap is (350 - 300) / 5 = 10 and the pitch is 60, so the centres run from 25
    // to 325 and the last cell ends on the edge.
    const float wornColumnPitch = (wornSize.width - kColumns * kCellPitch) / (kColumns - 1) + kCellPitch;
    // Twelve cells in six columns make two rows, so this pitch puts the second row against the
    // bottom edge.
    const float wornRowPitch = wornSize.height - kCellPitch;
    const float bagColumnPitch = (bagSize.width - kColumns * kCellPitch) / (kColumns - 1) + kCellPitch;
    const float bagRowPitch = (bagSize.height - kBagRows * kCellPitch) / (kBagRows - 1) + kCellPitch;
    for (int cell = 0; cell < kCells; ++cell) {
        const bool isWorn = cell < kWornCells;
        const int index = isWorn ? cell : cell - kWornCells;
        const int row = index / kColumns;
        const int column = index % kColumns;
        // The y axis points up, so row 0 starts at the top and later rows are subtracted. The
        // centres are in the coordinates of their own grid, which is why gridOf() must be used to
        // turn them into screen positions.
        centres_[cell] =
            isWorn ? Vec2(column * wornColumnPitch + kHalfCell, wornSize.height - kHalfCell - row * wornRowPitch)
                   : Vec2(column * bagColumnPitch + kHalfCell, bagSize.height - kHalfCell - row * bagRowPitch);
        const Ref<ItemNode> node = ItemNode::create();
        node->setPosition(centres_[cell]);
        node->setBackFrameName("packageui_iconrect");
        (isWorn ? worn : bag)->addChild(node, 0, cell);
        cells_[cell] = node;
    }
    updateEquipPack();
    updateSelectItemPack();
}

void SelectItemUiLayer::onExit() {
    DropDragInterface::onExit();
    // The front outlives this layer, so it must let go of the pointer here.
    SelectItemUi::getInstance()->detach(this);
    delegate_ = nullptr;
}

Node* SelectItemUiLayer::gridOf(int cell) const {
    return childByTag(cell < kWornCells ? kTagWornGrid : kTagBagGrid);
}

ItemNode* SelectItemUiLayer::cellNode(int cell) const {
    return cell >= 0 && cell < kCells ? cells_[cell] : nullptr;
}

// Puts a square of one cell's size around the finger and looks for a centre inside it, which is
// the same as asking which cell's square holds the finger. A touch in a gap between cells gives
// kNoCell.
int SelectItemUiLayer::cellUnder(const Touch& touch) const {
    for (const bool worn : {true, false}) {
        const Node* grid = childByTag(worn ? kTagWornGrid : kTagBagGrid);
        if (!isTouchOnNodeContent(grid, touch))
            continue;
        const Vec2 point = grid->toNodeSpace(touch.location);
        const Rect square = Rect::at(point - Vec2(kHalfCell, kHalfCell), Size(kCellPitch, kCellPitch));
        const int first = worn ? 0 : kWornCells;
        const int last = worn ? kWornCells : kCells;
        // Column by column, as the cells were laid out.
        for (int column = 0; column < kColumns; ++column) {
            for (int cell = first + column; cell < last; cell += kColumns) {
                if (square.contains(centres_[cell]))
                    return cell;
            }
        }
    }
    return kNoCell;
}

// Worn cells keep their number on every page. Bag cells go through the pager and are shifted past
// the twelve worn places, which come first in the picker list.
short SelectItemUiLayer::pickerCell(int cell) const {
    if (cell < kWornCells)
        return static_cast<short>(cell);
    return static_cast<short>(pager_.indexOf(cell - kWornCells) + kWornCells);
}

short SelectItemUiLayer::getItemBegin(const Touch& touch, eGetResult& result) {
    const int cell = cellUnder(touch);
    result = cell == kNoCell ? kMiss : kHit;
    return cell == kNoCell ? kNoCell : pickerCell(cell);
}

// Reports a miss for any drop, since the picker takes nothing back.
short SelectItemUiLayer::getItemEnd(const Touch&, eGetResult& result, EItemConType, short) {
    result = kMiss;
    return kNoCell;
}

bool SelectItemUiLayer::onClicked(const Touch& touch) {
    const int cell = cellUnder(touch);
    if (cell == kNoCell)
        return false;
    if (const f_item* item = inventory().getTempItemConItem(pickerCell(cell))) {
        const Vec2 point = gridOf(cell)->toWorldSpace(centres_[cell]);
        if (const f_equipment* equipment = item->asEquipment()) {
            EquipTipUi* tip = EquipTipUi::getInstance();
            tip->open();
            tip->setBtnState(false, false, false, false);
            tip->showUi(point, equipment);
        } else {
            ItemTip* tip = ItemTip::getInstace();
            tip->open();
            tip->setBtnShowState(false, false, false, true);
            tip->showUi(point, item);
        }
    }
    // An empty cell shows no tip but still counts as clicked; only a touch outside the cells
    // returns false.
    return true;
}

bool SelectItemUiLayer::onDoubleClicked(const Touch& touch) {
    const int cell = cellUnder(touch);
    if (cell == kNoCell)
        return false;
    if (delegate_)
        delegate_->onDoubleClicked(pickerCell(cell));
    return true;
}

bool SelectItemUiLayer::dragItemShowNum() const {
    return delegate_ ? delegate_->dragItemShowNum() : true;
}

void SelectItemUiLayer::turnPage(bool turned) {
    if (!turned)
        return;
    playSound(kSoundTurnPage);
    updateSelectItemPack();
}

void SelectItemUiLayer::updateSelectItemPack() {
    // The count must be set before the label and the cells are filled, because both depend on the
    // pager's state.
    pager_.setItemCount(static_cast<size_t>(inventory().getTempItemConSize()));
    setLabelString(childByTag(kTagPage), pager_.label());
    for (int cell = kWornCells; cell < kCells; ++cell) {
        ItemNode* node = cells_[cell];
        if (!node)
            continue;
        const f_item* item = inventory().getTempItemConItem(pickerCell(cell));
        node->clearMarks();
        if (!item) {
            node->setBlank();
            continue;
        }
        node->initWithItem(item);
        set_PintZhi(item, node);
    }
    // Marks the worn slots again with the tabs' level limit, replacing what updateEquipPack() may
    // have set before.
    updateEquipment();
}

void SelectItemUiLayer::updateEquipPack() {
    for (int cell = 0; cell < kWornCells; ++cell) {
        ItemNode* node = cells_[cell];
        if (!node)
            continue;
        node->stopAnimation();
        node->removeQualityBox();
        node->setVisible(true);
        const f_item* worn = inventory().getItemAt(EICT_Equipment, static_cast<ItemCell>(cell));
        node->clearMarks();
        if (!worn) {
            node->setBlank();
            continue;
        }
        node->initWithItem(worn);
        set_PintZhi(worn, node);
    }
    markWornPieces(kLastLevelOfPackHints);
}

void SelectItemUiLayer::updateEquipment() {
    markWornPieces(kLastLevelOfTabHints);
}

// Sets or clears the mark of each worn slot, so the latest caller's level limit stands. At level
// 30, updateEquipPack() clears the marks and updateEquipment() can show them. The player is read
// only once `hinted` has proved that there is one.
void SelectItemUiLayer::markWornPieces(int lastHintedLevel) {
    const LocalPlayer* player = localPlayer();
    const bool hinted = player && player->getLevel() <= lastHintedLevel;
    const ForgingTab tab = SelectItemUi::getInstance()->get_type();
    for (int cell = 0; cell < kWornCells; ++cell) {
        ItemNode* node = cells_[cell];
        const f_item* worn = inventory().getItemAt(EICT_Equipment, static_cast<ItemCell>(cell));
        const f_equipment* piece = worn ? worn->asEquipment() : nullptr;
        if (node)
            node->show_Ti_Shi_sp(hinted && piece && deservesHint(tab, *piece, player->getLevel()));
    }
}

// Undoes pickerCell(). If the page starts at index 30, picker place 45 is 45 - 12 - 30 = 3 on the
// page, which is cell 15 of the layer. A place on another page gives an empty rect.
Rect SelectItemUiLayer::getItemRect(short cell) const {
    int shown = cell;
    if (cell >= kWornCells) {
        const int onPage = cell - kWornCells - static_cast<int>(pager_.firstIndex());
        shown = onPage >= 0 && onPage < kBagCellsPerPage ? onPage + kWornCells : kNoCell;
    }
    if (shown < 0 || shown >= kCells)
        return {};
    const Vec2 centre = gridOf(shown)->toWorldSpace(centres_[shown]);
    return Rect::at(centre - Vec2(kGuideCellSize, kGuideCellSize) / 2.0F, Size(kGuideCellSize, kGuideCellSize));
}
