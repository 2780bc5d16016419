/*
 * Shows one page of a container in a fixed set of twenty cell nodes, which are created once and
 * refilled at each page turn. The pager translates between a node's place on the page and the
 * cell's number in the container, and PackageManager supplies the items. While the grid is on the
 * screen it is attached to the GridLink of its container, through which outside changes reach
 * updateContent() and updateItemCd(). Touches go the other way: cellUnder() turns them into a cell
 * number, from which the tap handlers open a tip, offer more room, or equip or use the item.
 */
#include "items/bag/PackageUiLayer.h"

#include "combat/autoplay/AutoActionMgr.h"
#include "items/bag/BagTexts.h"
#include "items/bag/Package.h"
#include "items/bag/Storage.h"
#include "items/cells/ItemDisplay.h"
#include "items/cells/ItemNode.h"
#include "items/inventory/PackageManager.h"
#include "items/tips/EquipTipUi.h"
#include "items/tips/ItemTip.h"
#include "ui/WindowKit.h"
#include "world/roles/LocalPlayer.h"
#include "world/roles/RoleHooks.h"
#include "world/roles/RoleRegistry.h"

using namespace bag_texts;

namespace {

enum Tag : int { kTagContent, kTagPage, kTagPrevious, kTagNext, kTagTitle };

constexpr float kButtonInset = 100;
constexpr float kButtonRowY = -20;

/// The items that automatic play may not use are those that move the player, which a stall or a trade forbids.
void usePlainItem(const f_item& item) {
    const LocalPlayer* player = localPlayer();
    if (!player)
        return;
    AutoActionMgr* autoPlay = AutoActionMgr::getInstance();
    // Worked out before the item is used, so that `item` isn't read again after useBagItemAt().
    const bool isHarmless = autoPlay->CanItemUse(item.typeId());
    if (player->isRoleInStaticState() && !isHarmless) {
        // A trade is called off by the attempt, but the item isn't used even then; it takes
        // another double tap.
        if (player->isInRoleStateAny(kAttrTrading))
            roleHooks().CancleExchange();
        return;
    }
    PackageManager::getInstance()->useBagItemAt(item.cell());
    // An item that moves the player would pull automatic play away from its place, so using one by
    // hand ends it.
    if (autoPlay->isAutoAction() && !isHarmless)
        autoPlay->Set_Auto_Action(false);
}

} // namespace

Selectors PackageUiLayer::selectors() {
    return {{"onPerpagePressed", [this] { turnPage(pager_.previous()); }},
            {"onNextPagePressed", [this] { turnPage(pager_.next()); }}};
}

void PackageUiLayer::onNodeLoaded() {
    content_ = child(kTagContent);
    // Without the content node `cells_` stays empty. getItemNode() then gives null for any index,
    // which also keeps getItemRect() from using the null `content_`.
    if (!content_)
        return;
    const Size size = content_->contentSize();
    // The centre of the top left cell: half a cell in from the left and, as y points up, half a
    // cell down from the top.
    const Vec2 first = Vec2(0, size.height) + Vec2(1, -1) * (ItemNode::kTouchSize / 2);
    // Spreads the centres so that the outer cells touch the edges. With a width of 500 and cells
    // of 100, the step is 400 / 4 = 100 and the last centre is at 450. The negative row count
    // makes the rows go down.
    const Vec2 step = (size.toVec2() - ItemNode::kTouchSize) / Vec2(kColumns - 1, -(kRows - 1));
    for (int index = 0; index < kCellsPerPage; ++index) {
        const Ref<ItemNode> cell = ItemNode::create();
        // Index 7 is column 2 of row 1, both from 0.
        cell->setPosition(first + step * Vec2(index % kColumns, index / kColumns));
        cell->setBackFrameName("packageui_iconrect");
        cell->setBlockSpriteFrameName("packageui_block");
        content_->addChild(cell, 0, index);
        // These are plain pointers, so the nodes must remain children of `content_` for as long as
        // the grid uses them.
        cells_.push_back(cell);
    }
}

GridLink* PackageUiLayer::link() const {
    if (con_ == EICT_Bag)
        return Package::getInstance();
    return con_ == EICT_Storage ? Storage::getInstance() : nullptr;
}

void PackageUiLayer::onEnter() {
    DropDragInterface::onEnter();
    beginShowing();
}

void PackageUiLayer::onExit() {
    DropDragInterface::onExit();
    endShowing();
}

void PackageUiLayer::beginShowing() {
    // The link depends on `con_`, so attaching and detaching must see the same container.
    if (GridLink* shown = link())
        shown->attach(this);
    updateContent();
}

void PackageUiLayer::endShowing() {
    if (GridLink* shown = link())
        shown->detach(this);
}

void PackageUiLayer::setConType(EItemConType con) {
    ensure(con == EICT_Bag || con == EICT_Storage);
    // Must come before `con_` changes. Otherwise link() would name the new container, and the old
    // one's link would go on pointing to this grid.
    endShowing();
    con_ = con;
    if (con == EICT_Storage)
        setLabelString(child(kTagTitle), kWarehouseTitle);
    // A grid that isn't on the screen yet is attached by onEnter() instead.
    if (isRunning())
        beginShowing();
}

void PackageUiLayer::setButtonPosType(int arrangement) {
    if (arrangement != kButtonsCentredBelow)
        return;
    const float width = contentSize().width;
    const std::pair<Tag, float> places[] = {
        {kTagPrevious, kButtonInset}, {kTagPage, width / 2}, {kTagNext, width - kButtonInset}};
    for (const auto& [tag, x] : places) {
        if (Node* part = child(tag))
            part->setPosition({x, kButtonRowY});
    }
}

void PackageUiLayer::turnPage(bool turned) {
    // The pager reports whether the page changed; if not, there is neither a refresh nor a sound.
    if (!turned)
        return;
    updateContent();
    playSound(kSoundTurnPage);
}

void PackageUiLayer::updateContent() {
    for (size_t index = 0; index < cells_.size(); ++index)
        fillCell(*cells_[index], static_cast<ItemCell>(pager_.indexOf(index)));
    setLabelString(child(kTagPage), pager_.label());
}

void PackageUiLayer::fillCell(ItemNode& node, ItemCell cell) {
    const PackageManager* inventory = PackageManager::getInstance();
    // Cells are numbered from 0, so with a capacity of 30 the cells from 30 on are blocked.
    const bool blocked = cell >= inventory->getCapacity(con_);
    const f_item* item = blocked ? nullptr : inventory->getItemAt(con_, cell);
    // The node may still carry the marks of the item that it showed on another page.
    node.clearMarks();
    node.setBlock(blocked);
    if (!item) {
        node.setBlank();
        return;
    }
    node.initWithItem(item);
    node.setLaiJiuDu(item->serial());
    set_PintZhi(item, &node);
    // The node is reused, so a share left by the item before it has to be cleared.
    if (!inventory->isCDItem(item->typeId()))
        node.set_CdTime(0);
}

void PackageUiLayer::updateItemCd(ItemTypeId typeId, float share) {
    for (ItemNode* cell : cells_) {
        if (cell->getDataId() == typeId && cell->isBlaank())
            cell->set_CdTime(share);
    }
}

ItemCell PackageUiLayer::gotoItemPage(ItemTypeId typeId) {
    const f_item* item = PackageManager::getInstance()->getItemOfType(EICT_Bag, typeId);
    if (!item)
        return kNoCell;
    // Cell 27 is on page 1, counted from 0, at place 7.
    pager_.goTo(item->cell() / kCellsPerPage);
    updateContent();
    return item->cell();
}

ItemNode* PackageUiLayer::getItemNode(int index) const {
    return index >= 0 && index < std::ssize(cells_) ? cells_[index] : nullptr;
}

ItemCell PackageUiLayer::getItemUnderPoint(Vec2 point) const {
    const auto found = std::ranges::find_if(cells_, [&](ItemNode* cell) { return cell->touchArea().contains(point); });
    // The position in `cells_` is only the place on the page; the pager adds the page that is
    // shown.
    return found == cells_.end() ? kNoCell : static_cast<ItemCell>(pager_.indexOf(found - cells_.begin()));
}

Vec2 PackageUiLayer::getItemPos(ItemCell cell) const {
    return getItemRect(cell).center();
}

Rect PackageUiLayer::getItemRect(ItemCell cell) const {
    const ItemNode* node = getItemNode(cell % kCellsPerPage);
    // The touch area is in the space of `content_`, so this node's transform takes it to the
    // screen.
    return node ? content_->nodeToWorld().apply(node->touchArea()) : Rect();
}

void PackageUiLayer::setItemSelect(ItemCell cell) {
    // Keeps the place on the page and not the cell, so the selection isn't tied to one page. A
    // place without a node leaves it as it was.
    if (getItemNode(cell % kCellsPerPage))
        selectedIndex_ = cell % kCellsPerPage;
}

ItemCell PackageUiLayer::cellUnder(const Touch& touch) const {
    // The touch is checked against the content's area first and only then converted into the space
    // that the cells' touch areas use.
    return isTouchOnNodeContent(content_, touch) ? getItemUnderPoint(content_->toNodeSpace(touch.location)) : kNoCell;
}

short PackageUiLayer::getItemBegin(const Touch& touch, eGetResult& result) {
    const ItemCell cell = cellUnder(touch);
    // An empty or blocked cell counts as a hit too; only a touch outside the cells misses.
    result = cell == kNoCell ? kMiss : kHit;
    return cell;
}

short PackageUiLayer::getItemEnd(const Touch& touch, eGetResult& result, EItemConType, short) {
    return getItemBegin(touch, result);
}

void PackageUiLayer::offerRoomIfBlocked(ItemCell cell) const {
    PackageManager* inventory = PackageManager::getInstance();
    // The same test as in fillCell(), so the offer comes for exactly the cells drawn as blocked.
    if (cell >= inventory->getCapacity(con_))
        inventory->doAddBlank(con_ == EICT_Storage ? Extension::Storage : Extension::Bag);
}

bool PackageUiLayer::onClicked(const Touch& touch) {
    const ItemCell cell = cellUnder(touch);
    if (cell == kNoCell)
        return false;
    offerRoomIfBlocked(cell);
    if (const f_item* item = PackageManager::getInstance()->getItemAt(con_, cell)) {
        setItemSelect(cell);
        showTipOf(*item);
    }
    // A tap on an empty cell counts as handled as well.
    return true;
}

void PackageUiLayer::showTipOf(const f_item& item) const {
    const Vec2 point = getItemPos(item.cell());
    if (const f_equipment* equipment = item.asEquipment()) {
        EquipTipUi* tip = EquipTipUi::getInstance();
        tip->open();
        tip->setBtnState(/*sell=*/false, /*show=*/true, /*equip=*/true, /*unequip=*/false);
        tip->showUi(point, equipment);
    } else {
        ItemTip* tip = ItemTip::getInstace();
        tip->open();
        // Items in the storage can't be used from the tip, just as a double tap does nothing with
        // them.
        tip->setBtnShowState(/*sell=*/false, /*show=*/false, /*use=*/con_ != EICT_Storage, /*unused=*/true);
        tip->showUi(point, &item);
    }
}

bool PackageUiLayer::onDoubleClicked(const Touch& touch) {
    const ItemCell cell = cellUnder(touch);
    if (cell == kNoCell)
        return false;
    offerRoomIfBlocked(cell);
    // The delegate also hears of empty and blocked cells, so it has to look up the item itself.
    if (delegate_) {
        delegate_->onPackageDoubleClicked(cell);
        return true;
    }

    const f_item* item = PackageManager::getInstance()->getItemAt(con_, cell);
    // Still true, as the tap did land on a cell.
    if (!item || item->isLocked() || con_ == EICT_Storage)
        return true;
    if (isEquipType(item->typeId()))
        PackageManager::getInstance()->putonEquip(item->serial());
    else
        usePlainItem(*item);
    return true;
}
