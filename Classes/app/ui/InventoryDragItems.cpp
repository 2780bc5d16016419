/*
 * Translates drag and drop's cells, a container and an index, into the game's items and skills.
 * stackAt() tells what can be taken from a cell, createIcon() draws it through showCell(), and
 * move() hands the change to PackageManager. Skills, mercenary equipment and drop targets get
 * special pictures, while other containers count as inventory.
 */
#include "app/ui/InventoryDragItems.h"

#include "combat/skills/SkillManager.h"
#include "items/cells/ItemNode.h"
#include "items/inventory/PackageManager.h"
#include "quests/mercenaries/MercenaryMge.h"

namespace {

void showItemOrBlank(ItemNode& icon, const f_item* item) {
    if (item)
        icon.initWithItem(item);
    else
        icon.setBlank();
}

/// False when an item of the inventory has gone since the touch began.
bool showCell(ItemNode& icon, DragCell cell) {
    const PackageManager* inventory = PackageManager::getInstance();
    switch (cell.container) {
    case EICT_Skill:
        // The skill's picture is installed as the blank frame, so setBlank() then displays it.
        icon.setBlankSpriteFrame(SkillManager::getInstance()->getSkillIcon(cell.index));
        icon.setBlank();
        return true;
    case EICT_ItemPicker:
        // An empty cell here still counts as shown, with a blank icon; in the default case it
        // makes createIcon() return null.
        showItemOrBlank(icon, inventory->getTempItemConItem(cell.index));
        return true;
    case EICT_BagEquipment:
        showItemOrBlank(icon, inventory->getEquipItemConBagItem(cell.index));
        return true;
    case EICT_MercenaryEquipment:
        icon.setBlank();
        icon.setDataId(MercenaryMge::getInstance()->getEquipItem(cell.index));
        return true;
    case EICT_DropTarget:
        icon.setBlank();
        return true;
    default:
        const f_item* item = inventory->getItemAt(cell.container, cell.index);
        showItemOrBlank(icon, item);
        return item != nullptr;
    }
}

} // namespace

std::optional<DragItems::Stack> InventoryDragItems::stackAt(DragCell cell) {
    const PackageManager* inventory = PackageManager::getInstance();
    // The container is checked before the cell, so one without an item map gives no stack, just as
    // an empty cell does.
    const f_item* item =
        inventory->getItemMap(cell.container) ? inventory->getItemAt(cell.container, cell.index) : nullptr;
    if (!item)
        return std::nullopt;
    return Stack{.count = item->count(), .locked = item->isLocked()};
}

Ref<Node> InventoryDragItems::createIcon(DragCell cell, bool showCount) {
    const Ref<ItemNode> icon = ItemNode::create();
    if (!icon || !showCell(*icon, cell))
        return nullptr;
    // Overrides the number that showCell() may have set from the item.
    if (!showCount)
        icon->setNum(1, false);
    return icon;
}

void InventoryDragItems::move(DragCell from, DragCell to, int count) {
    // The two overloads order their arguments differently: across containers, both containers come
    // before both indices.
    if (from.container == to.container)
        PackageManager::getInstance()->changeItemPosition(from.container, from.index, to.index, count);
    else
        PackageManager::getInstance()->changeItemPosition(from.container, to.container, from.index, to.index, count);
}
